/*
 * Places ripples on the water and plays out the casts. A cast is a coroutine that shows the
 * animation, waits, settles the outcome and reels in. A catch enters mGoodInfos at once but is
 * counted in mCurGoFishTimer later: ShowCatch opens the reward dialog, closing it runs
 * FishRewardMove, and TunnInFish counts the cell when it lands. MayCatchMore allows no new cast in
 * between.
 */
#include "data/Constant.h"
#include "data/rules/UnlockRules.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Input.h"
#include "guide/GuideManager.h"
#include "model/rewards/PropRewardItem.h"
#include "screens/features/fishing/CatchDialogs.h"
#include "screens/features/fishing/FishDialog.h"
#include "screens/features/fishing/Wave.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "util/RandomHelper.h"

namespace {

constexpr const char* kFirstGuideFish = "1";
constexpr const char* kSecondGuideFish = "3";
constexpr float kSecondsToStrike = 2;
constexpr float kReelStepTime = 0.2f;
constexpr float kFlightTime = 0.35f;
constexpr float kCellScale = 0.6f;
const Vec2 kFlightStart(0, 150);

}  // namespace

// Positions serve as keys when a point is freed, so two points at one place would be freed
// together.
void FishDialog::AddSpawnPoint(Vec2 position) {
  if (std::ranges::count(mWavesBornPos, position, &SpawnPoint::position) > 0) {
    return Log::Error("the lake has two spawn points at {} {}", position.x, position.y);
  }
  mWavesBornPos.push_back({position});
}

void FishDialog::StepSpawning() {
  mIntervalTimer -= Clock::DeltaTime();
  if (mIntervalTimer > 0) return;
  // The timer restarts before the attempt, so when every point is taken the next try waits a full
  // interval. The setting needs two cells, the bounds of the random range.
  mIntervalTimer = static_cast<float>(RandomHelper::RandomRange(mFishIntervalTimers.at(0), mFishIntervalTimers.at(1)));
  InstantiateFish(mIsStartMaxMode);
}

bool FishDialog::IsGuidedCatch() const {
  return GuideIndex == FishGuideStage::FirstFish || GuideIndex == FishGuideStage::SecondFish;
}

// The tutorial's choice comes first, then the idle water's, which is the first id. On a trip a
// special ripple gets the last id and others are drawn by weight. The list must not be empty,
// which InstantiateFish checks.
std::string FishDialog::ChooseFish(bool isSpecial) const {
  if (GuideIndex == FishGuideStage::FirstFish) return kFirstGuideFish;
  if (GuideIndex == FishGuideStage::SecondFish) return kSecondGuideFish;
  if (!mIsStartFishing) return mFishIds.front();
  return isSpecial ? mFishIds.back() : RandomHelper::RandomItemByWeights(mFishIds, mFishWeights);
}

void FishDialog::InstantiateFish(bool isSpecial) {
  if (mFishIds.empty()) return;
  // A guided ripple gets a fixed place and takes no spawn point.
  const std::optional<Vec2> place = IsGuidedCatch() ? Vec2() : GetRandomWaveBornPos();
  if (!place) return;
  Wave* wave = Wave::Spawn(ChooseFish(isSpecial), isSpecial ? mSpecialWaveParent : mWaveParent, this);
  // No ripple was made, so the point is given back; otherwise it would stay taken.
  if (!wave) return SetWaveBornPosActive(*place);
  wave->GetNode()->SetLocalPosition(*place);
  mWaves.push_back(wave);
}

std::optional<Vec2> FishDialog::GetRandomWaveBornPos() {
  // Holds pointers into mWavesBornPos, so marking the chosen point changes the member itself.
  std::vector<SpawnPoint*> free;
  for (SpawnPoint& point : mWavesBornPos) {
    if (!point.isTaken) free.push_back(&point);
  }
  SpawnPoint* chosen = RandomHelper::RandomItem(free);
  if (!chosen) return std::nullopt;
  chosen->isTaken = true;
  return chosen->position;
}

void FishDialog::SetWaveBornPosActive(Vec2 position) {
  for (SpawnPoint& point : mWavesBornPos) {
    if (point.position == position) point.isTaken = false;
  }
}

void FishDialog::RemoveWave(Wave& wave) {
  // The point is found by the ripple's exact local position. A ripple moved off its point would
  // leave that point taken.
  SetWaveBornPosActive(Vec2(wave.GetNode()->LocalPosition()));
  std::erase_if(mWaves, [&](const Ref<Wave>& known) { return known.Get() == &wave; });
  wave.GetNode()->Destroy();
}

bool FishDialog::IsFishing() const { return mCastAnim->IsActive(); }

// The two counts differ while a catch is still on its way to its slot. After the third catch they
// are 3 and 2, and casting stays blocked until the cell lands and makes them 3 and 3.
bool FishDialog::MayCatchMore() const {
  const bool isEveryCatchCounted = Count(mGoodInfos) == mCurGoFishTimer;
  return mIsStartFishing && !mIsEndFish && isEveryCatchCounted && mCurGoFishTimer < mMaxGoFishTimer;
}

void FishDialog::FishAnim(Wave& wave) {
  if (IsFishing()) return DialogManager::Instance->AddTipDialog("正在钓鱼中....");
  if (!MayCatchMore()) return;
  // Reached only when the cast will really start, so a refused tap does not advance the tutorial.
  if (IsGuidedCatch()) {
    const bool isFirst = GuideIndex == FishGuideStage::FirstFish;
    GuideManager::Instance->FinishedCommand(isFirst ? GuideCommand::NotifyFirstFinishFish
                                                    : GuideCommand::NotifySecondFinishFish);
  }
  StartRoutine(CastOn(&wave));
}

