#pragma once

#include <limits>

#include "combat/CombatTypes.h"

namespace Vy::Combat {

struct DirectionFinder;
struct PositionFinder;
struct UnitFinder;

/// The distance to nobody.
inline constexpr float kNoDistance = std::numeric_limits<float>::max();

/// The framework's stateless rules. Distances lie in the plane of x and z; a disposed unit counts as none.
namespace GameFunction {

/// The teams that a unit of `unitGroup` means by `affectGroup`: for an enemy, self and enemy trade places.
GroupType ConverGroup(GroupType unitGroup, GroupType affectGroup);

/// From border to border, so it may be negative.
float UnitDistance(const UnitEntity* a, const UnitEntity* b);
/// 0 for a point inside the unit.
float DistancePointToUnitBorder(const Vec3& point, const UnitEntity* unit);

inline Vec3 ConvertLogicToViewPosition(const Vec3& position) { return position; }
inline Vec3 ConvertViewToLogicPosition(const Vec3& position) { return {position.x, position.y, 0}; }

/// The bearing from the unit to the point, or the unit's own facing when it stands there; 0 without a unit.
float GetRotationToPoint(const UnitEntity* unit, const Vec3& point);

// Finders for a skill release that has no `ExecData`.

/// Null unless the finder's reason is `SkillRelease`.
UnitEntity* GetUnitWithSkillRelease(const UnitFinder* finder, UnitEntity* attackUnit, UnitEntity* attackedUnit);
/// Leaves the finder's offset out.
Vec3 GetPosition(const PositionFinder* finder, UnitEntity* attackUnit, UnitEntity* attackedUnit, const Vec3& inputPos);
/// In degrees, not wrapped.
float GetDirectionRotation(const DirectionFinder* finder, UnitEntity* attackUnit, UnitEntity* targetUnit,
                           const Vec3& point);

}  // namespace GameFunction

}  // namespace Vy::Combat
