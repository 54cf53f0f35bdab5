/*
 * Runs the spirits and turrets that fight for an owner. `UpdateAI` handles what both share, the
 * lifetime and the volley timer, and then hands the step to `Act`, where a spirit fires and
 * follows while a turret fires, aims and may drift. Each shot goes through `Fire`, which reads the
 * owner's bonuses and hit numbers at that moment, so changes to the owner show in the next volley.
 * The owner and the lifetime must be set before the first update, or the companion ends without
 * acting.
 */
#include "battle/objects/Companions.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleBulletObjectData.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattleUnitObjectData.h"
#include "battle/objects/Spawning.h"
#include "battle/views/BattleEffectObjectUnit.h"

namespace {

constexpr float kSpiritRingRadius = 1.2f;
/// A turret fires once its gun is no more than this many degrees short of its aim.
constexpr float kAimTolerance = 3;

}  // namespace

// A bonus is a fraction on top of 1: 0.5 gives 1.5, and without an owner the factor is 1.
float BattleCompanionData::Factor(AttributeType bonus) const { return 1 + (mCreater ? mCreater->Attribute(bonus) : 0); }

float BattleCompanionData::GetShootSpeed(float base) const {
  const float factor = Factor(mBonuses.attackSpeed);
  // The result is an interval, so a higher factor shortens it: 2 seconds at factor 2 become 1. A
  // factor of 0 or less would give no usable interval, and the base is kept.
  return factor > 0 ? base / factor : base;
}

void BattleCompanionData::UpdateAI(float dt) {
  if (mIsStatic || dt == 0) return;
  if (mNeedDisappear || !mCreater) {
    End();
    return;
  }
  mCanExistTime = std::max(0.f, mCanExistTime - dt);
  // Running out takes two steps: this one sets the flag and skips `Act`, and the next one with
  // time passing calls `End`.
  mNeedDisappear = mCanExistTime == 0;
  if (mNeedDisappear) return;
  mAttackTimer -= dt;
  Act(dt);
}

BattleBulletObjectData& BattleCompanionData::Fire(CommonBulletConfig recipe, float scale, float damageRate,
                                                  std::optional<float> direction) {
  // Enlarges the copy taken by value, so the configuration does not grow from volley to volley. It
  // precedes the launch data, which reads the recipe's offset.
  recipe.Enlarge(GetScale(scale));
  BulletLaunch launch{.position = Pos() + recipe.Offset(),
                      .direction = direction.value_or(0),
                      .camp = mCreater->mCampType,
                      .creater = mCreater,
                      .hurt = mCreater->GetBattleHurtData(GetDamageRate(damageRate), {.attackType = mAttackType})};
  return LaunchBullet(std::move(recipe), PlainBulletTemplate(mBelongSkill, direction.has_value()), std::move(launch));
}

BattleEffectSpiritData::BattleEffectSpiritData()
    : BattleCompanionData({AttributeType::SpiritSystemAttackSpeed, AttributeType::SpiritSystemScale,
                           AttributeType::SpiritSystemDamage}) {}

void BattleEffectSpiritData::Act(float dt) {
  // Fires before moving, so the bullets leave from where the spirit stood at the start of the
  // step.
  if (mAttackTimer <= 0) FireVolley();
  Follow(dt);
}

void BattleEffectSpiritData::FireVolley() {
  // Adds to the timer instead of setting it, so lateness carries over: -0.1 with an interval of 1
  // gives 0.9.
  mAttackTimer += GetShootSpeed(mSpiritConfig.mShootSpeed);
  for (const CommonBulletConfig& recipe : mSpiritConfig.mBullets) {
    BattleBulletObjectData& bullet = Fire(recipe, mSpiritConfig.mSpiritScale, mSpiritConfig.mDamageRate, std::nullopt);
    if (recipe.mIsAutoAimTarget) bullet.AimAtNearestEnemy(recipe.Offset(), recipe.mStartDir);
  }
}

void BattleEffectSpiritData::Follow(float dt) {
  Vec2 offset = GetTargetMovePos();
  // The ring place is meant for an owner facing left; for every other direction it is mirrored.
  if (mCreater->mCurDirection != BattleObjectDirectionType::LEFT) offset.x = -offset.x;
  const Vec2 place = mCreater->Pos() + offset;
  // Close enough to its place, the spirit stands still and takes over the owner's facing, so small
  // moves of the owner do not make it twitch.
  if (PlanarDistance(Pos(), place) <= mSpiritConfig.mFollowRange) {
    mCurDirection = mCreater->mCurDirection;
    return;
  }
  const float angle = DirectionTo(Pos(), place);
  ChangeDirectionByAngle(angle);
  ChangePosWithOutZ(UnitVector(angle) * (mSpiritConfig.mMoveSpeed * dt));
}

Vec2 BattleEffectSpiritData::GetTargetMovePos() const {
  const int spirits = mCreater ? mCreater->mAlreadyHaveSpiritNum : 0;
  const int spacing = WholeDegreesApart(spirits);
  // Place 1 lies at the half turn and each further one a spacing beyond it. The owner's count is
  // read anew each time, so the places shift when it changes.
  return UnitVector(spacing * (mSpiritPosId - 1) + kHalfTurn) * kSpiritRingRadius;
}

BattleEffectTurretData::BattleEffectTurretData()
    : BattleCompanionData({AttributeType::TurretSystemAttackSpeed, AttributeType::TurretSystemScale,
                           AttributeType::TurretSystemDamage}) {}

void BattleEffectTurretData::OnRemoved() {
  BattleCompanionData::OnRemoved();
  // The target is a shared pointer, which would otherwise keep that enemy's model alive.
  curTargetEnemy = nullptr;
}

void BattleEffectTurretData::Act(float dt) {
  // Judges by the target and directions left from the previous step, since `Aim` runs only
  // afterwards.
  if (mAttackTimer <= 0 && curTargetEnemy && mTarTurretGunDir - mCurTurretGunDir <= kAimTolerance) FireVolley();
  if (!mTurretConfig.mIsFixedGunDir) Aim(dt);
  if (mTurretConfig.mIsCanMove) ChangePosWithOutZ(UnitVector(mTurretConfig.mMoveDir) * (mTurretConfig.mMoveSpeed * dt));
}

void BattleEffectTurretData::FireVolley() {
  if (auto* view = dynamic_cast<BattleEffectTurretUnit*>(mBattleBaseObjectUnit)) view->StartShootAnim();
  mAttackTimer += GetShootSpeed(mTurretConfig.mShootSpeed);
  for (CommonBulletConfig recipe : mTurretConfig.mBullets) {
    // Sets the target position on the loop's copy, leaving the configuration as it was.
    recipe.mTargetPos = curTargetEnemy->Pos();
    Fire(std::move(recipe), mTurretConfig.mTurretScale, mTurretConfig.mDamageRate, mCurTurretGunDir);
  }
}

void BattleEffectTurretData::Aim(float dt) {
  // A target is kept while it is active, even if another enemy comes nearer. When no replacement
  // is found the old one stays, and the gun keeps pointing at its last place.
  if (!curTargetEnemy || !curTargetEnemy->mIsActive) {
    const auto nearest = BattleManager::Instance->GetOneNearestEnemyByPos(Pos(), BattleObjectCampType::ENEMY);
    if (nearest) curTargetEnemy = nearest;
  }
  if (curTargetEnemy) mTarTurretGunDir = DirectionTo(Pos(), curTargetEnemy->Pos());
  mCurTurretGunDir = MoveTowards(mCurTurretGunDir, mTarTurretGunDir, mTurretConfig.mRotateSpeed * dt);
}
