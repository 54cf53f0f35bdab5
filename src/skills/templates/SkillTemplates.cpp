/*
 * Describes the fields of the battle skill templates and checks that each template can do its
 * work. The Describe functions follow the inheritance: each names its direct base, then adds its
 * own fields, so a field belongs in the Describe of the struct that declares it. The FindFault
 * overrides return the first problem as words, or an empty string. SkillDataObject calls them
 * before a skill reaches a battle, so executions can rely on what is checked here. The summoning
 * kinds run their own checks first and finish with the shared timing check.
 */
#include "skills/templates/SkillTemplates.h"

#include <algorithm>

namespace {

// Shared by the bullet, spirit and turret checks, so the same fault reads the same in the log.
constexpr char kLooklessBullet[] = "a bullet has no look";

/// Follow-ups have no default look to fall back on.
bool HaveLooks(std::span<const CommonBulletConfig> recipes, bool hasDefault = false) {
  // An empty list passes, since all_of is true for it; that also ends the recursion at bullets
  // without follow-ups.
  return std::ranges::all_of(recipes, [&](const CommonBulletConfig& recipe) {
    // The inner call leaves hasDefault at false. With a default look, a recipe without mBulletRes
    // passes at the top level, but the same recipe inside another's mBullets fails.
    return (hasDefault || recipe.mBulletRes) && HaveLooks(recipe.mBullets);
  });
}

}  // namespace

void PhasedSkillConfig::Describe(Schema<PhasedSkillConfig>& s) {
  s.Base<SkillConfigBase>();
  s.Field("mBehindShakeTime", &PhasedSkillConfig::mBehindShakeTime);
  s.Field("mAfterShakeTime", &PhasedSkillConfig::mAfterShakeTime);
}

void ActedSkillConfig::Describe(Schema<ActedSkillConfig>& s) {
  s.Base<PhasedSkillConfig>();
  s.Field("mActionName", &ActedSkillConfig::mActionName);
  s.Field("mNeedTime", &ActedSkillConfig::mNeedTime);
  s.Field("mIsTalk", &ActedSkillConfig::mIsTalk);
  s.Field("mTalkDelayTime", &ActedSkillConfig::mTalkDelayTime);
  s.Field("mTalkString", &ActedSkillConfig::mTalkString);
}

// The chain of bases from here is ActedSkillConfig, PhasedSkillConfig, SkillConfigBase, so the
// action, timing and name fields are described there and not repeated.
void SkillConfig_Common::Describe(Schema<SkillConfig_Common>& s) {
  s.Base<ActedSkillConfig>();
  s.Field("mDefaultDamageRate", &SkillConfig_Common::mDefaultDamageRate);
  s.Field("mDefaultDamageRateByLevel", &SkillConfig_Common::mDefaultDamageRateByLevel);
  s.Field("mDefaultDamageRateFormulaType", &SkillConfig_Common::mDefaultDamageRateFormulaType);
  s.Field("mScaleByLevel", &SkillConfig_Common::mScaleByLevel);
  s.Field("mScaleFormulaType", &SkillConfig_Common::mScaleFormulaType);
  s.Field("mSurroundSpeedByLevel", &SkillConfig_Common::mSurroundSpeedByLevel);
  s.Field("mSurroundSpeedFormulaType", &SkillConfig_Common::mSurroundSpeedFormulaType);
  s.Field("mSurroundNumByLevel", &SkillConfig_Common::mSurroundNumByLevel);
  s.Field("mSurroundNumFormulaType", &SkillConfig_Common::mSurroundNumFormulaType);
  s.Optional("mDefaultBulletRes", &SkillConfig_Common::mDefaultBulletRes);
  s.Field("mDefaultBulletScale", &SkillConfig_Common::mDefaultBulletScale);
  // FindFault does not ask for this look or for mOtherRes; of the default looks it considers the
  // bullet's alone.
  s.Optional("mDefaultBoomRes", &SkillConfig_Common::mDefaultBoomRes);
  s.Field("mDefaultBoomScale", &SkillConfig_Common::mDefaultBoomScale);
  s.Field("mDefaultBoomAngleByBullet", &SkillConfig_Common::mDefaultBoomAngleByBullet);
  s.Field("mIsStartWithCreater", &SkillConfig_Common::mIsStartWithCreater);
  s.Field("mIsBulletPosWithEnemy", &SkillConfig_Common::mIsBulletPosWithEnemy);
  s.Field("mDefaultBulletStartPos", &SkillConfig_Common::mDefaultBulletStartPos);
  s.Field("mIsBulletMoveDirWithCreater", &SkillConfig_Common::mIsBulletMoveDirWithCreater);
  s.Field("mDefaultBulletMoveDir", &SkillConfig_Common::mDefaultBulletMoveDir);
  s.Field("mIsBulletMoveTargetPosWithCreater", &SkillConfig_Common::mIsBulletMoveTargetPosWithCreater);
  s.Field("mIsChangeAnim", &SkillConfig_Common::mIsChangeAnim);
  s.Field("mIsOtherRes", &SkillConfig_Common::mIsOtherRes);
  s.Optional("mOtherRes", &SkillConfig_Common::mOtherRes);
  s.Field("mOtherResTime", &SkillConfig_Common::mOtherResTime);
  s.Field("mOtherResScale", &SkillConfig_Common::mOtherResScale);
  // Each recipe can hold recipes of its own, which is why HaveLooks is recursive.
  s.Field("mBullets", &SkillConfig_Common::mBullets);
  s.Field("mIsShowOtherLevelValue", &SkillConfig_Common::mIsShowOtherLevelValue);
  s.Field("mDamageRange", &SkillConfig_Common::mDamageRange);
  s.Field("mDefaultBulletDamageType", &SkillConfig_Common::mDefaultBulletDamageType);
}

