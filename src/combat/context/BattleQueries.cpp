// How `BattleContext` finds targets.
#include "combat/context/BattleContext.h"
#include "combat/context/Finders.h"
#include "combat/context/GameFunction.h"
#include "combat/units/UnitEntity.h"
#include "util/MathHelper.h"

namespace Vy::Combat {

namespace {

// The range applies to the gap to the unit's border, not to its centre, so a large unit comes into
// reach sooner.
bool IsInReach(const UnitEntity* unit, const Vec3& center, Range range) {
  return !unit->IsImmuneDamage() && range.ContainValue(GameFunction::DistancePointToUnitBorder(center, unit));
}

/// A sector whose ends coincide is the whole circle.
bool IsInSector(float bearing, float facing, float opening) {
  // The opening is split evenly around the facing. Facing 90 with an opening of 60 runs from 60 to
  // 120. Facing 350 runs from 320 to 20, across zero, so a bearing then has to pass only one of
  // the two limits: 330 and 10 are inside, 180 is not.
  const float start = MathHelper::FixAngle(facing - opening / 2);
  const float end = MathHelper::FixAngle(facing + opening / 2);
  return start < end ? start <= bearing && bearing <= end : start <= bearing || bearing <= end;
}

}  // namespace

UnitList BattleContext::AllUnits() const {
  // The result is a new list, own team first, which callers can filter without touching the teams.
  UnitList units = mSelfTeamList;
  units.insert(units.end(), mEnemyTeamList.begin(), mEnemyTeamList.end());
  return units;
}

const UnitList& BattleContext::FriendsOf(GroupType group) const {
  // Any group other than SelfTeam is treated as the enemy team here, and likewise in EnemiesOf.
  return group == GroupType::SelfTeam ? mSelfTeamList : mEnemyTeamList;
}

const UnitList& BattleContext::EnemiesOf(GroupType group) const {
  return group == GroupType::SelfTeam ? mEnemyTeamList : mSelfTeamList;
}

UnitEntity* BattleContext::FindFirstEnemyUnit(GroupType selfGroupType) const {
  const UnitList& enemies = EnemiesOf(selfGroupType);
  // This is the first in list order, with no regard to distance or immunity.
  return enemies.empty() ? nullptr : enemies.front();
}

UnitEntity* BattleContext::FindNearTarget(const UnitList& units, const Vec3& center, Range range) {
  UnitEntity* nearest = nullptr;
  float shortest = kNoDistance;
  for (UnitEntity* unit : units) {
    const float distance = GameFunction::DistancePointToUnitBorder(center, unit);
    // Only a strictly shorter distance wins, which keeps the earlier unit on a tie. Comparing
    // distances first also spares the reach test for units that could not win.
    if (distance >= shortest || !IsInReach(unit, center, range)) continue;
    nearest = unit;
    shortest = distance;
  }
  return nearest;
}

UnitEntity* BattleContext::FindNearEnemy(const UnitEntity* unit, Range range) const {
  // A range that ends at 0 or below means no search, hence no enemy.
  return range.End <= 0 ? nullptr : FindNearTarget(EnemiesOf(unit->mGroupType), unit->Position(), range);
}

UnitEntity* BattleContext::FindNearFriend(UnitEntity* unit, Range range) const {
  // Here the same kind of range yields the unit itself, so an action without reach can still be
  // aimed at its own user.
  return range.End <= 0 ? unit : FindNearTarget(FriendsOf(unit->mGroupType), unit->Position(), range);
}

UnitEntity* BattleContext::FindNearUnit(UnitEntity* unit, GroupType group, Range range) const {
  if (group == GroupType::EnemyTeam) return FindNearEnemy(unit, range);
  if (group == GroupType::SelfTeam) return FindNearFriend(unit, range);
  return FindNearTarget(AllUnits(), unit->Position(), range);
}

UnitList BattleContext::GetUnitsByCircleRange(const Vec3& center, float min, float max, GroupType targetGroups) const {
  UnitList units = AllUnits();
  std::erase_if(units, [&](const UnitEntity* unit) {
    // One shared flag is enough, so a combined group gathers units of both teams.
    return !ShareFlag(unit->mGroupType, targetGroups) || !IsInReach(unit, center, {min, max});
  });
  return units;
}

UnitList BattleContext::GetTargetUnits(const DamageRangeConfig& area, UnitEntity* targetUnit, const Vec3& center,
                                       float rotation, GroupType affectGroups, GroupType attackerGroup) const {
  // The groups are converted once, before the branches, so both kinds of area compare them with
  // the units' actual teams.
  const GroupType groups = GameFunction::ConverGroup(attackerGroup, affectGroups);
  if (area.mDamageRangeType == DamageRangeType::Single) {
    // A single target is checked for validity and team only; the centre, the ranges and the
    // rotation play no part. The result is one unit or an empty list.
    return Entity::IsVaild(targetUnit) && ShareFlag(groups, targetUnit->mGroupType) ? UnitList{targetUnit} : UnitList{};
  }
  UnitList units = GetUnitsByCircleRange(center, area.mMinRange, area.mMaxRange, groups);
  if (area.mDamageRangeType == DamageRangeType::Sector) {
    // The circle has already measured to the borders, but the sector goes by the bearing of a
    // unit's position. A unit whose edge reaches into the sector while its position lies outside
    // is dropped.
    std::erase_if(units, [&](const UnitEntity* unit) {
      return !IsInSector(MathHelper::GetRotationByDirection(unit->Position() - center), rotation, area.mAngel);
    });
  }
  return units;
}

}  // namespace Vy::Combat
