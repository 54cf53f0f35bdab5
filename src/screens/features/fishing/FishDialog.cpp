/*
 * Runs the fishing trip: its clock, its prompts and its end. OnStart reads the settings and leaves
 * the screen idle; GoFish requests a trip, and SetInit starts the clock that OnUpdate counts down.
 * mIsPause holds that clock around casts and prompts, and ResumeTimer decides whether it may run
 * again. EndFish closes a trip and shows the summary if anything was caught, after which
 * ClearCurUI makes the screen idle for the next trip.
 */
#include "screens/features/fishing/FishDialog.h"

#include "data/Constant.h"
#include "data/DataConstant.h"
#include "data/StaticConfig.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/UnlockRules.h"
#include "data/tables/FeatureTables.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/state/UserModel.h"
#include "screens/features/fishing/Wave.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/SceneChange.h"
#include "ui/overlays/TransitionScene.h"
#include "util/Utils.h"

namespace {

constexpr float kFirstRippleDelay = 0.5f;
constexpr float kBarGrowTime = 0.5f;
constexpr int kRipplesOfMaxFood = 3;
constexpr const char* kStillCasting = "当前正在钓鱼中...";

void Tip(const std::string& text) { DialogManager::Instance->AddTipDialog(text); }

}  // namespace

void FishDialog::Describe(Schema<FishDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mFilledImg", &FishDialog::mFilledImg);
  s.Field("mFishRewardsTrans", &FishDialog::mFishRewardsTrans);
  s.Field("mFishRewardParent", &FishDialog::mFishRewardParent);
  s.Field("mFishRewardObj", &FishDialog::mFishRewardObj);
  s.Field("mMaxFoodObj", &FishDialog::mMaxFoodObj);
  s.Field("mSliderObj", &FishDialog::mSliderObj);
  s.Field("mWaveParent", &FishDialog::mWaveParent);
  s.Field("mSpecialWaveParent", &FishDialog::mSpecialWaveParent);
  s.Field("mWaveBornParent", &FishDialog::mWaveBornParent);
  s.Field("mCastAnim", &FishDialog::mCastAnim);
  s.Field("mFishingRod", &FishDialog::mFishingRod);
  s.Field("mOpenEggWidget", &FishDialog::mOpenEggWidget);
  s.Field("mFishRecoveryTimeTxt", &FishDialog::mFishRecoveryTimeTxt);
  s.Field("mGoFishCountTxt", &FishDialog::mGoFishCountTxt);
  s.Field("mRedObj", &FishDialog::mRedObj);
  s.Field("mFishLocked", &FishDialog::mFishLocked);
  s.Field("mGoFishObj", &FishDialog::mGoFishObj);
  s.Field("mTreasureMapObj", &FishDialog::mTreasureMapObj);
  s.Action("ButtonClick", &FishDialog::ButtonClick);
  s.Action("StartGuideEvent", &FishDialog::StartGuideEvent);
}

// The settings are read before InitData, which copies the trip length and compares the stored
// tries with the maximum. The spawn points must be known before StepSpawning can place a ripple.
void FishDialog::OnStart() {
  TransitionScene::Instance->DoMaskOut();
  mDurationOfTime = static_cast<float>(StaticConfig::GetLongDataById("FishEndTime"));
  // This one setting is both the full mark for stored tries and the number of catches a trip
  // allows.
  mMaxGoFishTimer = StaticConfig::GetIntDataById("FishMaxTimes");
  mFishIntervalTimers = StaticConfig::GetIntArrayDataById("FishWaterIntervalTime");
  mFishIds = StaticFishing::GetFishID();
  mFishWeights = StaticFishing::GetFishWeights();
  mIntervalTimer = kFirstRippleDelay;
  for (const Node* point : mWaveBornParent->Children()) AddSpawnPoint(Vec2(point->LocalPosition()));

  InitData();
  RefreshFishData();
  StartScheduler([this] { RefreshFishData(); }, 1, kForever);
  StepSpawning();
}

void FishDialog::OnUpdate() {
  BaseDialog::OnUpdate();
  if (GuideIndex != FishGuideStage::None) return;
  StepSpawning();
  // The max food prompt has a flag of its own, so a ResumeTimer call from elsewhere cannot start
  // the clock while that prompt is open.
  if (!mIsPause && !mIsMaxFoodRemainPanel) StepTripTimer();
}

