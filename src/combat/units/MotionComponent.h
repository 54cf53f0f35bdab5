#pragma once

#include "combat/units/UnitComponent.h"

class NavigationAgent;

namespace Vy::Combat {

/// Moves a unit, and sees to it that only one execution does so at a time.
class MotionComponent : public UnitComponent {
 public:
  /// Ends, with a warning, another movement that is still under way.
  bool ApplyMove(ExecutionEntity* execution);
  void UnApplyMove() { mCurMoveExecution = nullptr; }
  void StopMove();

  void Move(const Vec3& offset);
  void MovePosition(const Vec3& position);

  bool IsEnableNav() { return Agent() != nullptr; }
  /// Does nothing until one of the other operations has looked the agent up.
  void SetNavStop(bool isStop);
  bool IsNavFinished();
  void SetObstacleAvoidanceEnable(bool enable);

  Ref<ExecutionEntity> mCurMoveExecution;

 private:
  NavigationAgent* Agent();

  Ref<NavigationAgent> mNavigationAgent;
};

}  // namespace Vy::Combat
