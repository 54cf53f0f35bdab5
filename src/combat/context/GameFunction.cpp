/*
 * Answers questions of team, distance and bearing, and resolves finders for a skill release from
 * two units and an input point. The finders nest: a direction may need two positions or a unit,
 * and a position may need a unit, so `GetDirectionRotation` calls `GetPosition`, and both call
 * `GetUnitWithSkillRelease`. Nothing is stored between calls, and a missing unit or finder yields
 * a fallback value instead of a failure.
 */
#include "combat/context/GameFunction.h"

#include "combat/context/Finders.h"
#include "combat/units/UnitEntity.h"
#include "util/MathHelper.h"

namespace Vy::Combat::GameFunction {

GroupType ConverGroup(GroupType unitGroup, GroupType affectGroup) {
  using enum GroupType;
  const bool namesOneSide = ShareFlag(affectGroup, SelfTeam) != ShareFlag(affectGroup, EnemyTeam);
  if (unitGroup != EnemyTeam || !namesOneSide) return affectGroup;
  // Exactly one of the two flags is set here, so flipping both swaps them and keeps any other
  // flag. With both set, the flip would leave neither, which is why such a value is returned
  // unchanged above.
  return static_cast<GroupType>(static_cast<int>(affectGroup) ^ static_cast<int>(SelfTeam | EnemyTeam));
}

float UnitDistance(const UnitEntity* a, const UnitEntity* b) {
  if (!Entity::IsVaild(a) || !Entity::IsVaild(b)) return kNoDistance;
  // Centres 5 apart with radii 1 and 2 give 2; centres 2 apart give -1, an overlap.
  return MathHelper::Vector3DistanceXZ(a->Position(), b->Position()) - a->Radius() - b->Radius();
}

float DistancePointToUnitBorder(const Vec3& point, const UnitEntity* unit) {
  if (!Entity::IsVaild(unit)) return kNoDistance;
  return std::max(0.f, MathHelper::Vector3DistanceXZ(point, unit->Position()) - unit->Radius());
}

float GetRotationToPoint(const UnitEntity* unit, const Vec3& point) {
  if (!Entity::IsVaild(unit)) return 0;
  // A point on the unit gives a zero vector, which has no bearing.
  if (MathHelper::IsVectorEqual(point, unit->Position())) return unit->Rotation();
  return MathHelper::GetRotationByDirection(point - unit->Position());
}

UnitEntity* GetUnitWithSkillRelease(const UnitFinder* finder, UnitEntity* attackUnit, UnitEntity* attackedUnit) {
  if (!IsGiven(finder) || finder->mReason != ActionExcutionReason::SkillRelease) return nullptr;
  const bool wantsAttacked = finder->mSkillReleaseSelectUnitType == SkillReleaseSelectUnitType::AttackedUnit;
  // An attacked unit that is gone falls through to the attacker, so null means that neither
  // serves.
  if (wantsAttacked && Entity::IsVaild(attackedUnit)) return attackedUnit;
  return Entity::IsVaild(attackUnit) ? attackUnit : nullptr;
}

Vec3 GetPosition(const PositionFinder* finder, UnitEntity* attackUnit, UnitEntity* attackedUnit, const Vec3& inputPos) {
  if (!IsGiven(finder)) return inputPos;
  if (finder->mPositionFinderType == PositionFinderType::Custom) return finder->mCustomPosition;
  if (finder->mPositionFinderType != PositionFinderType::UnitPosition) return inputPos;
  const UnitEntity* unit = GetUnitWithSkillRelease(finder->mUnitFinder.get(), attackUnit, attackedUnit);
  return unit ? unit->Position() : inputPos;
}

float GetDirectionRotation(const DirectionFinder* finder, UnitEntity* attackUnit, UnitEntity* targetUnit,
                           const Vec3& point) {
  if (!IsGiven(finder)) return 0;
  float rotation = 0;
  if (finder->mDirectionType == DirectionType::InputDirection) {
    rotation = GetRotationToPoint(attackUnit, point);
  } else if (finder->mDirectionType == DirectionType::UnitDirection) {
    const UnitEntity* unit = GetUnitWithSkillRelease(finder->mUnitFinder.get(), attackUnit, targetUnit);
    rotation = unit ? unit->Rotation() : 0;
  } else if (finder->mDirectionType == DirectionType::TwoDotDirection) {
    // An end that can't be resolved becomes `point`, so a missing unit moves the line instead of
    // cancelling it.
    const Vec3 start = GetPosition(finder->mPositionFinderStart.get(), attackUnit, targetUnit, point);
    const Vec3 end = GetPosition(finder->mPositionFinderEnd.get(), attackUnit, targetUnit, point);
    rotation = MathHelper::GetRotationByDirection(end - start);
  }
  // The offset also applies to the fallback of 0, and 350 with an offset of 20 gives 370.
  return rotation + finder->mAngelOffset;
}

}  // namespace Vy::Combat::GameFunction