void SkillConfig_NormalAttack::Describe(Schema<SkillConfig_NormalAttack>& s) {
  s.Base<ActedSkillConfig>();
  s.Field("mDamageCheckTime", &SkillConfig_NormalAttack::mDamageCheckTime);
  s.Field("mDamageRange", &SkillConfig_NormalAttack::mDamageRange);
  s.Field("mStartMoveTime", &SkillConfig_NormalAttack::mStartMoveTime);
  s.Field("mMoveSpeed", &SkillConfig_NormalAttack::mMoveSpeed);
  s.Field("mIsTrackPlayer", &SkillConfig_NormalAttack::mIsTrackPlayer);
  s.Field("mIsMoveDirWithCreater", &SkillConfig_NormalAttack::mIsMoveDirWithCreater);
  s.Field("mMoveDir", &SkillConfig_NormalAttack::mMoveDir);
  s.Field("mIsNeedActionOver", &SkillConfig_NormalAttack::mIsNeedActionOver);
  s.Field("mOverActionName", &SkillConfig_NormalAttack::mOverActionName);
  s.Field("mDefaultDamageRate", &SkillConfig_NormalAttack::mDefaultDamageRate);
  s.Optional("mDefaultHitRes", &SkillConfig_NormalAttack::mDefaultHitRes);
}

void SkillConfig_ElementMastery::Describe(Schema<SkillConfig_ElementMastery>& s) {
  s.Base<PhasedSkillConfig>();
  s.Field("mCreateMinRange", &SkillConfig_ElementMastery::mCreateMinRange);
  s.Field("mCreateMaxRange", &SkillConfig_ElementMastery::mCreateMaxRange);
  s.Field("mCanCreateItemList", &SkillConfig_ElementMastery::mCanCreateItemList);
  s.Field("mMaxExistNum", &SkillConfig_ElementMastery::mMaxExistNum);
}

void SummoningSkillConfig::Describe(Schema<SummoningSkillConfig>& s) {
  s.Base<ActedSkillConfig>();
  s.Field("mSummonDelayTime", &SummoningSkillConfig::mSummonDelayTime);
}

void SkillConfig_CommonSummon::Describe(Schema<SkillConfig_CommonSummon>& s) {
  s.Base<SummoningSkillConfig>();
  s.Field("mIsRandomSummonMode", &SkillConfig_CommonSummon::mIsRandomSummonMode);
  s.Field("mRandomSummonRange", &SkillConfig_CommonSummon::mRandomSummonRange);
  s.Field("mRandomSummonNum", &SkillConfig_CommonSummon::mRandomSummonNum);
  s.Field("mSummons", &SkillConfig_CommonSummon::mSummons);
}

