/*
 * Repaints the hero's gauges from the hero's data on each UpdatePlayerData. Between calls it keeps
 * only what the data does not hold: the health and MP values now on show, which chase the real
 * ones at a limited speed, and the state of two blinkers. Init has to come first, so that the
 * chase starts from the hero's present values instead of climbing from zero. HealthBar works for
 * any fighter, and HeroGauges adds the number and the low-health blink to it.
 */
#include "battle/scene/HeroGauges.h"

#include "battle/objects/BattleMath.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/objects/BattleSkillData.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/EngineHelper.h"

namespace {

constexpr float kLowHpShare = 0.3f;
constexpr float kHpBlinkSeconds = 0.1f;
constexpr float kMpBlinkSeconds = 0.2f;
constexpr float kExpIconRestScale = 0.75f;

std::string GaugeText(float value, float maximum) {
  // Only the value is kept from going below zero: -5 of 100 reads "0 / 100".
  return fmt::format("{} / {}", std::max(ToInt64(value), int64_t{0}), ToInt64(maximum));
}

}  // namespace

void HealthBar::Describe(Schema<HealthBar>& s) {
  s.Field("mImageFront", &HealthBar::mImageFront);
  s.Field("mImageTrail", &HealthBar::mImageTrail);
  s.Field("mChangeHpValueNeedTime", &HealthBar::mChangeHpValueNeedTime);
}

void HealthBar::Reset(const BattleUnitObjectData& fighter) {
  mCurPaintHpValue = fighter.GetCurHp();
  // With no time passed the trail does not move, so both fills start out level.
  Paint(fighter, 0);
}

void HealthBar::Paint(const BattleUnitObjectData& fighter, float realSeconds) {
  const float maximum = fighter.GetMaxHp();
  // The speed depends on the maximum, not on the size of the hit. With 200 health and a time of 1
  // second, a hit from 200 to 150 is caught up in 0.25 seconds, while the front fill jumps at
  // once. The time is a divisor and must not be zero.
  mCurPaintHpValue = MoveTowards(mCurPaintHpValue, fighter.GetCurHp(), maximum / mChangeHpValueNeedTime * realSeconds);
  mImageTrail->fillAmount = Clamp01(FractionOf(mCurPaintHpValue, maximum));
  mImageFront->fillAmount = Clamp01(FractionOf(fighter.GetCurHp(), maximum));
}

void HeroGauges::Describe(Schema<HeroGauges>& s) {
  s.Field("mImageHead", &HeroGauges::mImageHead);
  s.Field("mHpBar", &HeroGauges::mHpBar);
  s.Field("mTextHp", &HeroGauges::mTextHp);
  s.Field("mImageMp", &HeroGauges::mImageMp);
  s.Field("mImageMpShort", &HeroGauges::mImageMpShort);
  s.Field("mImageMpFlash", &HeroGauges::mImageMpFlash);
  s.Field("mTextMp", &HeroGauges::mTextMp);
  s.Field("mInfiniteMpObject", &HeroGauges::mInfiniteMpObject);
  s.Field("mChangeMpValueNeedTime", &HeroGauges::mChangeMpValueNeedTime);
  s.Field("mImageAce", &HeroGauges::mImageAce);
  s.Field("mCanUseAce", &HeroGauges::mCanUseAce);
  s.Field("mCanUseAceTalk", &HeroGauges::mCanUseAceTalk);
  s.Field("mSpecialSkillObject", &HeroGauges::mSpecialSkillObject);
  s.Field("mSpecialSkillLock", &HeroGauges::mSpecialSkillLock);
  s.Field("mCanUseSpecialSkill", &HeroGauges::mCanUseSpecialSkill);
  s.Field("mImageSpecialSkill", &HeroGauges::mImageSpecialSkill);
  s.Field("mImageSpecialSkillIcon", &HeroGauges::mImageSpecialSkillIcon);
  s.Field("mTextLevel", &HeroGauges::mTextLevel);
  s.Field("mTextExp", &HeroGauges::mTextExp);
  s.Field("mImageExp", &HeroGauges::mImageExp);
  s.Field("mExpIcon", &HeroGauges::mExpIcon);
}

// The period is the length of one state, so a full blink takes two. The timer restarts from zero
// without carrying over the excess, and one call switches at most once, however long the frame
// was.
bool HeroGauges::Blinker::Advance(float seconds, float period) {
  timer += seconds;
  if (timer > period) {
    timer = 0;
    isOn = !isOn;
  }
  return isOn;
}