// The order of the branches matters. The first three work even during a cast; the later ones would
// open a prompt or start a second cast, so a showing cast stops them with a tip. A tap on empty
// water is dropped silently when MayCatchMore refuses.
void FishDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  if (name == "GoFishBtn") {
    GoFish();
  } else if (name == "TreasureMap") {
    DialogManager::Instance->CreateDialog(Constant::TreasureMapDialog);
  } else if (name == "FishLocked") {
    GameFunction::IsUIOpen(UIName::Fish, true);
  } else if (IsFishing()) {
    Tip(kStillCasting);
  } else if (name == "CloseBtn") {
    AskToLeave();
  } else if (name == "MaxFishFoodBtn") {
    AskForMaxFood();
  } else if (name == "NullFishBtn" && MayCatchMore()) {
    StartRoutine(CastOnEmptyWater());
  }
}

// The stage is set before the ripple is made, because InstantiateFish and ChooseFish read it. No
// event here sets the stage back to None; EndFish and ClearCurUI do that.
void FishDialog::StartGuideEvent(const std::string& parameter) {
  if (parameter == "guideStart") {
    GuideIndex = FishGuideStage::FirstFish;
  } else if (parameter == "fistGuideFish") {
    GuideIndex = FishGuideStage::FirstFish;
    InstantiateFish(false);
  } else if (parameter == "secondGuideFish") {
    GuideIndex = FishGuideStage::SecondFish;
    InstantiateFish(false);
  } else if (parameter == "superFish") {
    GuideIndex = FishGuideStage::SuperFish;
  }
}

// Puts the state and widgets back to what they are between trips. It drops the references to the
// reward cells without destroying them, so ClearCurUI has to do that first.
void FishDialog::InitData() {
  mIsStartFishing = false;
  mIsEndFish = false;
  mIsEndDue = false;
  mIsPause = true;
  mIsMaxFoodRemainPanel = false;
  mIsStartMaxMode = false;
  mCurDurationTime = mDurationOfTime;
  mCurGoFishTimer = 0;
  mGoodInfos.clear();
  mFishRewardContainer.clear();

  const bool isOpen = GameFunction::IsUIOpen(UIName::Fish, false);
  mGoFishObj->SetActive(isOpen);
  mFishLocked->SetActive(!isOpen);
  mRedObj->SetActive(UserModel::Instance->mFishingTimes >= mMaxGoFishTimer);
  mFilledImg->fillAmount = 1;
  mMaxFoodObj->SetActive(false);
  mFishRewardObj->SetActive(false);
  // SetInit grows the reward bar from this zero scale to full size.
  mFishRewardObj->SetScale(0);
  mTreasureMapObj->SetActive(true);
}

void FishDialog::RefreshFishData() {
  const UserModel& user = *UserModel::Instance;
  const bool isFull = user.mFishingTimes >= mMaxGoFishTimer;
  mGoFishCountTxt->text = fmt::format("{}/{}", user.mFishingTimes, mMaxGoFishTimer);
  mFishRecoveryTimeTxt->text = isFull ? "次数已满" : Utils::GetTimeMS(user.mFishingDownTime);
  // Only switches the marker on. InitData is the place that can switch it off.
  if (isFull) mRedObj->SetActive(true);
}

// With no tries left, an advert is offered instead. Its "refresh" only updates the count, so the
// player has to press the button again to start. If the request fails, the screen stays idle.
void FishDialog::GoFish() {
  if (UserModel::Instance->mFishingTimes <= 0) {
    DialogManager::Instance->CreateDialog(Constant::NoActiveCountDialog,
                                          {{"refresh", Guard([this] { RefreshFishData(); })}});
    return;
  }
  ApiHelper::StartFish([this](ApiErrCode code) {
    if (code == ApiErrCode::Ok) SetInit();
  });
}

void FishDialog::SetInit() {
  mIsStartFishing = true;
  mIsPause = false;
  mGoFishObj->SetActive(false);
  mTreasureMapObj->SetActive(false);
  mMaxFoodObj->SetActive(true);
  mSliderObj->SetActive(true);
  mFishRewardObj->SetActive(true);
  Tweens::Scale(mFishRewardObj, 1, kBarGrowTime);
}

/// A prompt can be answered after the trip that it belongs to has ended.
void FishDialog::ResumeTimer() { mIsPause = !mIsStartFishing || mIsEndFish; }