// SkillConfig_SpiritSystem declares no Describe, so its name finds this one; it adds no fields and
// differs in its label. SkillConfig_Turretn and SkillConfig_TurretSystem are paired in the same
// way.
void SkillConfig_Spirit::Describe(Schema<SkillConfig_Spirit>& s) {
  s.Base<SummoningSkillConfig>();
  s.Field("mDefaultDamageRate", &SkillConfig_Spirit::mDefaultDamageRate);
  s.Field("mSpirits", &SkillConfig_Spirit::mSpirits);
}

void SkillConfig_Turretn::Describe(Schema<SkillConfig_Turretn>& s) {
  s.Base<SummoningSkillConfig>();
  s.Field("mDefaultDamageRate", &SkillConfig_Turretn::mDefaultDamageRate);
  s.Field("mTurrets", &SkillConfig_Turretn::mTurrets);
}

SkillConfig_Common::SkillConfig_Common(std::string label) : ActedSkillConfig(std::move(label)) {
  // Set in the body because the member belongs to a base, which an initialiser list cannot reach.
  // It is a default that an asset can replace.
  mActionName = "Attack";
}

// Turns on mIsTalk, which is off in ActedSkillConfig, for all summoning templates.
SummoningSkillConfig::SummoningSkillConfig(std::string label) : ActedSkillConfig(std::move(label)) { mIsTalk = true; }

// Goes through the virtual FiredRecipes, not mBullets, so a derived skill that fires other recipes
// has those checked without overriding this. A skill with no recipes at all passes.
std::string SkillConfig_Common::FindFault() const {
  return HaveLooks(FiredRecipes(), mDefaultBulletRes != nullptr) ? "" : kLooklessBullet;
}

std::string SkillConfig_NormalAttack::FindFault() const {
  // Equal times pass: with mNeedTime 0.5, a check time of 0.5 is accepted and 0.6 is a fault. The
  // defaults, both 0, pass too.
  return mDamageCheckTime > mNeedTime ? "its act ends before it strikes" : "";
}

std::string SkillConfig_ElementMastery::FindFault() const {
  // An element of weight 0 or less does not count as one that can be drawn.
  const auto canBeDrawn = [](const ElementConfig& element) { return element.mElementWeight > 0; };
  // One usable element is enough: weights 0, 0 and 3 pass. An empty list is a fault, because
  // any_of is false for it.
  return std::ranges::any_of(mCanCreateItemList, canBeDrawn) ? "" : "it has no element to drop";
}

std::string SummoningSkillConfig::FindFault() const {
  // The same rule as for a strike: summoning at the very end of the act is allowed, later is not.
  // The derived templates call this explicitly, and a new one that overrides FindFault must do so
  // as well.
  return mSummonDelayTime > mNeedTime ? "its act ends before it summons" : "";
}

std::string SkillConfig_CommonSummon::FindFault() const {
  // The random mode takes its kind from the first entry, so the list must not be empty in either
  // mode.
  return mSummons.empty() ? "it has nobody to summon" : SummoningSkillConfig::FindFault();
}

// Stops at the first spirit with a fault. An empty mSpirits skips the loop and is judged by its
// timing alone.
std::string SkillConfig_Spirit::FindFault() const {
  for (const SpiritConfig& spirit : mSpirits) {
    if (!spirit.mSpiritRes) return "a spirit has no look";
    // No default is passed, since this template has no look to offer: each bullet of a spirit
    // needs its own.
    if (!HaveLooks(spirit.mBullets)) return kLooklessBullet;
  }
  return SummoningSkillConfig::FindFault();
}

std::string SkillConfig_Turretn::FindFault() const {
  for (const TurretConfig& turret : mTurrets) {
    // Both parts are needed, so a turret with a gun but no base is a fault, and so is the reverse.
    if (!turret.mTurretFoundationRes || !turret.mTurretGunRes) return "a turret lacks its base or its gun";
    if (!HaveLooks(turret.mBullets)) return kLooklessBullet;
  }
  // Reached when all turrets have passed, so a late summon is reported after any missing look has
  // been put right.
  return SummoningSkillConfig::FindFault();
}
