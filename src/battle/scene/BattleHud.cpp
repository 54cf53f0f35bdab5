/*
 * Repaints the battle's tallies, wave, boss, treasure and ads box from the model on each step, and
 * drives the pulse of the treasure button. The slides of the bars and of the next-wave box are
 * handed to tweens, which run on without further calls. Boss panel and auto-fight button change on
 * calls from outside instead of by the step. State kept here serves to start an animation once and
 * not again on every repaint.
 */
#include "battle/scene/BattleHud.h"

#include "battle/flow/CurrentBattle.h"
#include "battle/flow/BattleWaveData.h"
#include "battle/objects/BattleMath.h"
#include "battle/scene/GuideTaskPanel.h"
#include "battle/scene/HeroGauges.h"
#include "data/rules/UnlockRules.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/Text.h"
#include "model/api/ShopApi.h"
#include "model/state/UserModel.h"
#include "ui/EngineHelper.h"
#include "util/TimeHelper.h"
#include "util/Utils.h"

namespace {

constexpr float kBarsAway = 300;
constexpr float kBarsSeconds = 0.7f;
constexpr float kNextWaveAway = -400;
constexpr float kNextWaveSeconds = 0.2f;
constexpr float kNextWaveLinger = 0.5f;
constexpr Color kEmptyBoxColor = Color::Hex(0x787878);
constexpr float kEmptyBoxScale = 0.65f;
constexpr float kPulseSmall = 0.95f;
constexpr float kPulseLarge = 1.05f;
constexpr float kPulseSpeed = 0.1f;
/// The chapter in which auto fight is pointed out.
constexpr int kAutoFightChapter = 2;


/// How near the next wave is: by the clock when this one has a limit, else by its fallen.
float WaveProgress(const BattleWaveData& wave) {
  // A duration of 0 means no time limit, and testing for it also avoids a division by zero. A wave
  // 15 seconds into a limit of 60 gives 0.25. The timer may run past the limit, since the caller
  // clamps the result.
  if (wave.mMaxDurationTime != 0) return wave.mWaveTimer / wave.mMaxDurationTime;
  return FractionOf(Battle().mCurWaveAlreadyKillEnemyNum, wave.GetAllEnemyNum());
}

}  // namespace

void BattleHud::Describe(Schema<BattleHud>& s) {
  s.Field("mHeroGauges", &BattleHud::mHeroGauges);
  s.Field("mUpUi", &BattleHud::mUpUi);
  s.Field("mDownUi", &BattleHud::mDownUi);
  s.Field("mTopShade", &BattleHud::mTopShade);
  s.Field("mBottomShade", &BattleHud::mBottomShade);
  s.Field("mGuideTaskPanel", &BattleHud::mGuideTaskPanel);
  s.Field("mTextUseTime", &BattleHud::mTextUseTime);
  s.Field("mTextKillNum", &BattleHud::mTextKillNum);
  s.Field("mTextRewardNum", &BattleHud::mTextRewardNum);
  s.Field("mRewardBoxImages", &BattleHud::mRewardBoxImages);
  s.Field("mRewardBoxTexts", &BattleHud::mRewardBoxTexts);
  s.Field("mTextWave", &BattleHud::mTextWave);
  s.Field("mTextEnemyNum", &BattleHud::mTextEnemyNum);
  s.Field("mNextWaveMsgObject", &BattleHud::mNextWaveMsgObject);
  s.Field("mImageNextWave", &BattleHud::mImageNextWave);
  s.Field("mBossPanel", &BattleHud::mBossPanel);
  s.Field("mTextBoss", &BattleHud::mTextBoss);
  s.Field("mImageBossHead", &BattleHud::mImageBossHead);
  s.Field("mBossHpBar", &BattleHud::mBossHpBar);
  s.Field("mTreasureButton", &BattleHud::mTreasureButton);
  s.Field("mTreasureLock", &BattleHud::mTreasureLock);
  s.Field("mTreasureMoneyObject", &BattleHud::mTreasureMoneyObject);
  s.Field("mTextTreasureMoney", &BattleHud::mTextTreasureMoney);
  s.Field("mTreasureGlows", &BattleHud::mTreasureGlows);
  s.Field("mImageAutoFight", &BattleHud::mImageAutoFight);
  s.Field("mAutoFightLock", &BattleHud::mAutoFightLock);
  s.Field("mAutoFightNewMark", &BattleHud::mAutoFightNewMark);
  s.Field("mAutoFightRunning", &BattleHud::mAutoFightRunning);
  s.Field("mTextAutoFightTime", &BattleHud::mTextAutoFightTime);
  s.Field("mAdsBoxButton", &BattleHud::mAdsBoxButton);
  s.Field("mTextAdsBoxTime", &BattleHud::mTextAdsBoxTime);
}