/// Without a fish, the hook comes up with weed on it.
void FishDialog::ShowCast(Vec2 screenPoint, const std::string& fishId) {
  mFishingRod->SetActive(false);
  mCastAnim->SetActive(true);
  mCastAnim->GetNode()->SetPosition(screenPoint);
  mCastAnim->Wear(fishId);
  mCastAnim->SetAnimation(0, "animation", false);
  AudioManager::Instance->PlaySound("Sound/Skill_Throw");
}

// Holds the clock from the first moment. Who releases it depends on the outcome: this routine
// after a refused request, ReportEmptyCast after an empty one, and TunnInFish once a catch has
// landed.
Routine FishDialog::CastOn(Ref<Wave> wave) {
  mIsPause = true;
  wave->Hook();
  ShowCast(Vec2(wave->GetNode()->Position()), wave->FishId());
  co_await Seconds(kSecondsToStrike);

  wave->AnimSpeed(1);
  GoodsList caught;
  bool isRefused = false;
  ApiHelper::GetFish(wave->FishId(), WaveType(), [&](ApiErrCode code, const GoodsList& goods) {
    isRefused = code != ApiErrCode::Ok;
    caught = goods;
  });
  if (!caught.empty()) ShowCatch(caught, wave->GetNode()->LocalPosition());
  co_await ReelIn();

  if (wave) RemoveWave(*wave);
  if (isRefused) {
    ResumeTimer();
  } else if (caught.empty()) {
    ReportEmptyCast();
  }
}

// The clock runs on until the strike, so the trip's time can run out during this cast. No request
// is made, and the outcome is always empty.
Routine FishDialog::CastOnEmptyWater() {
  ShowCast(Input::Position(), {});
  co_await Seconds(kSecondsToStrike);

  mIsPause = true;
  mOpenEggWidget->SetPosition(mCastAnim->GetNode()->Position());
  mOpenEggWidget->SetActive(true);
  co_await ReelIn();
  ReportEmptyCast();
}

// Takes two steps of 0.2 seconds. Hiding the animation comes last and makes IsFishing false, so
// callers must wait for this before ending a trip: EndFish would otherwise only postpone the end
// again.
Routine FishDialog::ReelIn() {
  co_await Seconds(kReelStepTime);
  mFishingRod->SetActive(true);
  co_await Seconds(kReelStepTime);
  mCastAnim->SetActive(false);
}

void FishDialog::ReportEmptyCast() {
  DialogManager::Instance->AddTipDialog("很遗憾未钓到鱼");
  // Reads and clears the postponed end in one step. The trip then ends instead of the clock
  // resuming.
  if (std::exchange(mIsEndDue, false)) return EndFish();
  ResumeTimer();
}

// Each tutorial stage asks for a fixed kind of catch. Outside the tutorial, treasure is left out
// until the DivineTree feature is open.
FishWaveType FishDialog::WaveType() const {
  switch (GuideIndex) {
    case FishGuideStage::FirstFish: return FishWaveType::FixedEquipment;
    case FishGuideStage::SecondFish: return FishWaveType::FixedTreasure;
    case FishGuideStage::SuperFish: return FishWaveType::FixedEquipment01;
    case FishGuideStage::None: break;
  }
  return GameFunction::IsUIOpen(UIName::DivineTree, false) ? FishWaveType::All : FishWaveType::NoTreasure;
}

// The dialog shows all the goods, but only the first joins the trip's catches. The caller makes
// sure that the list is not empty.
void FishDialog::ShowCatch(const GoodsList& goods, const Vec3& place) {
  mGoodInfos.push_back(goods.front());
  InitFishReward(goods.front());
  DialogManager::Instance->CreateDialog(Constant::GetFishOneDialog, {{"Goods", goods},
                                                                     {"goodsMove", Guard([this] { FishRewardMove(); })},
                                                                     {"effectPos", place},
                                                                     {"OneGoodsOrThreeGoods", true}});
  if (!IsGuidedCatch()) return;
  const bool isFirst = GuideIndex == FishGuideStage::FirstFish;
  GuideManager::Instance->TriggerCommand(isFirst ? GuideCommand::NotifyShowFirstFishReward
                                                 : GuideCommand::NotifyShowSecondFishReward);
}

// The cell waits hidden at the start of its flight. Its index in the container matches that of its
// catch in mGoodInfos.
void FishDialog::InitFishReward(const GoodsInfoPtr& item) {
  Node* cell = CreateCatchCell(item, mFishRewardParent, kCellScale);
  cell->SetLocalPosition(kFlightStart);
  cell->SetActive(false);
  mFishRewardContainer.push_back(cell);
}

// The count of landed catches is also the index of the next cell to fly: at 2, the third cell goes
// to the third slot. Nothing happens if every cell has landed.
void FishDialog::FishRewardMove() {
  if (mCurGoFishTimer >= Count(mFishRewardContainer)) return;
  if (mCurGoFishTimer >= Count(mFishRewardsTrans)) {
    Log::Error("the fishing screen has no slot for catch {}", mCurGoFishTimer + 1);
    // The catch is counted without a flight, since an uncounted one would block further casts.
    return TunnInFish();
  }
  Node* cell = mFishRewardContainer[mCurGoFishTimer];
  cell->SetActive(true);
  Tweens::Move(cell, mFishRewardsTrans[mCurGoFishTimer]->Position(), kFlightTime)
      .SetEase(Ease::Linear)
      .OnComplete([this] { TunnInFish(); });
}

void FishDialog::TunnInFish() {
  // Runs before the count is checked; if this was the last catch, EndFish holds the clock again.
  ResumeTimer();
  if (++mCurGoFishTimer < mMaxGoFishTimer) return;
  DialogManager::Instance->AddTipDialog("钓鱼结束");
  EndFish();
}
