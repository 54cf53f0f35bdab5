// The side of a view that only living fighters have: animation, marks on the body, bars and speech.

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "battle/views/BattleUnitConfig.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Trail.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Text.h"
#include "model/state/UserModel.h"
#include "skills/build/RunBuild.h"
#include "ui/skins/SkeletonSkinControllers.h"

namespace {

constexpr float kTalkFadeTime = 0.3f;
/// From the bubble's opening to the start of its closing.
constexpr float kTalkTime = 2.3f;

constexpr char kDarkBladesSkin[] = "zhuangbei_wuqi_shuang_6";

// Both are needed: the treasure alone does not change the look of a hero with another type of
// weapon.
bool WieldsDarkBlades(const BattlePlayerObjectData& hero) {
  return hero.GetWeaponType() == WeaponType::Knife &&
         std::ranges::count(hero.mBattleTreasureDataList, kDarkBladesId, &BattleTreasureData::mTreasureId) > 0;
}

void CloseBubble(BattleUnitConfig& config) {
  // Kill comes first, or a sequence still running from an earlier Talk would go on changing the
  // scale and opacity set below. It finds the sequence by the config's address, the same key that
  // Talk uses.
  Tweens::Kill(&config);
  config.mTalkObject->SetActive(false);
  config.mTalkObject->SetScale(0);
  config.mTalkAlphaGroup->alpha = 0;
}

}  // namespace

void BattleBaseObjectUnit::BindFighter() {
  BattleManager::Instance->mEnemyGrid.Invalidate();
  mRenderer = mObj->GetComponentInChildren<Skeleton>();
  mAnimator = mRenderer ? mRenderer->GetComponent<Animator>() : nullptr;
  mBattleUnitConfig = mObj->GetComponent<BattleUnitConfig>();
  if (mRenderer) {
    // UpdateHitFlyAnim leaves the body at whatever angle its spin had reached.
    mRenderer->GetNode()->SetAngle(0);
    mBodyEffects.Init(mRenderer->material);
  }
  // Without a config there are no bars or bubble to set up, and mBodyCenterPos keeps its value.
  if (!mBattleUnitConfig) return;
  mHpBar.Init(*mFighter, *mBattleUnitConfig);
  CloseBubble(*mBattleUnitConfig);
  mFighter->mBodyCenterPos = mBattleUnitConfig->mBodyCenterPos;
}

void BattleBaseObjectUnit::DressHero() {
  if (!mBattleUnitConfig || !mBattleUnitConfig->mSkeletonSkinAnimatorController) return;
  SkeletonSkinAnimatorController& skins = *mBattleUnitConfig->mSkeletonSkinAnimatorController;
  const BattlePlayerObjectData& hero = *BattleManager::Instance->mPlayerData;
  // The dark blades' skin goes before the weapon in the equipment slot. Failing that, an empty
  // slot passes 0 as the equipment's UID.
  if (WieldsDarkBlades(hero)) return skins.InitEquipSkin(kDarkBladesSkin);
  const auto weaponSlot = UserModel::Instance->mEquipmentSlotInfos.Get(EquipmentType::Weapon);
  skins.InitEquipSkin(hero.mBattleRoleInfo->roleID, weaponSlot ? weaponSlot->equipmentUID : 0);
}

void BattleBaseObjectUnit::SetMoveStatus(bool on) {
  if (mAnimator) mAnimator->SetBool("Moving", on);
  if (mBattleUnitConfig && mBattleUnitConfig->mEffectAnimator)
    mBattleUnitConfig->mEffectAnimator->SetBool("Moving", on);
}

// Sends the trigger to both animators, so that the effect one stays in step with the body. Either
// may be absent.
void BattleBaseObjectUnit::SetCommonTrigger(const std::string& name) {
  if (mAnimator) mAnimator->SetTrigger(name);
  if (mBattleUnitConfig && mBattleUnitConfig->mEffectAnimator) mBattleUnitConfig->mEffectAnimator->SetTrigger(name);
}

void BattleBaseObjectUnit::ChangeShape() {
  // A hidden fighter keeps the scale that it has.
  if (!mFighter->mIsHide) mObj->SetScale(mFighter->Attribute(AttributeType::Shape));
}

