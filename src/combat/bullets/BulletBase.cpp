/*
 * Carries a bullet from its set-up to its end, leaving the path to the subclasses. InitBullet
 * stores the flight's data, Emit releases the bullet, and from then on each frame calls
 * UpdateBullet, which tries TryArrive and otherwise moves with StepAlong. Contacts matter only to
 * subclasses that call ListenForContacts. The outcome leaves through the two events; nothing here
 * destroys the node, so a listener has to end the flight.
 */
#include "combat/bullets/BulletBase.h"

#include "combat/context/BattleContext.h"
#include "combat/context/GameFunction.h"
#include "combat/effects/CollisionListener.h"
#include "combat/units/UnitEntity.h"
#include "util/MathHelper.h"

namespace Vy::Combat {

void BulletConfig::Describe(Schema<BulletConfig>& s) {
  s.Base<ToggleClass>();
  s.Optional("mBulletRes", &BulletConfig::mBulletRes);
  s.Field("mScale", &BulletConfig::mScale);
  s.Field("mBulletCurvature", &BulletConfig::mBulletCurvature);
  s.Field("mBulletSpeed", &BulletConfig::mBulletSpeed);
  s.Field("mBulletAutoAim", &BulletConfig::mBulletAutoAim);
}

void BulletBase::Describe(Schema<BulletBase>& s) { s.Field("mIsDirection", &BulletBase::mIsDirection); }

void BulletBase::OnUpdate() {
  CustomBehaviour::OnUpdate();
  if (mIsEmited) UpdateBullet();
}

void BulletBase::InitBullet(const BulletConfig& config, UnitEntity* creator, UnitEntity* target,
                            const Vec3& targetPosition, GroupType affectGroupType) {
  mBulletConfig = config;
  mCreatorUnit = creator;
  mTargetUnit = target;
  mTargetPosition = targetPosition;
  // Without a creator there is no side to see the group from, so it is used as given.
  mAffectGroupType = creator ? GameFunction::ConverGroup(creator->mGroupType, affectGroupType) : affectGroupType;
  if (mIsDirection) UpdateDirection();
}

void BulletBase::Arrived() { OnCompleted.Invoke(mTargetUnit, mTargetPosition); }

void BulletBase::OnCollisionUnitEnter(UnitEntity* unit, const Vec3& position) {
  // Groups are compared as flags, so one bullet can affect several teams; contacts with other
  // groups raise no event and don't count as hits.
  if (!ShareFlag(unit->mGroupType, mAffectGroupType)) return;
  Log::Debug("弹丸撞到单位");
  OnCollisionUnit.Invoke(unit, position);
}

void BulletBase::OnCollisionWall(const std::string&, const Vec3&) {
  Log::Debug("弹丸撞到墙");
  OnCompleted.Invoke(nullptr, GetNode()->Position());
}

void BulletBase::UpdateDirection() {
  MathHelper::SetRotation(*GetNode(), MathHelper::GetRotationByDirection(mTargetPosition - GetNode()->Position()));
}

void BulletBase::ListenForContacts() {
  for (CollisionListener* listener : GetNode()->GetComponentsInChildren<CollisionListener>()) {
    listener->OnCollisionUnitEnter.Listen(this, std::bind_front(&BulletBase::OnCollisionUnitEnter, this));
    listener->OnCollisionWall.Listen(this, std::bind_front(&BulletBase::OnCollisionWall, this));
  }
}

float BulletBase::StepLength() const { return mBulletConfig.mBulletSpeed * BattleContext::Instance->TimeDelta(); }

Vec3 BulletBase::FlatOffset() const { return MathHelper::ConvertFlatVectorXZ(mTargetPosition - GetNode()->Position()); }

bool BulletBase::TryArrive(float margin) {
  // The margin shortens the way that is left. With a speed of 4 and a frame of 0.02 s the step is
  // 0.08: at a distance of 0.57 and a margin of 0.5, 0.07 is left and the bullet lands; at 0.6,
  // 0.1 is left and it flies on. Testing before the move keeps it from overshooting.
  if (glm::length(FlatOffset()) - margin >= StepLength()) return false;
  // The distance ignores height, but landing takes over the whole target point, height included.
  GetNode()->SetPosition(mTargetPosition);
  Arrived();
  return true;
}

void BulletBase::StepAlong(const Vec3& direction) {
  // Only the direction counts, because its length is normalised away; callers can pass the full
  // offset.
  GetNode()->SetPosition(GetNode()->Position() + Normalized(direction) * StepLength());
}

}  // namespace Vy::Combat
