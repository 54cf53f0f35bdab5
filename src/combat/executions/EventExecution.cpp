/*
 * Runs an authored action list, one action after the other. `Executing` copies the list, and the
 * coroutine `ExecNextAction` works through a queue whose front is the current action, while a
 * second copy stays whole for `Jump` to refill the queue from. `ExecAction` starts a step and
 * returns the task to wait for. Destroying the run empties the queue, which stops the loop when it
 * resumes.
 */
#include "combat/executions/EventExecution.h"

#include "combat/executions/ActionExecutions.h"
#include "combat/executions/Actions.h"
#include "engine/core/Singleton.h"

namespace Vy::Combat {

namespace {

/// A list that takes this many steps more than it has actions, and never waits, is going round in circles.
constexpr int kSpareStepsWithoutWait = 1000;

struct RunCount {
  static inline Singleton<RunCount> Instance;

  int count = 0;
};

}  // namespace

EventExecution* EventExecution::CreateFor(const EventData& eventData, ExecDataPtr execData, Entity* parent) {
  // The run gets its own copy of the list, so the caller's `EventData` need not outlive it; the
  // actions in it are shared.
  return CreateWithParent<EventExecution>(
      parent, ExecutionIncomingData{std::make_shared<EventData>(eventData), std::move(execData)});
}

ExecutionEntity* EventExecution::CreateShortest(const EventData& eventData, ExecDataPtr execData, Entity* parent) {
  const std::vector<ActionPtr>& actions = eventData.ActionList;
  if (actions.empty()) {
    Log::Warning("执行行为：未设置动作");
    return nullptr;
  }
  // A lone action skips the list: its `mWaitEnd` is not consulted and it does not become a child
  // of `parent`. A lone empty entry goes on to `CreateFor`, whose run drops it.
  if (actions.size() == 1 && actions.front()) return actions.front()->CreateExecution(std::move(execData));
  return CreateFor(eventData, std::move(execData), parent);
}

int& EventExecution::CurExecEventCount() { return RunCount::Instance->count; }

void EventExecution::Executing() {
  const auto incoming = InitDataAs<ExecutionIncomingData>(InitData);
  mExecData = incoming.mExecData;
  // If this fails, the list stays empty and `ExecNextAction` ends the run straight away.
  Log::Catch("action list: ", [&] { mActionListBak = incoming.As<EventData>().ActionList; });
  // Empty entries have to go, since `ExecAction` and `Jump` use the entries without a check.
  if (std::erase(mActionListBak, nullptr) > 0) Log::Error("an action list skips an empty entry");
  mActionList.assign(mActionListBak.begin(), mActionListBak.end());
  ++CurExecEventCount();
  ExecNextAction();
}

Task EventExecution::ExecNextAction() {
  int stepsWithoutWait = 0;
  while (!mActionList.empty() && !mIsEnded) {
    // With 5 actions the limit is 1005 steps in a row that are complete at once; step 1006 ends
    // the run. Without it, a jump back to a mark with no wait in between would never leave this
    // loop.
    if (++stepsWithoutWait > Count(mActionListBak) + kSpareStepsWithoutWait) {
      Log::Error("an action list loops without waiting, and is ended");
      break;
    }
    // A copy of the pointer, because the queue can be refilled or cleared before the step is over.
    const ActionPtr action = mActionList.front();
    Task step = Task::Completed();
    // An exception while a step starts gives up the rest of the list, not just that step.
    if (!Log::Catch("action list: ", [&] { step = ExecAction(action); })) break;
    if (!step.IsCompleted()) stepsWithoutWait = 0;
    co_await step;
    // A jump has put itself first in the list that it has replaced; the list is empty when it was this execution's
    // destruction that ended the wait.
    if (!mActionList.empty() && mActionList.front() == action) mActionList.pop_front();
    // An action with `mWaitEnd` off gets here at once, so it is forgotten while it may still run,
    // and `OnDestroy` does not end it.
    mCurActionExecution = nullptr;
  }
  EndExecute();
}

Task EventExecution::ExecAction(const ActionPtr& action) {
  if (action->GetActionType() == ActionType::Tag) return Task::Completed();
  if (const auto* delay = dynamic_cast<const ActionDelayTime*>(action.get())) return WaitAsync(delay->DrawSeconds());
  if (const auto* jump = dynamic_cast<const ActionGotoTag*>(action.get())) {
    Jump(action, jump->Tag);
    return Task::Completed();
  }
  ExecutionEntity* execution = action->CreateExecution(mExecData);
  mCurActionExecution = execution;
  const Task end = execution->BeginExecute();
  return action->mWaitEnd ? end : Task::Completed();
}

void EventExecution::Jump(const ActionPtr& jump, const std::string& tag) {
  const auto named = std::ranges::find_if(mActionListBak, [&](const ActionPtr& action) {
    const auto* tagged = dynamic_cast<const ActionTag*>(action.get());
    // The type check keeps a jump, which carries the same `Tag`, from being found as its own
    // target.
    return tagged && tagged->GetActionType() == ActionType::Tag && tagged->Tag == tag;
  });
  // The queue is left as it was, so the loop drops the jump and goes on with the action after it.
  if (named == mActionListBak.end()) return Log::Warning("跳转标签失败:{}", tag);
  // The list goes on behind the first action with the mark's id.
  const auto mark = std::ranges::find(mActionListBak, (*named)->UniqueId, &ActionBase::UniqueId);
  // For the list mark, hit, wait, jump, the queue becomes jump, hit, wait, jump. The loop then
  // takes off the jump in front, as after any step, and goes on with the hit.
  mActionList.assign(mark + 1, mActionListBak.end());
  mActionList.push_front(jump);
}

void EventExecution::OnDestroy() {
  // Cleared before the running action is ended, because its end can resume `ExecNextAction`, which
  // must find nothing left to run.
  mActionList.clear();
  if (ExecutionEntity* running = std::exchange(mCurActionExecution, nullptr)) running->EndExecute();
  --CurExecEventCount();
  ExecutionEntity::OnDestroy();
}

}  // namespace Vy::Combat
