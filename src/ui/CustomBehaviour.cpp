/*
 * Runs each component's timers from its own `OnUpdate`, while the ids come from one counter shared
 * by all components.
 */
#include "ui/CustomBehaviour.h"

#include "engine/core/Singleton.h"

namespace {

struct TimerIds {
  int64_t UniqueID = 1;
};

Singleton<TimerIds> timerIds;

}  // namespace

int64_t CustomBehaviour::StartScheduler(Action callback, float intervalTime, int loopTimes) {
  // Incremented before use, so the first id is 2.
  const int64_t id = ++timerIds->UniqueID;
  mSchedulerList.push_back(
      std::make_shared<SchedulerItem>(SchedulerItem{id, intervalTime, 0, loopTimes, std::move(callback)}));
  return id;
}

int64_t CustomBehaviour::StartSchedulerOnce(Action callback, float intervalTime) {
  return StartScheduler(std::move(callback), intervalTime, 0);
}

void CustomBehaviour::RemoveScheduler(int64_t schedulerId) {
  std::erase_if(mSchedulerList, [&](const auto& item) { return item->mId == schedulerId; });
}

void CustomBehaviour::RemoveAllScheduler() { mSchedulerList.clear(); }

void CustomBehaviour::OnUpdate() {
  if (mSchedulerList.empty()) return;
  // Callbacks change the table. One that was removed during the walk still has its turn in this frame.
  mWalk = mSchedulerList;
  // A timer started by a callback is not in this copy and first advances in the next frame.
  for (const auto& item : mWalk) Advance(*item);
  mWalk.clear();
}

void CustomBehaviour::Advance(SchedulerItem& item) {
  item.mTime += Clock::DeltaTime();
  if (item.mTime < item.mIntervalTime) return;
  item.mTime = 0;
  if (item.mLoopTimes > 1) {
    --item.mLoopTimes;
  } else if (item.mLoopTimes >= 0) {
    // With `loopTimes` 3 the count goes 3, 2, 1 and the third firing removes the timer. Removal
    // precedes the callback; `mWalk` still owns the item, so its action stays valid.
    RemoveScheduler(item.mId);
  }
  if (item.mAction) Log::Catch("Update:", item.mAction);
}
