#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/CustomBehaviour.h"
#include "ui/MessageManager.h"

/// The game clock: the device's UTC clock plus an offset measured against the network time servers of the setting
/// "time_servers". Without a server to ask, the device clock counts as valid.
class WorldTimeManager : public CustomBehaviour, public IMessageHandler {
 public:
  static inline Ref<WorldTimeManager> Instance;

  /// Milliseconds since 1970 UTC. It answers whether or not the clock is valid.
  int64_t TimestampNow() const;
  /// Whether the offset has been confirmed since the game last came to the foreground.
  bool IsWorldTimeSafe() const { return mWorldTimeValid; }

  /// Ends only when the clock is valid, offering the player a retry after each failed cycle.
  Routine UpdateWorldTime();
  /// From now on, asks again each second while the clock is not valid.
  void Init();
  /// One query cycle over all servers. The callback receives the game's now, or 0 when no server answered.
  Routine GetWorldTime(std::function<void(int64_t)> callback = nullptr);

  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  void OnCreate() override;
  void OnStart() override;

 private:
  class Cycle;

  void AcceptTime(int64_t networkNow);

  bool mWorldTimeValid = false;
  int64_t mOffsetTime = 0;
  bool mIsQuerying = false;
  bool mIsRetryOffered = false;
};
