// A bullet's frame and its ways of moving.

#include "battle/objects/BattleBulletObjectData.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "skills/templates/SkillTemplates.h"

namespace {

/// The life of a bullet whose recipe gives none.
constexpr float kDefaultDuration = 5;

}  // namespace

// Members are built in the order the header declares them. The delay and the speed are read from
// `recipe`, so they must stay declared above `mCommonBulletConfig`, which empties it; the orbit
// fields read the stored copy and must stay below it. `skill` must not be null, since BelongSkill
// reads through it unchecked.
BattleBulletObjectData::BattleBulletObjectData(CommonBulletConfig recipe,
                                               std::shared_ptr<const SkillConfig_Common> skill, float moveDir)
    : BattleBaseObjectData(BattleBaseObjectType::BULLET),
      mAppearDelayTimer(std::max(recipe.mDelayTime, 0.f)),
      mMoveSpeed(recipe.mStartSpeed),
      mMoveDir(moveDir),
      mCommonBulletConfig(std::move(recipe)),
      mSkillConfig_Common(std::move(skill)),
      mCurSurroundDir(mCommonBulletConfig.mSurroundStartDir),
      mCurSurroundRange(mCommonBulletConfig.mSurroundRange),
      mCurChangeRangeSpeed(mCommonBulletConfig.mChangeRangeSpeed),
      mCurSelfSurroundDir(mCommonBulletConfig.mSelfSurroundStartDir) {
  mBattleObjectHierarchyType = mCommonBulletConfig.mBattleObjectHierarchyType;
}

void BattleBulletObjectData::OnRemoved() {
  mCreater = nullptr;
  mTargetEnemy = nullptr;
}

const std::string& BattleBulletObjectData::BelongSkill() const { return mSkillConfig_Common->Name; }

void BattleBulletObjectData::BattleUpdate(float dt) {
  const CommonBulletConfig& recipe = mCommonBulletConfig;
  // The dash may have cut it earlier in this frame.
  if (!mIsActive || !PassAppearDelay(mAppearDelayTimer, dt)) return;
  // UpdateAI reads through `mCreater` unchecked in these two modes, so a bullet without one has to
  // stop here.
  if (!mCreater && (recipe.mIsSurroundMode || recipe.mIsDestroyWithCreater)) {
    Log::Error("skill \"{}\": a bullet depends on a creator that it was not given", BelongSkill());
    End();
    return;
  }
  if (!std::exchange(mIsAlreadyFirstInit, true)) CreateTriggerBullets(TriggerBulletsType::Immediately);
  UpdateAI(dt);
  UpdateDamage(dt);
  if (recipe.mTriggerBulletsType == TriggerBulletsType::Interval &&
      PassPeriod(mCurTriggerBulletsIntervalTime, recipe.mTriggerBulletsIntervalTime, dt)) {
    CreateTriggerBullets(TriggerBulletsType::Interval);
  }
  mBattleBulletTimer += dt;
  if (mBattleBulletTimer >= (recipe.mDurationTime == 0 ? kDefaultDuration : recipe.mDurationTime)) End();
}

// Subtracting the period instead of zeroing the clock keeps the remainder: at period 0.5, a clock
// of 0.48 and a step of 0.03 come due and leave 0.01. A backlog from a long step is paid one
// period per call, and the test of `dt` keeps it from being paid in a pause.
bool BattleBulletObjectData::PassPeriod(float& clock, float period, float dt) {
  clock += dt;
  if (clock < period || dt == 0) return false;
  clock -= period;
  return true;
}

void BattleBulletObjectData::UpdateAI(float dt) {
  const CommonBulletConfig& recipe = mCommonBulletConfig;
  if (mIsStatic) {
    // A step of 0 holds the orbit angle but still places the bullet around its creator, which may
    // have moved.
    if (recipe.mIsSurroundMode) UpdateSurround(0);
    return;
  }
  // The bullet waits in place and keeps turning to the hero; the last direction found here is the
  // one that a straight flight then takes.
  if (recipe.mIsDelayAim && mBattleBulletTimer < recipe.mDelayAimTimer) {
    mMoveDir = DirectionTo(Pos(), BattleManager::Instance->mPlayerData->Pos());
    return;
  }
  if (recipe.mIsDestroyWithCreater && !mCreater->mIsActive) End();

  if (recipe.mIsAppointTargetEnemy) {
    UpdateHoming(dt);
  } else if (recipe.mIsMoveToTargetPos) {
    FlyTo(recipe.mTargetPos, dt);
  } else if (recipe.mIsSurroundMode) {
    UpdateSurround(dt);
  } else {
    UpdateStraight(dt);
  }
}

void BattleBulletObjectData::UpdateHoming(float dt) {
  if (!mTargetEnemy) {
    End();
    return;
  }
  mMoveDir = DirectionTo(Pos(), mTargetEnemy->BodyPos());
  FlyTo(mTargetEnemy->BodyPos(), dt);
}

