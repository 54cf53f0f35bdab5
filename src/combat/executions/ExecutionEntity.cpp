/*
 * Runs a piece of work as a task: beginning it schedules `Executing` for a later pass, and ending
 * it destroys the entity, whose `OnDestroy` completes the task with false. Work may be handed to a
 * second execution, and each then ends with the other.
 */
#include "combat/executions/ExecutionEntity.h"

namespace Vy::Combat {

Task ExecutionEntity::BeginExecute() {
  if (IsBeingDestroyed()) return Task::Completed(false);
  mIsInited = true;
  mCompletionTask = std::make_unique<TaskSource>();
  StartSchedulerOnce(
      [this] {
        if (!mIsInited) return;
        mIsEnded = false;
        Executing();
      },
      0);
  return mCompletionTask->GetTask();
}

void ExecutionEntity::EndExecute() {
  if (!std::exchange(mIsInited, false)) return;
  mIsEnded = true;
  Destroy(this);
}

void ExecutionEntity::OnDestroy() {
  if (IsDisposed()) return Log::Warning("重复销毁执行器");
  if (ExecutionEntity* current = std::exchange(mCurExecutionEntity, nullptr)) current->EndExecute();
  mIsEnded = true;
  Complete(false);
}

Task ExecutionEntity::HandOverTo(ExecutionEntity* execution) {
  if (execution) {
    mCurExecutionEntity = execution;
    co_await execution->BeginExecute();
    mCurExecutionEntity = nullptr;
  }
  EndExecute();
}

void ExecutionEntity::Complete(bool result) {
  // The source is moved out before it completes, so a later call finds none and does nothing.
  if (const std::unique_ptr<TaskSource> source = std::move(mCompletionTask)) source->Complete(result);
}

}  // namespace Vy::Combat
