/*
 * Drives the bars on a fighter's template from its live HP and MP. The HP bar is a small state
 * machine: Appear and Disappear pick a phase, and Update lets UpdateFade advance it and turn it
 * into an opacity. Both bars paint a stored value that moves toward the real one at a rate scaled
 * to the maximum, and both paint before they move it.
 */
#include "battle/views/FighterBars.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/views/BattleUnitConfig.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "ui/EngineHelper.h"

namespace {

/// The HP bar stays this long after a hit.
constexpr float kHpShowTime = 4;
constexpr float kHpFadeInTime = 0.1f;
constexpr float kHpFadeOutTime = 0.3f;
/// The times that the shown values take to cross a whole bar.
constexpr float kHpTrailTime = 0.5f;
constexpr float kMpTrailTime = 0.05f;

constexpr float kMpBlinkTime = 0.2f;
/// A warning that is set for longer than this stands until it is taken back, and blinks in its own colour.
constexpr float kStandingWarning = 10000;

}  // namespace

void FighterHpBar::Init(const BattleUnitObjectData& fighter, BattleUnitConfig& config) {
  Enter(Phase::Hidden);
  mCurPaintHp = fighter.Attribute(AttributeType::Hp);
  config.mHpBarObject->SetActive(false);
  config.mHpBarObject->SetLocalPosition(config.mHpBarPaintPos);
  const bool isFriend = fighter.mCampType == BattleObjectCampType::PLAYER;
  EngineHelper::UpdateSprite(isFriend ? "Battle/tiao_pic_8" : "Battle/tiao_pic_1", config.mHpBarValue1);
}

void FighterHpBar::Enter(Phase phase) {
  mPhase = phase;
  mHpPaintTimer = 0;
}

void FighterHpBar::Appear() {
  // A hit while the bar is shown only restarts its wait, and one during the fade-in changes
  // nothing, so quick hits do not make it flicker.
  if (mPhase == Phase::Shown) {
    mHpPaintTimer = 0;
  } else if (mPhase != Phase::Appearing) {
    Enter(Phase::Appearing);
  }
}

void FighterHpBar::Disappear() {
  if (mPhase != Phase::Disappearing) Enter(Phase::Disappearing);
}

// Enter zeroes the timer, so one call passes at most one phase and time left over is dropped. The
// switch then reads the new phase: 0.05 seconds into Appearing gives 0.5, and 0.15 into
// Disappearing gives 0.5 as well.
float FighterHpBar::UpdateFade(float dt) {
  mHpPaintTimer += dt;
  if (mPhase == Phase::Appearing && mHpPaintTimer >= kHpFadeInTime) Enter(Phase::Shown);
  if (mPhase == Phase::Shown && mHpPaintTimer >= kHpShowTime) Enter(Phase::Disappearing);
  if (mPhase == Phase::Disappearing && mHpPaintTimer >= kHpFadeOutTime) Enter(Phase::Hidden);
  switch (mPhase) {
    case Phase::Appearing: return mHpPaintTimer / kHpFadeInTime;
    case Phase::Shown: return 1;
    case Phase::Disappearing: return 1 - mHpPaintTimer / kHpFadeOutTime;
    default: return 0;
  }
}

void FighterHpBar::Update(const BattleUnitObjectData& fighter, BattleUnitConfig& config, float dt) {
  const float hp = fighter.Attribute(AttributeType::Hp);
  if (mPhase == Phase::Hidden) {
    // Kept level with the real HP while unseen, so that the trail starts from the HP before the
    // hit that brings the bar up.
    mCurPaintHp = hp;
    return;
  }
  const float maxHp = fighter.Attribute(AttributeType::MaxHp);
  // Must come before SetActive, since UpdateFade may enter Hidden and the bar then has to go off
  // in this same update.
  config.mHpBarAlphaGroup->alpha = UpdateFade(dt);
  config.mHpBarObject->SetActive(config.mNeedPaintHp && mPhase != Phase::Hidden);
  config.mHpBarValue1->fillAmount = Clamp01(FractionOf(hp, maxHp));
  config.mHpBarValue2->fillAmount = Clamp01(FractionOf(mCurPaintHp, maxHp));
  // With 200 max HP this moves 400 a second, so a loss of 50 is caught up in 0.125 seconds.
  mCurPaintHp = MoveTowards(mCurPaintHp, hp, maxHp / kHpTrailTime * dt);
}

void FighterMpBar::Update(const BattlePlayerObjectData& hero, BattleUnitConfig& config, float dt) {
  if (!config.mMpBarObject) return;
  config.mMpBarObject->SetActive(config.mNeedPaintMp);
  if (!config.mNeedPaintMp) return;

  const float fill = Clamp01(FractionOf(mCurPaintMp, hero.GetMaxMp()));
  // Both fills get the same amount, as only one of them is active at a time and they swap when the
  // hero can or cannot start a line.
  config.mMpBarValue1->fillAmount = fill;
  config.mMpBarValue2->fillAmount = fill;
  config.mMpBarValue1->SetActive(!hero.isHaveMpToStartDrawLine());
  config.mMpBarValue2->SetActive(hero.isHaveMpToStartDrawLine());
  UpdateBlink(hero.mNoMpPaintTimer, config, dt);
  mCurPaintMp = MoveTowards(mCurPaintMp, hero.GetCurMp(), hero.GetMaxMp() / kMpTrailTime * dt);
}

// A warningTime of 0 means no warning: the timer stops and both images go dark at once, whatever
// mIsBlinkOn says. Otherwise they are lit for 0.2 seconds and dark for 0.2, and the size of
// warningTime picks which image is used.
void FighterMpBar::UpdateBlink(float warningTime, BattleUnitConfig& config, float dt) {
  // It blinks in real time, also in slow motion.
  if (warningTime != 0) mMpPaintTimer += FractionOf(dt, BattleManager::Instance->TimeScale());
  if (mMpPaintTimer >= kMpBlinkTime) {
    mMpPaintTimer = 0;
    mIsBlinkOn = !mIsBlinkOn;
  }
  const bool isLit = mIsBlinkOn && warningTime != 0;
  config.mMpBarValue3->SetActive(isLit && warningTime <= kStandingWarning);
  config.mMpBarValue4->SetActive(isLit && warningTime > kStandingWarning);
}
