/*
 * Marks the execution finished before calling back, so the callback already finds mIsFinish set;
 * an unset callback is skipped.
 */
#include "skills/executions/BattleExecution.h"

void BattleExecution::FinishExecution() {
  mIsFinish = true;
  if (mFinishExecutionCallback) mFinishExecutionCallback();
}
