#pragma once

#include "combat/effects/EffectBase.h"
#include "combat/executions/EventData.h"

namespace Vy::Combat {

/// The authored settings of an area, for an action that creates one. The framework has no such action.
struct ColliderConfig {
  static void Describe(Schema<ColliderConfig>& s);

  EffectConfig mColliderEffect;
  /// For the units that it touches.
  std::shared_ptr<BuffDataObject> mBuffData;
  EffectConfig mAttackedUnitEffect;
  EventData mEventDataEnter{ActionExcutionReason::SkillRelease};
  EventData mEventDataExit{ActionExcutionReason::SkillRelease};
};

/// An effect that senses the units of some teams, through the `CollisionListener`s on and below its node.
class ColliderBase : public EffectBase {
 public:
  /// The teams are meant as they stand, whoever created it; a bullet's are not.
  void InitCollider(GroupType affectGroupType);

  Event<UnitEntity*, Vec3> OnCollisionUnitEnter;
  Event<UnitEntity*> OnCollisionUnitExit;
  /// With the wall's tag and the collider's own position.
  Event<std::string, Vec3> OnCollisionWallEnter;
  GroupType mAffectGroupType{};

 protected:
  virtual void CollisionUnitEnter(UnitEntity* unit, const Vec3& position);
  virtual void CollisionUnitExit(UnitEntity* unit);
  virtual void CollisionWall(const std::string& tag, const Vec3& position);
};

class ColliderNormal : public ColliderBase {};

}  // namespace Vy::Combat