void BattleBulletObjectData::FlyTo(Vec2 point, float dt) {
  const float step = mMoveSpeed * dt;
  // Testing against the whole step prevents overshooting: at speed 600 and a `dt` of 0.02 the step
  // is 12, so a bullet 10 away lands on the point and ends.
  if (PlanarDistance(Pos(), point) > step) {
    ChangePosWithOutZ(Normalized(point - Pos()) * step);
    return;
  }
  SetPosWithOutZ(point);
  if (mCommonBulletConfig.mBulletDamageType == BulletDamageType::Delay) MakeDelayedHit();
  End();
}

void BattleBulletObjectData::UpdateStraight(float dt) {
  const CommonBulletConfig& recipe = mCommonBulletConfig;
  // The braking is a fixed amount per step and does not use `dt`, so a paused step has to be kept
  // out. Below 0 the bullet flies back: a speed of 4 losing 1 a step turns negative on the fifth.
  if (recipe.mIsBoomerangMode && dt > 0) {
    mMoveSpeed -= recipe.mBoomerangSpeed;
    mSelfRotationDir = WrapDegrees(mSelfRotationDir + recipe.mBoomerangSelfRotation * dt);
  }
  if (recipe.mIsHaveAcceleration) mCurAcceleration += Vec2(recipe.mAccelerationX, recipe.mAccelerationY) * dt;
  ChangePosWithOutZ((UnitVector(mMoveDir) * mMoveSpeed + mCurAcceleration) * dt);
}

void BattleBulletObjectData::UpdateSurround(float dt) {
  const CommonBulletConfig& recipe = mCommonBulletConfig;
  mCurSurroundDir = WrapDegrees(mCurSurroundDir + recipe.mSurroundSpeedDir * dt);
  // The stored angle is half a turn from where the bullet stands: 30 puts it at 210 as seen from
  // the creator.
  const float angle = WrapDegrees(mCurSurroundDir + kHalfTurn);
  if (recipe.mIsSurroundSelfRotation) {
    mSelfRotationDir = WrapDegrees(mSelfRotationDir + recipe.mSurroundSelfRotation * dt);
  }
  if (recipe.mIsChangeRotationBySpeedDir) {
    mSelfRotationDir = angle + (recipe.mChangeRangeSpeed > 0 ? kQuarterTurn : -kQuarterTurn);
  }
  if (recipe.mIsChangeRange) UpdateSurroundRange(dt);

  Vec2 point = mCreater->Pos() + UnitVector(angle) * mCurSurroundRange;
  if (recipe.mIsSelfSurround) {
    mCurSelfSurroundDir = WrapDegrees(mCurSelfSurroundDir + recipe.mSelfSurroundSpeedDir * dt);
    const float innerAngle = WrapDegrees(mCurSelfSurroundDir + kHalfTurn);
    mSelfRotationDir = innerAngle - kQuarterTurn;
    point += UnitVector(innerAngle) * recipe.mSelfSurroundRange;
  }
  SetPosWithOutZ(point);
}

void BattleBulletObjectData::UpdateSurroundRange(float dt) {
  const Vy::Combat::Range& limit = mCommonBulletConfig.mChangeRangeLimit;
  mCurSurroundRange += mCurChangeRangeSpeed * dt;
  // A limit of 0 means none on that side. The sign is set through abs, not flipped, so a range
  // still at its limit on the next step cannot be sent the wrong way. With an end of 150, a range
  // of 148 growing at 40 for 0.1 reaches 152, is held at 150 and then shrinks.
  if (limit.Start != 0 && mCurSurroundRange <= limit.Start) {
    mCurSurroundRange = limit.Start;
    mCurChangeRangeSpeed = std::abs(mCurChangeRangeSpeed);
  }
  if (limit.End != 0 && mCurSurroundRange >= limit.End) {
    mCurSurroundRange = limit.End;
    mCurChangeRangeSpeed = -std::abs(mCurChangeRangeSpeed);
  }
}

void BattleBulletObjectData::AimAtNearestEnemy(Vec2 offset, float turn) {
  const auto enemy = BattleManager::Instance->GetOneNearestEnemyByPos(Pos(), BattleObjectCampType::ENEMY);
  if (!enemy) return;
  // The direction is taken before the move below; measured from the new position it would depend
  // on `offset` alone.
  mMoveDir = DirectionTo(Pos(), enemy->Pos()) + turn;
  if (mCommonBulletConfig.mIsStartPosByAimTarget) SetPosWithOutZ(enemy->Pos() + offset);
}

float BattleBulletObjectData::LookAngle() const {
  const CommonBulletConfig& recipe = mCommonBulletConfig;
  if (recipe.mIsBoomerangMode || recipe.mIsSurroundSelfRotation || recipe.mIsChangeRotationBySpeedDir ||
      recipe.mIsSelfSurround) {
    return mSelfRotationDir;
  }
  return recipe.mIsResRotate || recipe.mIsChainMode ? mMoveDir : 0;
}