void FishDialog::StepTripTimer() {
  // Clamped at zero so the bar cannot get a negative fill. With 45 of 60 seconds left, the fill is
  // 0.75.
  mCurDurationTime = std::max(mCurDurationTime - Clock::DeltaTime(), 0.f);
  mFilledImg->fillAmount = mCurDurationTime / mDurationOfTime;
  if (mCurDurationTime <= 0) OnTimeUp();
}

void FishDialog::OnTimeUp() {
  // Without this, the next frame would find the time still at zero and open another prompt.
  mIsPause = true;
  if (mCurGoFishTimer >= mMaxGoFishTimer) {
    Tip("次数已满,钓鱼结束");
    EndFish();
    return;
  }
  // Restores the full trip length. ResumeTimer keeps the clock held if the trip has ended in the
  // meantime.
  const Action refill = Guard([this] {
    mCurDurationTime = mDurationOfTime;
    ResumeTimer();
  });
  const Action giveUp = Guard([this] {
    Tip("钓鱼时间不足,钓鱼结束");
    EndFish();
  });
  DialogManager::Instance->AddPopDialog(
      "是否要观看广告增加时长", [refill] { GameFunction::ShowRewardAd(DataConstant::FishTime_AddTime_Ads, refill); },
      giveUp);
}

void FishDialog::AskToLeave() {
  if (!mIsStartFishing) return LeaveForScene(Constant::MainScene);
  // Such a trip is already on its way to ending, so the button does nothing.
  if (mCurGoFishTimer >= mMaxGoFishTimer || mCurDurationTime <= 0) return;

  mIsPause = true;
  // With at least one counted catch the trip ends with its summary. With none, the screen only
  // goes back to idle and the scene does not change.
  const Action leave = Guard([this] {
    if (mCurGoFishTimer > 0) return EndFish();
    ClearCurUI();
  });
  DialogManager::Instance->AddPopDialog("是否进行退出?", leave, Guard([this] { ResumeTimer(); }));
}

void FishDialog::AskForMaxFood() {
  if (!mIsStartFishing) return Tip("钓鱼时才可以使用");
  mIsPause = true;
  mIsMaxFoodRemainPanel = true;
  Params prompt{{"titleName", Constant::MaxFood_Add_Ads},
                {"confirm", Guard([this] { MaxFoodCallBack(); })},
                {"cancel", Guard([this] { MaxFoodCancle(); })}};
  // During the tutorial the prompt is given no advert position.
  if (GuideIndex == FishGuideStage::None) prompt.Set("adPosition", DataConstant::GoFish_MaxFishFood_Ads);
  DialogManager::Instance->CreateDialog(Constant::AdsTipDialog, prompt);
}

// Lifts the prompt's hold first, then clears the water so that the old ripples free their spawn
// points for the special ones. Max mode lasts until InitData, so ripples that StepSpawning adds
// later are special too.
void FishDialog::MaxFoodCallBack() {
  MaxFoodCancle();
  // Loops over a copy, because RemoveWave erases from mWaves.
  for (const Ref<Wave>& wave : std::vector(mWaves)) RemoveWave(*wave);
  mIsStartMaxMode = true;
  for (int i = 0; i < kRipplesOfMaxFood; ++i) InstantiateFish(true);
}

void FishDialog::MaxFoodCancle() {
  mIsMaxFoodRemainPanel = false;
  ResumeTimer();
}

void FishDialog::EndFish() {
  if (mIsEndFish) return;
  // The time can run out while the hook is in empty water, and the player may give up then.
  if (IsFishing()) {
    // ReportEmptyCast picks this up and calls EndFish again once the cast is no longer showing.
    mIsEndDue = true;
    return;
  }
  mIsPause = true;
  mIsEndFish = true;
  GuideIndex = FishGuideStage::None;
  if (mGoodInfos.empty()) return LeaveForScene(Constant::MainScene);
  DialogManager::Instance->CreateDialog(
      Constant::GetFishOneDialog,
      {{"Goods", mGoodInfos}, {"OneGoodsOrThreeGoods", false}, {"FishOver", Guard([this] { ClearCurUI(); })}});
}

void FishDialog::ClearCurUI() {
  // This must come before InitData, which empties the list that holds the cells.
  for (const Ref<Node>& cell : mFishRewardContainer) cell->Destroy();
  mSliderObj->SetActive(false);
  GuideIndex = FishGuideStage::None;
  InitData();
}
