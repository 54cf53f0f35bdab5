/*
 * Works out from which moment time is counted when the clock shows less than the kept moment. Each
 * public method starts from the stored record that Load reads, and only Take changes it. Ask Since
 * before Take: afterwards the last seen moment is already now, and the time run behind is lost.
 */
#include "model/time/ClockWatch.h"

#include "engine/platform/Store.h"
#include "util/Utils.h"

std::optional<ClockWatch::Behind> ClockWatch::Load(int64_t kept, int64_t now) const {
  if (now >= kept) return std::nullopt;
  const std::vector<int64_t> moments = Utils::ParseList<int64_t>(Store::GetString(mKey));
  // A clock that has gone back further than it was seen behind is a new jump back, from which no time has run.
  if (moments.size() != 2 || moments[1] < moments[0] || now < moments[1]) return Behind{now, now};
  return Behind{moments[0], moments[1]};
}

void ClockWatch::Save(const std::optional<Behind>& behind) const {
  if (!behind) {
    if (Store::HasKey(mKey)) Store::DeleteKey(mKey);
    return;
  }
  Store::SetString(mKey, std::to_string(behind->since) + ";" + std::to_string(behind->last));
}

int64_t ClockWatch::Since(int64_t kept, int64_t now) const {
  const auto behind = Load(kept, now);
  return behind ? behind->last : kept;
}

ClockWatch::Look ClockWatch::Take(int64_t kept, int64_t now) {
  auto behind = Load(kept, now);
  if (!behind) {
    Save(std::nullopt);
    return {now, std::nullopt};
  }
  // With day 30 kept and the clock first seen behind on day 3, day 30 stands until the clock is
  // past day 10.
  if (now - behind->since > kBelievedAfter) {
    Save(std::nullopt);
    return {now, behind->since};
  }
  behind->last = now;
  Save(behind);
  return {kept, std::nullopt};
}

std::optional<int64_t> ClockWatch::BehindSince(int64_t kept, int64_t now) const {
  const auto behind = Load(kept, now);
  return behind ? std::optional(behind->since) : std::nullopt;
}