void BattleHud::BattleUpdate(float step) {
  // The step is scaled by the battle's speed, and this undoes it, so that the health bars animate
  // in real time during slow motion. It must run before the model's update, which may change the
  // scale. The treasure pulse takes the scaled step and slows with the battle.
  const float realSeconds = Battle().Unscaled(step);
  RefreshTallyPaint();
  RefreshWaveMsgPaint();
  RefreshTreasurePaint();
  mGuideTaskPanel->RefreshGuideTaskPaint();
  mHeroGauges->UpdatePlayerData(*Battle().mPlayerData, realSeconds);
  // This fills the bar only; whether the panel is visible is up to `ShowBossData` and
  // `HideBossData`.
  if (Battle().mBossData) mBossHpBar->Paint(*Battle().mBossData, realSeconds);
  UpdateTreasureShopAnim(step);
  UpdateAdsBox();
}

// Measured from the HUD, which the bars' slides leave in place.
float BattleHud::TopBarEdge() const {
  const Rect hud = PointerEvents::ScreenRect(*GetNode());
  // The shade's height is in layout units and is brought to screen units by the ratio of the HUD's
  // two heights. If a HUD 1000 units tall covers 2000 on the screen, a shade of 120 puts the edge
  // 240 below the top.
  return hud.max.y - mTopShade->Size().y * hud.Height() / GetNode()->Size().y;
}

float BattleHud::BottomBarEdge() const {
  const Rect hud = PointerEvents::ScreenRect(*GetNode());
  return hud.min.y + mBottomShade->Size().y * hud.Height() / GetNode()->Size().y;
}

void BattleHud::HideBars() {
  mUpUi->SetAnchoredPosition({0, kBarsAway});
  mDownUi->SetAnchoredPosition({0, -kBarsAway});
}

void BattleHud::ShowBars() {
  // The slide starts from wherever the bar is, so after `HideBars` it covers 300 units in 0.7
  // seconds.
  for (Node* bar : {mUpUi.Get(), mDownUi.Get()}) Tweens::AnchoredMoveY(bar, 0, kBarsSeconds).SetEase(Ease::Linear);
}

void BattleHud::RefreshTallyPaint() {
  mTextUseTime->text = TimeHelper::ToTimeFormat(Battle().mTotalTime);
  mTextKillNum->text = fmt::format("击杀:{}", Battle().mKillNum);
  mTextRewardNum->text = "奖励:0";
  // Rewards without a box, and boxes without a count, are passed over. The texts share this index,
  // so the layout must supply at least as many texts as images.
  for (int i = 0; i < std::min(Count(Battle().mRewardMsg), Count(mRewardBoxImages)); ++i) {
    const int count = Battle().mRewardMsg[i];
    mRewardBoxTexts[i]->text = std::to_string(count);
    mRewardBoxTexts[i]->SetActive(count != 0);
    mRewardBoxImages[i]->color = count != 0 ? Color::White() : kEmptyBoxColor;
    mRewardBoxImages[i]->GetNode()->SetScale(count != 0 ? 1 : kEmptyBoxScale);
  }
}

void BattleHud::RefreshWaveMsgPaint() {
  mTextWave->text = fmt::format("{}/{}", Battle().mCurWave, Battle().mMaxWave);
  mTextEnemyNum->text = std::to_string(Battle().GetCanAttackBattleEnemyNum());
  const BattleWaveData* wave = Battle().GetCurWaveData();
  // The box is for waves that lead on to another, so it stays away for a boss, for the last wave
  // and when there is no current wave.
  SlideNextWaveBox(wave && !wave->IsBoss() && !Battle().IsLastWave());
  // Has to follow the slide call, which has just set the flag from a condition that includes
  // `wave` not being null. While the box slides out, the fill keeps its last value.
  if (mIsNextWaveShow) mImageNextWave->fillAmount = Clamp01(WaveProgress(*wave));
}

void BattleHud::SlideNextWaveBox(bool shown) {
  // Called on every step, so just a change of state may go on; otherwise the slide would start
  // over each time.
  if (std::exchange(mIsNextWaveShow, shown) == shown) return;
  // A departure may still be waiting out its delay, and would pull the box away again after it has
  // come back.
  Tweens::Kill(mNextWaveMsgObject);
  // Coming in starts at once. Leaving waits half a second first, then takes 0.2 seconds.
  Tweens::AnchoredMoveX(mNextWaveMsgObject, shown ? 0 : kNextWaveAway, kNextWaveSeconds)
      .SetDelay(shown ? 0 : kNextWaveLinger);
}

