#pragma once

#include "combat/executions/ExecutionEntity.h"
#include "combat/units/UnitComponent.h"

namespace Vy::Combat {

/// Keeps the behaviour that a unit is performing, and counts the locks against starting another.
class BehaviorComponent : public UnitComponent {
 public:
  bool IsCurBehaviorValid() const { return Entity::IsVaild(mCurBehaviorExection); }
  bool IsBehaviorLocked() const { return mBehaviorLockCount > 0; }

  virtual void AddBehaviorLock(bool isStopCurAction) {
    if (isStopCurAction) StopBehavior();
    ++mBehaviorLockCount;
  }
  virtual void RemoveBehaviorLock() { --mBehaviorLockCount; }
  virtual void StopBehavior() {
    if (IsCurBehaviorValid()) mCurBehaviorExection->EndExecute();
  }

  /// Set by whoever starts a behaviour.
  Ref<ExecutionEntity> mCurBehaviorExection;

 private:
  int mBehaviorLockCount = 0;
};

}  // namespace Vy::Combat
