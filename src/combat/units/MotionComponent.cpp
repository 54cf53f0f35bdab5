/*
 * Moves a unit through its view and records the execution that is moving it, so that a new
 * movement ends the previous one. The navigation agent belongs to the view and is fetched on
 * demand.
 */
#include "combat/units/MotionComponent.h"

#include "combat/executions/ExecutionEntity.h"
#include "combat/units/UnitEntity.h"
#include "combat/units/UnitViewComponent.h"
#include "engine/contact/NavigationAgent.h"

namespace Vy::Combat {

bool MotionComponent::ApplyMove(ExecutionEntity* execution) {
  if (mCurMoveExecution && mCurMoveExecution != execution) {
    Log::Warning("正在执行其他移动操作");
    mCurMoveExecution->EndExecute();
  }
  mCurMoveExecution = execution;
  return true;
}

void MotionComponent::StopMove() {
  if (mCurMoveExecution) mCurMoveExecution->EndExecute();
  SetNavStop(true);
}

void MotionComponent::Move(const Vec3& offset) { MovePosition(OwnerUnit()->Position() + offset); }
void MotionComponent::MovePosition(const Vec3& position) { OwnerUnit()->SetPosition(position); }

void MotionComponent::SetNavStop(bool isStop) {
  if (mNavigationAgent) mNavigationAgent->isStopped = isStop;
}

bool MotionComponent::IsNavFinished() {
  const NavigationAgent* agent = Agent();
  // A unit without an agent counts as finished. Otherwise it must stand still, with no path
  // pending and no distance left.
  return !agent || (agent->velocity == Vec3(0) && !agent->pathPending && agent->remainingDistance == 0);
}

void MotionComponent::SetObstacleAvoidanceEnable(bool enable) {
  if (NavigationAgent* agent = Agent()) agent->obstacleAvoidance = enable ? 1 : 0;
}

NavigationAgent* MotionComponent::Agent() {
  const UnitViewComponent* view = OwnerUnit()->mUnitViewComponent;
  // Looked up again on each call until found, since the unit gets its view only after it has
  // woken.
  if (!mNavigationAgent && view) mNavigationAgent = view->GetNavigationAgent();
  return mNavigationAgent;
}

}  // namespace Vy::Combat
