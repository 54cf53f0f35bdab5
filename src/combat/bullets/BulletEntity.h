#pragma once

#include "combat/bullets/BulletBase.h"
#include "combat/core/Entity.h"

namespace Vy::Combat {

/// Owns a bullet's node, counts its hits and ends its flight. Create it, initialise it, listen to it and emit it.
class BulletEntity : public Entity {
 public:
  void OnDestroy() override;

  /// `affectGroupType` is seen from the creator's side, and a `maxDamageCount` below 1 is no limit. A config without a
  /// bullet template is logged and ends the entity.
  void InitBullet(const BulletConfig& config, const Vec3& startPosition, UnitEntity* creator, UnitEntity* target,
                  const Vec3& targetPosition, GroupType affectGroupType, int maxDamageCount);
  void Emit();

  /// The bullet's own events. The last hit ends it without `OnCompleted`, and nothing is heard after its end.
  Event<UnitEntity*, Vec3> OnCompleted;
  Event<UnitEntity*, Vec3> OnCollisionUnit;
  Ref<BulletBase> mBulletObj;

 private:
  void Complete(UnitEntity* unit, Vec3 position);
  void Hit(UnitEntity* unit, Vec3 position);

  int mCurDamageCount = 0;
  int mMaxDamageCount = 0;
};

}  // namespace Vy::Combat
