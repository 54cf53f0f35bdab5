#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

/// The base of most of the game's components: a small table of timers that count scaled time while the component runs.
/// A subclass that overrides `OnUpdate` keeps its timers going only by calling this one.
class CustomBehaviour : public Component {
 public:
  static constexpr int kForever = -1;

  /// Calls back every `intervalTime` seconds: for ever when `loopTimes` is negative, once for 0 or 1, else that often.
  /// A timer fires at most once a frame and drops its overshoot. Returns its id.
  int64_t StartScheduler(Action callback, float intervalTime, int loopTimes);
  int64_t StartSchedulerOnce(Action callback, float intervalTime);
  /// An unknown id does nothing.
  void RemoveScheduler(int64_t schedulerId);
  void RemoveAllScheduler();

  void OnUpdate() override;

 private:
  struct SchedulerItem {
    int64_t mId;
    float mIntervalTime;
    float mTime;
    int mLoopTimes;
    Action mAction;
  };

  void Advance(SchedulerItem& item);

  std::vector<std::shared_ptr<SchedulerItem>> mSchedulerList;
  /// The timers of the walk under way; a member so that its memory is reused.
  std::vector<std::shared_ptr<SchedulerItem>> mWalk;
};
