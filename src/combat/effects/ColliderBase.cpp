/*
 * Turns the raw contacts of the collision listeners on and below the node into events of the
 * collider. Unit contacts pass only if the unit's group shares a flag with the affected groups,
 * while wall contacts pass unfiltered. `InitCollider` must run first, as it sets the groups and
 * connects the listeners.
 */
#include "combat/effects/ColliderBase.h"

#include "combat/effects/CollisionListener.h"
#include "combat/units/UnitEntity.h"
#include "skills/templates/CombatAssets.h"

namespace Vy::Combat {

void ColliderConfig::Describe(Schema<ColliderConfig>& s) {
  s.Field("mColliderEffect", &ColliderConfig::mColliderEffect);
  s.Field("mBuffData", &ColliderConfig::mBuffData);
  s.Field("mAttackedUnitEffect", &ColliderConfig::mAttackedUnitEffect);
  s.Field("mEventDataEnter", &ColliderConfig::mEventDataEnter);
  s.Field("mEventDataExit", &ColliderConfig::mEventDataExit);
}

void ColliderBase::InitCollider(GroupType affectGroupType) {
  mAffectGroupType = affectGroupType;
  // Finds only the listeners present now; one added below the node later isn't heard.
  for (CollisionListener* listener : GetNode()->GetComponentsInChildren<CollisionListener>()) {
    listener->OnCollisionUnitEnter.Listen(this, std::bind_front(&ColliderBase::CollisionUnitEnter, this));
    listener->OnCollisionUnitExit.Listen(this, std::bind_front(&ColliderBase::CollisionUnitExit, this));
    listener->OnCollisionWall.Listen(this, std::bind_front(&ColliderBase::CollisionWall, this));
  }
}

void ColliderBase::CollisionUnitEnter(UnitEntity* unit, const Vec3& position) {
  if (ShareFlag(unit->mGroupType, mAffectGroupType)) OnCollisionUnitEnter.Invoke(unit, position);
}

void ColliderBase::CollisionUnitExit(UnitEntity* unit) {
  if (ShareFlag(unit->mGroupType, mAffectGroupType)) OnCollisionUnitExit.Invoke(unit);
}

// The contact point is dropped, and listeners get the node's own position.
void ColliderBase::CollisionWall(const std::string& tag, const Vec3&) {
  OnCollisionWallEnter.Invoke(tag, GetNode()->Position());
}

}  // namespace Vy::Combat
