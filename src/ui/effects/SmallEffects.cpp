/*
 * Small independent components, most of which animate the node they sit on by adding up frame time
 * in OnUpdate. The shake stays idle until a message sets its flag, while the blink, spin, shine
 * and wind start by themselves. The classes share no state with one another. OpenEggWidget moves
 * nothing: it passes an animation event on to a stored callback.
 */
#include "ui/effects/SmallEffects.h"

#include "data/Constant.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"

void ShakeComponent::Describe(Schema<ShakeComponent>& s) {
  s.Field("shakeTime", &ShakeComponent::shakeTime);
  s.Field("isHorizontal", &ShakeComponent::isHorizontal);
  s.Field("isVertical", &ShakeComponent::isVertical);
  s.Field("shakeAmount", &ShakeComponent::shakeAmount);
  s.Field("isAmountLess", &ShakeComponent::isAmountLess);
}

void ShakeComponent::OnStart() {
  // The resting place is read once. Each shaken position is an offset from it and not from the
  // last frame, so the offsets never add up to a drift.
  mInitPos = GetNode()->LocalPosition();
  mShakeAmount = shakeAmount;
  MessageManager::Instance->AddListener(Constant::MSG_SHAKE_SCREEN, this);
}

void ShakeComponent::OnUpdate() {
  if (!mIsRun) return;
  // The flags turn into 0 or 1, so an axis that is off multiplies its random offset by zero. Depth
  // is always zero.
  const Vec3 axes(isHorizontal, isVertical, 0);
  GetNode()->SetLocalPosition(mInitPos + Random::InsideUnitSphere() * axes * mShakeAmount);
  mRunTime += Clock::DeltaTime();
  if (mRunTime >= shakeTime) {
    InitFunc();
  } else if (isAmountLess) {
    mShakeAmount -= Clock::kFixedStep / shakeTime * shakeAmount;
  }
}

void ShakeComponent::InitFunc() {
  // Run time and amplitude go back with the flag, so that the next message gets a full shake. A
  // message during a shake changes nothing, as the flag is already set.
  mIsRun = false;
  mRunTime = 0;
  mShakeAmount = shakeAmount;
  GetNode()->SetLocalPosition(mInitPos);
}

void Blink::Describe(Schema<Blink>& s) { s.Optional("mLight", &Blink::mLight); }

void Blink::OnStart() {
  constexpr float kFadeTime = 0.5f;
  if (!mLight) return;
  mLight->color = Color::White().WithAlpha(0);
  // One loop takes 0.5 s up and 0.5 s down. It ends at the alpha it began with, so the repeat
  // shows no jump.
  Tweens::Sequence(this)
      .Append(Tweens::Fade(mLight, 1, kFadeTime))
      .Append(Tweens::Fade(mLight, 0, kFadeTime))
      .SetLoops(Tween::kForever);
}

void Rotate::OnUpdate() {
  constexpr float kDegreesPerSecond = 100;
  Vec3 angle = GetNode()->Rotation();
  // A turn takes 3.6 s. The wrap keeps the angle below 360: 359 plus a step of 2 gives 1.
  angle.y = std::fmod(angle.y + kDegreesPerSecond * Clock::DeltaTime(), 360.f);
  GetNode()->SetRotation(angle);
}

void WaveLightCtrl::Describe(Schema<WaveLightCtrl>& s) {
  s.Field("mIntervalTime", &WaveLightCtrl::mIntervalTime);
  s.Field("mIsDelay", &WaveLightCtrl::mIsDelay);
  s.Field("mDelayTime", &WaveLightCtrl::mDelayTime);
}

void WaveLightCtrl::OnStart() {
  mImage = GetComponent<Image>();
  // The shine waits at its start, not wherever the material left it.
  if (mImage) mImage->material.SetFloat("_ShineLocation", mValue);
  // From here on `mDelayTime` is the countdown that OnUpdate uses up, no longer the setting.
  if (mIsDelay) mDelayTime = Random::Range(0.f, mDelayTime);
}

void WaveLightCtrl::OnUpdate() {
  constexpr float kSweepsPerSecond = 0.8f;
  if (mDelayTime > 0) {
    mDelayTime -= Clock::DeltaTime();
    return;
  }
  mValue += kSweepsPerSecond * Clock::DeltaTime();
  mImage->material.SetFloat("_ShineLocation", mValue);
  // A sweep from 0 to 1 takes 1.25 s. The value keeps growing during the pause, to about 1.8 with
  // an interval of 1 s, and then both counters restart together.
  if (mValue < 1) return;
  mCurIntervalTime += Clock::DeltaTime();
  if (mCurIntervalTime >= mIntervalTime) mValue = mCurIntervalTime = 0;
}

void WindZoneCtrl::OnUpdate() {
  timer += Clock::DeltaTime();
  if (timer < randomTime) return;
  // Each turn draws the wait for the next one; only the first wait is the 5 s set in the header.
  randomTime = static_cast<float>(Random::Range(3, 6));
  GetNode()->SetRotation({0, Random::Range(0, 180), 0});
  timer = 0;
}

void OpenEggWidget::Describe(Schema<OpenEggWidget>& s) {
  s.Action("ShowAction", &OpenEggWidget::ShowAction);
  s.Action("HideObj", &OpenEggWidget::HideObj);
}

void OpenEggWidget::ShowAction() {
  if (mShowAction) mShowAction();
}
