/*
 * Three ways to fly, each run once a frame by the base class after the bullet is emitted. Each
 * tests for arrival before it steps. The straight ones head directly for the target point, while
 * the tracking one first turns by a limited angle and then moves along its heading, adding up the
 * distance flown.
 */
#include "combat/bullets/Bullets.h"

#include "combat/context/BattleContext.h"
#include "combat/units/UnitEntity.h"
#include "util/MathHelper.h"

namespace Vy::Combat {

namespace {

constexpr float kHalfTurn = 180;

/// Turns the shorter way round, by `maxTurn` at most.
float TurnTowards(float current, float wanted, float maxTurn) {
  // From 10 to 350 the difference is 340, which becomes -20: with a maxTurn of 5 the result is 5,
  // the short way through zero.
  float difference = MathHelper::FixAngle(wanted - current);
  if (difference > kHalfTurn) difference -= 2 * kHalfTurn;
  if (std::abs(difference) <= maxTurn) return wanted;
  return difference > 0 ? current + maxTurn : current - maxTurn;
}

}  // namespace

void BulletNormal::UpdateBullet() {
  // Without auto-aim, or once the target is gone, the last stored point stays the goal.
  if (mBulletConfig.mBulletAutoAim && mTargetUnit) mTargetPosition = mTargetUnit->Position();
  if (TryArrive(mTargetUnit ? mTargetUnit->Radius() : 0)) return;
  StepAlong(FlatOffset());
  if (mBulletConfig.mBulletAutoAim && mIsDirection) UpdateDirection();
}

void BulletCollider::UpdateBullet() {
  if (!TryArrive()) StepAlong(FlatOffset());
}

void BulletInertialTracking::Describe(Schema<BulletInertialTracking>& s) {
  s.Base<BulletBase>();
  s.Field("mAngelSpeed", &BulletInertialTracking::mAngelSpeed);
  s.Field("mMaxDestance", &BulletInertialTracking::mMaxDestance);
}

void BulletInertialTracking::UpdateBullet() {
  const float maxTurn = mAngelSpeed * BattleContext::Instance->TimeDelta();
  const float heading = TurnTowards(MathHelper::GetRotation(*GetNode()), WantedHeading(), maxTurn);
  MathHelper::SetRotation(*GetNode(), heading);
  if (TryArrive()) return;
  StepAlong(MathHelper::GetDirectionByRotation(heading));
  mMoveLength += StepLength();
  // The limit has to be exceeded, not just reached: with steps of 0.5 and a limit of 20, the 41st
  // step ends the flight. Giving up goes through Arrived, as a landing does.
  if (mMoveLength > mMaxDestance) Arrived();
}

// The base class calls this from InitBullet when mIsDirection is set, so the flight starts on the
// same kind of heading that UpdateBullet turns from. The base version would start it half a turn
// away.
void BulletInertialTracking::UpdateDirection() { MathHelper::SetRotation(*GetNode(), WantedHeading()); }

float BulletInertialTracking::WantedHeading() const {
  return MathHelper::FixAngle(MathHelper::GetRotationByDirection(FlatOffset()) + kHalfTurn);
}

}  // namespace Vy::Combat