void HeroGauges::Init(const BattlePlayerObjectData& hero) {
  EngineHelper::UpdateSprite("Common/Role/head_" + hero.GetModID(), mImageHead);
  EngineHelper::UpdateSprite("Battle/special_" + EnumName(hero.GetWeaponType()), mImageSpecialSkillIcon);
  mHpBar->Reset(hero);
  mCurPaintMpValue = hero.GetCurMp();
}

void HeroGauges::UpdatePlayerData(const BattlePlayerObjectData& hero, float realSeconds) {
  PaintHp(hero, realSeconds);
  PaintMp(hero, realSeconds);
  PaintSkills(hero);
  PaintLevel(hero);
}

void HeroGauges::PaintHp(const BattlePlayerObjectData& hero, float realSeconds) {
  mHpBar->Paint(hero, realSeconds);
  mTextHp->text = GaugeText(hero.GetCurHp(), hero.GetMaxHp());
  const bool isLow = FractionOf(hero.GetCurHp(), hero.GetMaxHp()) <= kLowHpShare;
  // The blinker advances only while health is low, at 0.3 of the maximum or less; otherwise the
  // fill stays opaque. In the off beats the trail can still be seen.
  mHpBar->mImageFront->color.a = !isLow || mHpBlinker.Advance(realSeconds, kHpBlinkSeconds) ? 1 : 0;
}

void HeroGauges::PaintMp(const BattlePlayerObjectData& hero, float realSeconds) {
  const float maximum = hero.GetMaxMp();
  mTextMp->text = GaugeText(hero.GetCurMp(), maximum);
  mCurPaintMpValue = MoveTowards(mCurPaintMpValue, hero.GetCurMp(), maximum / mChangeMpValueNeedTime * realSeconds);
  mImageMp->fillAmount = Clamp01(FractionOf(mCurPaintMpValue, maximum));
  // Both fills get the same amount, though only one is shown, so the bar does not jump when the
  // hero crosses the MP needed to start a line.
  mImageMpShort->fillAmount = mImageMp->fillAmount;
  mImageMp->SetActive(hero.isHaveMpToStartDrawLine());
  mImageMpShort->SetActive(!hero.isHaveMpToStartDrawLine());

  mImageMpFlash->SetActive(hero.mNoMpPaintTimer != 0);
  if (mImageMpFlash->IsActive()) mImageMpFlash->color.a = mMpBlinker.Advance(realSeconds, kMpBlinkSeconds) ? 1 : 0;
  mInfiniteMpObject->SetActive(hero.Attribute(AttributeType::InfiniteMpTime) > 0);
}

void HeroGauges::PaintSkills(const BattlePlayerObjectData& hero) {
  // Without an ace skill the rage counts as zero, which also keeps both ready marks off. They need
  // exactly 1: at 0.99 they stay hidden.
  const float rage = hero.mAceSkill ? hero.GetRagePercent() : 0;
  mImageAce->fillAmount = rage;
  mCanUseAce->SetActive(rage == 1);
  mCanUseAceTalk->SetActive(rage == 1);

  const BattleSkillData* special = hero.mSpecialSkill.get();
  mSpecialSkillObject->SetActive(special != nullptr);
  mSpecialSkillLock->SetActive(!special);
  // A hero without a special skill gets the lock in place of the skill, and the null checks here
  // keep its state from being read.
  mCanUseSpecialSkill->SetActive(special && special->CanUse());
  mImageSpecialSkill->fillAmount = special ? special->GetCoolDownPercent() : 0;
}

void HeroGauges::PaintLevel(const BattlePlayerObjectData& hero) {
  mTextLevel->text = std::to_string(ToInt(hero.Attribute(AttributeType::CurLevel)));
  // A maximum of zero or less marks the top level: the text is empty and the bar full, and the
  // division below is avoided. Otherwise 30 of 120 fills a quarter.
  const bool isTopLevel = hero.GetMaxExp() <= 0;
  mTextExp->text = isTopLevel ? "" : fmt::format("{}/{}", ToInt(hero.GetCurExp()), ToInt(hero.GetMaxExp()));
  mImageExp->fillAmount = isTopLevel ? 1 : Clamp01(hero.GetCurExp() / hero.GetMaxExp());
}

void HeroGauges::StartGetExpAnim() {
  // Stops a pop that is still running, so that gains in quick succession do not leave two
  // sequences pulling at the icon's scale. The new one starts from the present size, grows to 1
  // and settles at 0.75.
  Tweens::Kill(this);
  Tweens::Sequence(this).Append(Tweens::Scale(mExpIcon, 1, 0.05f)).Append(Tweens::Scale(mExpIcon, kExpIconRestScale, 0.1f));
}
