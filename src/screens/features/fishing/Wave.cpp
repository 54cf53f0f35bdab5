/*
 * Runs one ripple from its spawning to its removal. Spawn builds it from the fish's template, and
 * Init sets its speed and starts the loop. OnUpdate only marks the ripple as expired; OnLoopEnd
 * acts on the mark, so expiry takes effect between loops. A FishDialog is optional: with one,
 * removal and clicks go through it, and without one the ripple just hides itself.
 */
#include "screens/features/fishing/Wave.h"

#include "data/tables/FeatureTables.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"
#include "screens/features/fishing/FishDialog.h"
#include "ui/ResourceManager.h"
#include "util/RandomHelper.h"
#include "util/Utils.h"

namespace {

/// The length of the ripple's animation at speed 1.
constexpr float kClipSeconds = 1.667f;
constexpr int kRippleTrack = 1;
/// From the cast to the moment when its animation shows the fish in the air.
constexpr float kSecondsUntilPulledOut = 1.4f;

float DrawWaterTime(const std::string& fishId) {
  const auto bounds = Utils::ParseList<float>(StaticFishing::GetFishReward(fishId)->WaterTime);
  // The size is checked first because std::ranges::min needs a non-empty range. Both bounds must
  // be positive, since Init divides by the result.
  if (bounds.size() == 2 && std::ranges::min(bounds) > 0) return RandomHelper::RandomRange(bounds[0], bounds[1]);
  Log::Error("the WaterTime of fish {} is not two positive numbers", fishId);
  return kClipSeconds;
}

}  // namespace

void Wave::Describe(Schema<Wave>& s) {
  s.Field("mNewFindObj", &Wave::mNewFindObj);
  s.Field("mRippleAnim", &Wave::mRippleAnim);
  s.Action("ButtonClick", &Wave::ButtonClick);
}

Wave* Wave::Spawn(const std::string& fishId, Node* parent, FishDialog* fishDialog) {
  const Node* original = ResourceManager::Instance->LoadTemplate("Prefab/FishWave/Wave" + fishId);
  // Checked before anything is instantiated: Init reads the fish's row through DrawWaterTime,
  // which does not test for a missing one.
  if (!original || !StaticFishing::Contains(fishId)) {
    Log::Error("there is no ripple for fish {}", fishId);
    return nullptr;
  }
  Wave* wave = Instantiate(original, parent)->GetComponent<Wave>();
  wave->Init(fishId, fishDialog);
  return wave;
}

void Wave::Init(const std::string& fishId, FishDialog* fishDialog) {
  mFishId = fishId;
  mFishDialog = fishDialog;
  // A loop lasts 1.667 s at speed 1, so this stretches it to the drawn time: 3.334 s gives speed
  // 0.5.
  const float speed = kClipSeconds / DrawWaterTime(fishId);
  mActiveTimer = speed;
  AnimSpeed(speed);
  // Reuse goes through ResetActive, not Init, so a ripple gets this listener only once.
  mRippleAnim->completed.Listen(this, [this](const std::string&) { OnLoopEnd(); });
  PlayAnim();
}

void Wave::OnUpdate() {
  // The ripple's time stands still while a guide stage is active.
  if (mFishDialog && mFishDialog->GuideIndex != FishGuideStage::None) return;
  mActiveTimer -= Clock::DeltaTime();
  if (mActiveTimer <= 0) mIsVaild = false;
}

void Wave::OnLoopEnd() {
  if (mIsVaild) return;
  if (mFishDialog) {
    mFishDialog->RemoveWave(*this);
  } else {
    SetActive(false);
  }
}

void Wave::ButtonClick() {
  if (mFishDialog && mFishDialog->IsStartFishing()) mFishDialog->FishAnim(*this);
}

void Wave::Hook() {
  mIsVaild = false;
  mNewFindObj->SetActive(false);
  AnimSpeed(0);
  Tweens::Fade(mRippleAnim, 0, kSecondsUntilPulledOut).SetEase(Ease::InCubic);
}

void Wave::AnimSpeed(float speed) { mRippleAnim->timeScale = speed; }

void Wave::PlayAnim() { mRippleAnim->SetAnimation(kRippleTrack, "animation", true); }

void Wave::ResetActive() {
  SetActive(true);
  mNewFindObj->SetActive(false);
  mActiveTimer = DrawWaterTime(mFishId);
  mIsVaild = true;
  GetNode()->SetAsLastSibling();
  PlayAnim();
}
