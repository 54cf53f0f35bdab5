/*
 * Wraps a cloned bullet component in an entity that passes on its events and decides when it ends.
 * InitBullet clones the template and subscribes to it, Emit starts the flight, and then either an
 * arrival or the last permitted hit destroys the entity, whose OnDestroy removes the node.
 */
#include "combat/bullets/BulletEntity.h"

#include "combat/context/BattleContext.h"

namespace Vy::Combat {

void BulletEntity::InitBullet(const BulletConfig& config, const Vec3& startPosition, UnitEntity* creator,
                              UnitEntity* target, const Vec3& targetPosition, GroupType affectGroupType,
                              int maxDamageCount) {
  const BulletBase* original = config.mBulletRes ? config.mBulletRes->GetComponent<BulletBase>() : nullptr;
  if (!original) {
    Log::Error("a bullet has no template with a bullet component");
    return Destroy(this);
  }
  mBulletObj = Instantiate(original, BattleContext::Instance->mBattleRoot);
  mBulletObj->GetNode()->SetScale(config.mScale > 0 ? config.mScale : 1);
  // The position has to be set before the bullet's own InitBullet, which may turn it to face the
  // target from where it stands.
  mBulletObj->GetNode()->SetPosition(startPosition);
  mBulletObj->InitBullet(config, creator, target, targetPosition, affectGroupType);
  mMaxDamageCount = maxDamageCount < 1 ? std::numeric_limits<int>::max() : maxDamageCount;
  mBulletObj->OnCompleted.Listen(this, std::bind_front(&BulletEntity::Complete, this));
  mBulletObj->OnCollisionUnit.Listen(this, std::bind_front(&BulletEntity::Hit, this));
}

void BulletEntity::Emit() {
  // There is no bullet when InitBullet found no template, and emitting then does nothing.
  if (mBulletObj) mBulletObj->Emit();
}

void BulletEntity::Complete(UnitEntity* unit, Vec3 position) {
  OnCompleted.Invoke(unit, position);
  Destroy(this);
}

void BulletEntity::Hit(UnitEntity* unit, Vec3 position) {
  OnCollisionUnit.Invoke(unit, position);
  // The hit is reported before it is counted, so the last one is heard too. With a limit of 3, the
  // third hit ends the bullet.
  if (++mCurDamageCount >= mMaxDamageCount) Destroy(this);
}

void BulletEntity::OnDestroy() {
  if (mBulletObj) mBulletObj->GetNode()->Destroy();
}

}  // namespace Vy::Combat
