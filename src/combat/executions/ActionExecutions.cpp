/*
 * Implements the timed wait and the common frame of actions that move a unit. The wait is ended by
 * a scheduler, while a movement takes over the unit's motion component, runs on the battle's fixed
 * step, and lets go of both when it is destroyed.
 */
#include "combat/executions/ActionExecutions.h"

#include "combat/context/BattleContext.h"
#include "combat/executions/Actions.h"
#include "combat/units/MotionComponent.h"
#include "combat/units/UnitEntity.h"

namespace Vy::Combat {

void ActionExecution_WaitTime::Awake(const std::any& initData) {
  ActionExecutionEntity::Awake(initData);
  // A plain pointer into the action, which `mData` holds on to.
  mActionData = dynamic_cast<const Action_WaitTime*>(mData.mIncomingData.get());
}

void ActionExecution_WaitTime::Executing() {
  if (!mActionData) {
    Log::Error("a wait was not given its time");
    return EndExecute();
  }
  StartSchedulerOnce([this] { EndExecute(); }, mActionData->mWaitTime);
}

Task ActionMotionExecutionEntity::BeginExecute() {
  if (EndIfUnitIsGone()) return Task::Completed(false);
  MotionComponent& motion = *mExecutor->mMotionComponent;
  motion.StopMove();
  motion.ApplyMove(this);
  BattleContext::Instance->OnFixedStep.Listen(this, [this](float dt) {
    // The unit can go between two steps, so it is looked at again before each one.
    if (!EndIfUnitIsGone()) FixedUpdate(dt);
  });
  return ActionExecutionEntity::BeginExecute();
}

void ActionMotionExecutionEntity::OnDestroy() {
  // The listener captures this object, so it has to be taken off before the object is gone.
  if (BattleContext::Instance) BattleContext::Instance->OnFixedStep.Forget(this);
  if (mExecutor) {
    mExecutor->mMotionComponent->UnApplyMove();
    mExecutor->mMotionComponent->SetNavStop(true);
  }
  ActionExecutionEntity::OnDestroy();
}

bool ActionMotionExecutionEntity::EndIfUnitIsGone() {
  if (mExecutor) return false;
  Log::Error("a movement has no unit to move");
  Destroy(this);
  return true;
}

}  // namespace Vy::Combat