void BattleHud::ShowBossData() {
  // The boss must already be in the model when this is called.
  const BattleUnitObjectData& boss = *Battle().mBossData;
  mTextBoss->text = boss.mUnitName;
  EngineHelper::UpdateSprite("Battle/boss_head_" + boss.mUnitMod, mImageBossHead);
  // Set up before the panel appears, so that the bar does not show an earlier boss's state.
  mBossHpBar->Reset(boss);
  mBossPanel->SetActive(true);
}

void BattleHud::RefreshTreasurePaint() {
  const bool isOpen = Battle().IsOpenTreasureSystem();
  mTextTreasureMoney->text = std::to_string(Battle().mTreasureMoney);
  mTreasureLock->SetActive(!isOpen);
  mTreasureMoneyObject->SetActive(isOpen);
}

void BattleHud::StartTreasureShopAnim() {
  // A second start while the pulse is running changes nothing, so the button does not jump back to
  // its middle size.
  if (std::exchange(mIsTreasureShopAnimPaint, true)) return;
  mTreasureShopAnimDir = 1;
  mTreasureShopAnimValue = 1;
  for (Image* glow : mTreasureGlows) glow->SetActive(true);
}

void BattleHud::UpdateTreasureShopAnim(float step) {
  if (!mIsTreasureShopAnimPaint) return;
  float& scale = mTreasureShopAnimValue;
  // From 1 the button reaches 1.05 after half a second, then takes a second for each way. The
  // equality tests below work because the clamp returns the limit itself once it is reached.
  scale = std::clamp(scale + mTreasureShopAnimDir * kPulseSpeed * step, kPulseSmall, kPulseLarge);
  if (scale == kPulseLarge) mTreasureShopAnimDir = -1;
  if (scale == kPulseSmall) mTreasureShopAnimDir = 1;
  mTreasureButton->SetScale(scale);
  // The glow follows the size: invisible at 0.95, half visible at 1 and full at 1.05.
  for (Image* glow : mTreasureGlows) glow->color.a = (scale - kPulseSmall) / (kPulseLarge - kPulseSmall);
}

void BattleHud::EndTreasureShopAnim() {
  mIsTreasureShopAnimPaint = false;
  // The pulse may stop at any size, so the usual one is put back here.
  mTreasureButton->SetScale(1);
  for (Image* glow : mTreasureGlows) glow->SetActive(false);
}

void BattleHud::NoteAutoFightClick() {
  // Kept in this component alone, so a newly created HUD starts with the button not yet clicked.
  mIsAlreadyClickAutoFight = true;
  RefreshAutoFightPaint();
}

void BattleHud::RefreshAutoFightPaint() {
  const bool isOpen = GameFunction::IsUIOpen(UIName::AutoFight, false);
  const bool isOn = Battle().mIsAutoFight;
  mAutoFightLock->SetActive(!isOpen);
  // The mark needs all three: the function is unlocked, the chapter is the one that points it out,
  // and the button has not been clicked.
  mAutoFightNewMark->SetActive(isOpen && Battle().mCurSelectChapter == kAutoFightChapter && !mIsAlreadyClickAutoFight);
  // The button shows what a tap would do.
  EngineHelper::UpdateSprite(isOn ? "Battle/btn_autobattle_off" : "Battle/btn_autobattle_on", mImageAutoFight);
  mAutoFightRunning->SetActive(isOn);
  RefreshAutoFightTimePaint();
}

void BattleHud::RefreshAutoFightTimePaint() {
  // Separate from the rest of the button's paint because the scene calls it on every frame in
  // which auto-fight time is being used up.
  mTextAutoFightTime->text = fmt::format("自动中({})", Utils::GetTimeHMS(ToInt64(UserModel::Instance->mFightAutoTime)));
}

void BattleHud::UpdateAdsBox() {
  // Returns before the status is looked at, so a tutorial battle never asks for a new ads box from
  // here.
  if (Battle().IsTutorial()) {
    mAdsBoxButton->SetActive(false);
    return;
  }
  const UserModel& user = *UserModel::Instance;
  mTextAdsBoxTime->text = Utils::GetTimeMS(user.mAdsBoxDownTime);
  // Asked for only when the countdown has run out and the box is still hidden. The status is read
  // again below, so a change made during the call shows in the same step.
  if (user.mAdsBoxDownTime <= 0 && user.mAdsBoxStatus == AdsBoxStatus::Hide) ApiHelper::RefreshAdsBoxStatus();
  mAdsBoxButton->SetActive(user.mAdsBoxStatus == AdsBoxStatus::Appear);
}
