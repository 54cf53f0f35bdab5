// How a fighter leaves the battlefield: fading where it fell, or flying off.

#include "battle/objects/BattleMath.h"
#include "battle/objects/BattleUnitObjectData.h"
#include "battle/objects/Spawning.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "battle/views/BattleUnitConfig.h"
#include "engine/motion/Animator.h"
#include "engine/render/Visual.h"
#include "util/RandomHelper.h"

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kFlyTime = 1;
constexpr float kFlySpeed = 15;
constexpr float kFlySpin = 1500;
/// Degrees to either side of straight up.
constexpr float kFlySpread = 45;

}  // namespace

// The running states are tested before the flags that start them, and each start sets its state,
// so a flag that stays up does not restart the animation. Being sent flying is tested before plain
// death and wins when both flags are set.
void BattleBaseObjectUnit::UpdateFighter(float dt) {
  if (mFighter->mIsComing) UpdateComing(dt);
  if (mFighter->mCurBattleUnitState == BattleUnitState::HIT_FLY) {
    UpdateHitFlyAnim(dt);
  } else if (mFighter->mCurBattleUnitState == BattleUnitState::DEAD) {
    UpdateDeadAnim(dt);
  } else if (mFighter->mIsHitFly) {
    StartHitFlyAnim();
  } else if (mFighter->mIsDead) {
    // StartStaticAnim leaves mCurBattleUnitState alone, so a dead boss never gets to
    // UpdateDeadAnim and is not ended by it.
    mFighter->mIsBoss ? StartStaticAnim() : StartDeadAnim();
  }
}

void BattleBaseObjectUnit::StartStaticAnim() {
  mFighter->mIsStatic = true;
  if (mRenderer) mRenderer->material.SetFloat("_NegativeAmount", 1);
}

void BattleBaseObjectUnit::StartDeadAnim() {
  SetMoveStatus(false);
  SetCommonTrigger("Dead");
  EndParticleSystem();
  mFighter->mCurBattleUnitState = BattleUnitState::DEAD;
  mDeadStateTimer = 0;
  mIsAlreadyCreateDeadAnim = false;
}

void BattleBaseObjectUnit::UpdateDeadAnim(float dt) {
  // The flag lets the effect appear once, on the first update after StartDeadAnim.
  if (!std::exchange(mIsAlreadyCreateDeadAnim, true)) {
    ShowEffect("UnitDead", {.position = mFighter->Pos(), .layer = BattleObjectHierarchyType::COMMON_UNIT});
  }
  mDeadStateTimer += dt;
  if (mRenderer) mRenderer->material.SetFloat("_FadeAmount", Clamp01(mDeadStateTimer / kFadeTime));
  // The timer runs without a renderer too, so a fighter that has none still ends after half a
  // second.
  if (mDeadStateTimer >= kFadeTime) mFighter->End();
}

void BattleBaseObjectUnit::ReBirth() {
  // Takes back what UpdateDeadAnim wrote; at 1 the body is fully faded.
  if (mRenderer) mRenderer->material.SetFloat("_FadeAmount", 0);
  if (mAnimator) mAnimator->Restart();
  mBaseObjectData->mIsActive = true;
  mNeedDestroy = false;
}

void BattleBaseObjectUnit::StartHitFlyAnim() {
  SetMoveStatus(false);
  mFighter->mCurBattleUnitState = BattleUnitState::HIT_FLY;
  mFighter->mCurDirection = BattleObjectDirectionType::LEFT;
  // Anywhere from 45 to 135 degrees, so it always flies upward.
  mHitFlyDir = RandomHelper::RandomRange(kQuarterTurn - kFlySpread, kQuarterTurn + kFlySpread);
  mHitFlyTimer = 0;
}

void BattleBaseObjectUnit::UpdateHitFlyAnim(float dt) {
  mHitFlyTimer += dt;
  mFighter->ChangePosWithOutZ(UnitVector(mHitFlyDir) * (kFlySpeed * dt));
  // Wrapped into one turn: 0.5 seconds give 750 degrees, set as 30. The angle is left as it is at
  // the end, and BindFighter sets it back to 0.
  if (mRenderer) mRenderer->GetNode()->SetAngle(std::fmod(mHitFlyTimer * kFlySpin, kFullTurn));
  const bool isFlying = mHitFlyTimer < kFlyTime;
  if (Node* smoke = mBattleUnitConfig ? mBattleUnitConfig->mSmokeObject.Get() : nullptr) {
    // Half a turn from the flight, so the smoke points back along the path.
    smoke->SetAngle(mHitFlyDir + kHalfTurn);
    // Goes off in the last update, before End() is called.
    smoke->SetActive(isFlying);
  }
  if (!isFlying) mFighter->End();
}
