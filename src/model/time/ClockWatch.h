#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Keeps a moment that the game takes from its clock to measure the time since, such as the last day check or the
/// last pass of the countdowns, safe from a device clock that was set wrong for a while.
///
/// A clock seen behind the kept moment is either wrong now or was wrong when the moment was taken, and one look cannot
/// tell which. So the kept moment stands, and from where the clock was first seen behind it time is counted on the
/// clock as it runs, so that nothing is paid or reset twice and nothing stops. The clock is right again once it passes
/// the kept moment; it is believed once it has run on behind it for over a week, and the kept moment comes down to it.
/// What happened behind is kept in the store under a key of its own.
class ClockWatch {
 public:
  /// How long a clock must run on behind the kept moment to be believed.
  static constexpr int64_t kBelievedAfter = 7 * 86'400'000LL;

  explicit ClockWatch(std::string key) : mKey(std::move(key)) {}

  /// The moment from which time has run until `now`: the kept moment, or while the clock stands behind it the last
  /// moment seen on the clock as it runs. Changes nothing.
  int64_t Since(int64_t kept, int64_t now) const;

  struct Look {
    /// What to keep from now on.
    int64_t kept;
    /// When a clock standing behind the kept moment and believed just now was first seen behind it.
    std::optional<int64_t> believedSince;
  };
  /// Takes a look at the clock showing `now`.
  Look Take(int64_t kept, int64_t now);

  /// When the clock showing `now` was first seen behind the kept moment; none while it is not behind it.
  std::optional<int64_t> BehindSince(int64_t kept, int64_t now) const;

 private:
  struct Behind {
    int64_t since = 0;
    int64_t last = 0;
  };
  /// What the store holds of the clock behind `kept` and showing `now`; none when it is not behind.
  std::optional<Behind> Load(int64_t kept, int64_t now) const;
  void Save(const std::optional<Behind>& behind) const;

  std::string mKey;
};