void BattleBaseObjectUnit::StartHurtAnim() {
  if (mRenderer) mBodyEffects.StartHurtAnim(mRenderer->material);
  // The flash above shows in any state, but the animation plays only for an idle fighter with no
  // action under way, so a hit does not cut into an attack, a death or a flight.
  if (mFighter->mCurBattleUnitState == BattleUnitState::IDLE && !mFighter->IsHaveExecuteAction())
    SetCommonTrigger("Hurt");
}

void BattleBaseObjectUnit::StartAttackWarningAnim(float duration) {
  // On the hero it would overwrite the outline thickness that StartInfiniteMpAnim sets. No
  // renderer is needed here, as the material is first written in UpdateGauges.
  if (!mFighter->mIsPlayer) mBodyEffects.StartAttackWarningAnim(duration);
}

void BattleBaseObjectUnit::StartInfiniteMpAnim() {
  if (mRenderer) mBodyEffects.StartInfiniteMpAnim(mRenderer->material);
}

void BattleBaseObjectUnit::EndInfiniteMpAnim() {
  if (mRenderer) mBodyEffects.EndInfiniteMpAnim(mRenderer->material);
}

void BattleBaseObjectUnit::EmitDashTrail(bool on) {
  if (mBattleUnitConfig && mBattleUnitConfig->mDashTrail) mBattleUnitConfig->mDashTrail->emitting = on;
}

// Replaces whatever the fighter was saying. With a waitTime of 0.5 the bubble opens from 0.5 to
// 0.8 seconds, starts to close at 2.8 and is switched off at 3.1.
void BattleBaseObjectUnit::Talk(const std::string& text, float waitTime) {
  BattleUnitConfig* config = mBattleUnitConfig;
  if (!config) return;
  CloseBubble(*config);
  config->mTextTalk->text = text;
  // Active at once but still unseen, since CloseBubble has left its scale and opacity at 0 until
  // waitTime is over.
  config->mTalkObject->SetActive(true);
  Tweens::Sequence(config)
      .Insert(waitTime, Tweens::Scale(config->mTalkObject, 1, kTalkFadeTime))
      .Insert(waitTime, Tweens::Fade(config->mTalkAlphaGroup, 1, kTalkFadeTime))
      .Insert(waitTime + kTalkTime, Tweens::Scale(config->mTalkObject, 0, kTalkFadeTime))
      .Insert(waitTime + kTalkTime, Tweens::Fade(config->mTalkAlphaGroup, 0, kTalkFadeTime))
      .OnComplete([config] { config->mTalkObject->SetActive(false); });
}

// Needs a config, which it uses without a check, so a fighter whose template has none must not get
// here.
void BattleBaseObjectUnit::UpdateGauges(float dt) {
  BattleUnitConfig& config = *mBattleUnitConfig;
  mHpBar.Update(*mFighter, config, dt);
  if (mFighter->mIsPlayer) {
    // The cast relies on mIsPlayer being set only on a BattlePlayerObjectData.
    const auto& hero = static_cast<const BattlePlayerObjectData&>(*mFighter);
    mMpBar.Update(hero, config, dt);
    if (config.mGuardObject) config.mGuardObject->SetActive(hero.IsGuarded());
  }
  if (config.mNeedPaintCoordinate) UpdateRing();
  // Skipping idle effects leaves nothing half painted, because a timed effect writes its closing 0
  // in the same update that empties its timer.
  if (!mBodyEffects.IsIdle() && mRenderer) mBodyEffects.Update(mRenderer->material, dt);
}

// The three ring objects are used without a check, so a config with mNeedPaintCoordinate on must
// have them all.
void BattleBaseObjectUnit::UpdateRing() {
  // Only a full 1 counts, so at 0.99 the normal ring still shows, as it does for a hero without an
  // ace skill.
  const bool isAceReady = mFighter->mAceSkill && mFighter->GetRagePercent() == 1;
  const bool isAttacking = BattleManager::Instance->mBattleState == BattleState::LINE_ATTACK;
  mBattleUnitConfig->mNormalRingObject->SetActive(!isAceReady);
  mBattleUnitConfig->mCanUseRingObject->SetActive(isAceReady);
  // The triangle also goes away during a line attack, while the ring for a ready ace stays.
  mBattleUnitConfig->mAceTriangleObject->SetActive(isAceReady && !isAttacking);
}
