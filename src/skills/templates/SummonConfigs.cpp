/*
 * Ties text keys to the members of the summon settings through `Schema`. A derived type names its
 * parent with `Base` and then adds just its own entries, so a turret is described in four steps:
 * `StartOffsetConfig`, `SummonPlacingConfig`, `CompanionConfig`, `TurretConfig`. The keys are
 * spelled exactly like the members, and data written under a key depends on that string staying
 * the same when a member is renamed. No values are computed or checked here.
 */
#include "skills/templates/SummonConfigs.h"

void SummonPlacingConfig::Describe(Schema<SummonPlacingConfig>& s) {
  s.Base<StartOffsetConfig>();
  s.Field("mDelayTime", &SummonPlacingConfig::mDelayTime);
  s.Field("mScale", &SummonPlacingConfig::mScale);
  s.Field("mIsAroundOwner", &SummonPlacingConfig::mIsAroundOwner);
}

void CommonSummonConfig::Describe(Schema<CommonSummonConfig>& s) {
  s.Base<SummonPlacingConfig>();
  s.Field("mEnemyId", &CommonSummonConfig::mEnemyId);
}

// Damage rate and shoot speed are three entries apiece: a start value, a by-level part and a
// formula type. By default the by-level part is 0 and the formula is `None`.
void CompanionConfig::Describe(Schema<CompanionConfig>& s) {
  s.Base<SummonPlacingConfig>();
  s.Field("mDamageRate", &CompanionConfig::mDamageRate);
  s.Field("mDamageRateByLevel", &CompanionConfig::mDamageRateByLevel);
  s.Field("mDamageRateFormulaType", &CompanionConfig::mDamageRateFormulaType);
  s.Field("mDurationTime", &CompanionConfig::mDurationTime);
  s.Field("mShootSpeed", &CompanionConfig::mShootSpeed);
  s.Field("mShootSpeedByLevel", &CompanionConfig::mShootSpeedByLevel);
  s.Field("mShootSpeedFormulaType", &CompanionConfig::mShootSpeedFormulaType);
  s.Field("mBullets", &CompanionConfig::mBullets);
}

void SpiritConfig::Describe(Schema<SpiritConfig>& s) {
  s.Base<CompanionConfig>();
  s.Optional("mSpiritRes", &SpiritConfig::mSpiritRes);
  s.Field("mMoveSpeed", &SpiritConfig::mMoveSpeed);
  s.Field("mFollowRange", &SpiritConfig::mFollowRange);
  s.Field("mFollowPosX", &SpiritConfig::mFollowPosX);
  s.Field("mFollowPosY", &SpiritConfig::mFollowPosY);
  s.Field("mSpiritScale", &SpiritConfig::mSpiritScale);
  s.Field("mSpiritScaleByLevel", &SpiritConfig::mSpiritScaleByLevel);
  s.Field("mSpiritScaleFormulaType", &SpiritConfig::mSpiritScaleFormulaType);
}

void TurretConfig::Describe(Schema<TurretConfig>& s) {
  s.Base<CompanionConfig>();
  // Both node references go through `Optional`, unlike the plain values, which have defaults in
  // the header.
  s.Optional("mTurretFoundationRes", &TurretConfig::mTurretFoundationRes);
  s.Optional("mTurretGunRes", &TurretConfig::mTurretGunRes);
  s.Field("mIsFixedGunDir", &TurretConfig::mIsFixedGunDir);
  s.Field("mRotateSpeed", &TurretConfig::mRotateSpeed);
  s.Field("mGunStartDir", &TurretConfig::mGunStartDir);
  s.Field("mTurretScale", &TurretConfig::mTurretScale);
  s.Field("mTurretScaleByLevel", &TurretConfig::mTurretScaleByLevel);
  s.Field("mTurretScaleFormulaType", &TurretConfig::mTurretScaleFormulaType);
  // Drifting takes two settings: `mIsCanMove` is false by default and `mMoveSpeed` is 0, so the
  // flag alone leaves the speed at 0.
  s.Field("mIsCanMove", &TurretConfig::mIsCanMove);
  s.Field("mMoveSpeed", &TurretConfig::mMoveSpeed);
  s.Field("mMoveDir", &TurretConfig::mMoveDir);
}

void ElementConfig::Describe(Schema<ElementConfig>& s) {
  s.Field("mElementId", &ElementConfig::mElementId);
  s.Field("mElementWeight", &ElementConfig::mElementWeight);
}
