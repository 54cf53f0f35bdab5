#pragma once

#include "combat/context/Finders.h"

namespace Vy::Combat {

struct NumberValue;

/// Who and what one run is about, shared by all the executions that it spawns. Any of its units may be none.
struct ExecData {
  UnitEntity* operator[](BehaviorSelectUnitType which) const;
  UnitEntity* operator[](SkillReleaseSelectUnitType which) const;
  UnitEntity* operator[](BuffSelectUnitType which) const;

  // A finder that is missing is logged. Without the finder or its unit the answers are null, the input point and 0.
  UnitEntity* GetUnit(const UnitFinder* finder) const;
  Vec3 GetPosition(const UnitEntity* executor, const PositionFinder* finder) const;
  /// In degrees.
  float GetDirection(const UnitEntity* executor, const DirectionFinder* finder) const;
  /// Of the formulas only `B1XMaxHp` has a meaning; the others give 0.
  float GetNumber(const NumberValue& value, const UnitEntity* attackUnit, const UnitEntity* attackedUnit) const;

  Ref<UnitEntity> mBehaviorExcutorUnit;
  Ref<UnitEntity> mBehaviorInputUnit;
  Ref<UnitEntity> mSkillReleaseUnit;
  Ref<UnitEntity> mSkillAttackedUnit;
  Ref<UnitEntity> mBuffBindUnit;
  /// The buff's caster.
  Ref<UnitEntity> mBuffTriggerUnit;
  // These two stay readable after they have ended, for the actions that outlast them.
  SkillAbilityEntity* mSkillAbilityEntity = nullptr;
  BuffAbilityEntity* mBuffAbilityEntity = nullptr;
  Vec3 mInputPoint;
};

/// The init data of an execution that runs something authored: an `EventData`, an action or a behaviour.
struct ExecutionIncomingData {
  /// Throws when it is something else.
  template <class T>
  const T& As() const {
    const T* data = dynamic_cast<const T*>(mIncomingData.get());
    if (!data) throw std::invalid_argument("the execution was not given its " + NameOfType(typeid(T)));
    return *data;
  }

  std::shared_ptr<const ExcutionReason> mIncomingData;
  ExecDataPtr mExecData;
};

}  // namespace Vy::Combat
