/*
 * Resolves authored finders against the units and the input point of one run. `GetUnit` picks a
 * unit, and `GetPosition` and `GetDirection` build on it and on each other: an offset position
 * needs a direction, and a direction between two points needs two positions. A finder that is not
 * given yields null, the input point or 0, so callers get a result without an error.
 */
#include "combat/executions/ExecData.h"

#include "combat/abilities/BuffAbilityEntity.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/context/GameFunction.h"
#include "skills/templates/CombatAssets.h"

namespace Vy::Combat {

UnitEntity* ExecData::operator[](BehaviorSelectUnitType which) const {
  // Whatever is not `ExcutorUnit` means the input unit; the two overloads below work the same way.
  return which == BehaviorSelectUnitType::ExcutorUnit ? mBehaviorExcutorUnit : mBehaviorInputUnit;
}

UnitEntity* ExecData::operator[](SkillReleaseSelectUnitType which) const {
  return which == SkillReleaseSelectUnitType::ReleaseUnit ? mSkillReleaseUnit : mSkillAttackedUnit;
}

UnitEntity* ExecData::operator[](BuffSelectUnitType which) const {
  return which == BuffSelectUnitType::BindUnit ? mBuffBindUnit : mBuffTriggerUnit;
}

UnitEntity* ExecData::GetUnit(const UnitFinder* finder) const {
  if (!IsGiven(finder)) return nullptr;
  // A unit named outright wins over the choice by reason.
  if (finder->mSpecifyUnit) return finder->mSpecifyUnit;
  // The reason decides which of the finder's selectors is read; the others have no effect. A
  // reason without a case here finds no unit.
  switch (finder->mReason) {
    case ActionExcutionReason::Behavior: return (*this)[finder->mBehaviorSelectUnitType];
    case ActionExcutionReason::SkillRelease: return (*this)[finder->mSkillReleaseSelectUnitType];
    case ActionExcutionReason::Buff: return (*this)[finder->mBuffSelectUnitType];
    default: return nullptr;
  }
}

Vec3 ExecData::GetPosition(const UnitEntity* executor, const PositionFinder* finder) const {
  if (!IsGiven(finder)) return mInputPoint;
  // The starting value also stands when the finder's unit cannot be found.
  Vec3 position = mInputPoint;
  if (finder->mPositionFinderType == PositionFinderType::Custom) {
    position = finder->mCustomPosition;
  } else if (finder->mPositionFinderType == PositionFinderType::UnitPosition) {
    if (const UnitEntity* unit = GetUnit(finder->mUnitFinder.get())) position = unit->Position();
  }

  const OffsetPositionFinder& offset = finder->mOffsetPositionFinder;
  // The offset needs both its switch and a direction finder; otherwise the bare position is the
  // result.
  if (!offset.Enable || !IsGiven(offset.mOffsetDirectionFinder.get())) return position;
  const float direction = GetDirection(executor, offset.mOffsetDirectionFinder.get());
  return position + MathHelper::GetDirectionByRotation(direction) * offset.mOffsetLength;
}

float ExecData::GetDirection(const UnitEntity* executor, const DirectionFinder* finder) const {
  // Returns before `mAngelOffset` is added, as there is no finder to read it from.
  if (!IsGiven(finder)) return 0;
  float direction = 0;
  if (finder->mDirectionType == DirectionType::InputDirection) {
    direction = GameFunction::GetRotationToPoint(executor, mInputPoint);
  } else if (finder->mDirectionType == DirectionType::UnitDirection) {
    if (const UnitEntity* unit = GetUnit(finder->mUnitFinder.get())) direction = unit->Rotation();
  } else if (finder->mDirectionType == DirectionType::TwoDotDirection) {
    // End minus start, so it points from start to end: from (1, 0, 0) to (4, 0, 0) gives (3, 0,
    // 0). An end that is not given counts as the input point.
    direction = MathHelper::GetRotationByDirection(GetPosition(executor, finder->mPositionFinderEnd.get()) -
                                                   GetPosition(executor, finder->mPositionFinderStart.get()));
  }
  // Added in every case, so a finder whose unit is missing yields the bare offset.
  return direction + finder->mAngelOffset;
}

float ExecData::GetNumber(const NumberValue& value, const UnitEntity* attackUnit, const UnitEntity*) const {
  if (value.NumberValueType == NumberValueType::ConstantNumber) return value.ConstantNumber;
  // Apart from constants, this one formula is worked out; any other gives 0.
  if (value.BuiltInFormulaType != BuiltInFormulaType::B1XMaxHp) return 0;
  // The formula takes its parameters and level from the buff, so a run without one gives 0.
  if (!mBuffAbilityEntity || !Entity::IsVaild(attackUnit)) return 0;
  const std::vector<SkillParameter>& parameters = mBuffAbilityEntity->mBuffData->ParameterList;
  if (parameters.empty()) return 0;
  // Level 1 has the plain value and each further level adds `Grow`. With a value of 0.1, a growth
  // of 0.05 and level 3, the share is 0.1 + 0.05 * 2 = 0.2, which makes 200 of 1000 maximum HP.
  const float share = parameters[0].Value + parameters[0].Grow * static_cast<float>(mBuffAbilityEntity->mLevel - 1);
  return share * static_cast<float>(attackUnit->mAttributeComponent->GetByKey(AttributeType::MaxHP));
}

}  // namespace Vy::Combat
