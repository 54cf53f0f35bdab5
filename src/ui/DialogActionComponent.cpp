/*
 * Animates a dialog in on start and out on closing, and holds the busy overlay while it closes.
 * `mIsBlocking` records that this component put the overlay up, so that it is taken down once,
 * whichever path ends the closing.
 */
#include "ui/DialogActionComponent.h"

#include "engine/widgets/Image.h"
#include "services/platform/PlatformHelper.h"
#include "ui/DialogManager.h"

namespace {

constexpr float kBackdropAlpha = 0.65f;
constexpr float kFadeTime = 0.3f;
constexpr float kOpeningScale = 0.4f;
constexpr float kScaleTime = 0.2f;
// Longer than both closing animations, so a normal close removes the overlay before the spinner is
// due.
constexpr float kSpinnerDelay = 2;
/// How much further the backdrop reaches on a screen with a notch.
constexpr float kNotchBelow = 50;
constexpr float kNotchAbove = 70;

}  // namespace

void DialogActionComponent::Describe(Schema<DialogActionComponent>& s) {
  s.Optional("mMaskImage", &DialogActionComponent::mMaskImage);
  s.Optional("mActionNode", &DialogActionComponent::mActionNode);
}

void DialogActionComponent::OnStart() {
  if (mMaskImage && PlatformHelper::IsNotch()) {
    Node* backdrop = mMaskImage->GetNode();
    backdrop->SetOffsets(backdrop->OffsetMin() - Vec2(0, kNotchBelow), backdrop->OffsetMax() + Vec2(0, kNotchAbove));
  }
  DialogIn();
}

void DialogActionComponent::DialogIn() {
  // A dialog closed before its `OnStart` must not start opening again.
  if (mIsClosing) return;
  ClearAnimation();
  if (mMaskImage) {
    mMaskImage->color = Color::Black(0);
    mFadeAnim = Tweens::Fade(mMaskImage, kBackdropAlpha, kFadeTime);
  }
  if (mActionNode) {
    mActionNode->SetScale(kOpeningScale);
    mScaleAnim = Tweens::Scale(mActionNode, 1, kScaleTime).SetEase(Ease::OutBack);
  }
}

void DialogActionComponent::DialogOut(Action cb) {
  // Must come before the flags are set, because it also lifts the block of an earlier call.
  ClearAnimation();
  mIsClosing = true;
  mIsBlocking = true;
  DialogManager::Instance->AddLoadingCricle(kSpinnerDelay);
  const auto finish = [this, cb = std::move(cb)] {
    if (cb) cb();
    LiftBlock();
  };
  if (mActionNode) mScaleAnim = Tweens::Scale(mActionNode, 0, kScaleTime).SetEase(Ease::InBack);
  if (mMaskImage) {
    // With a backdrop, the callback waits for the fade, which at 0.3 seconds outlasts the panel's
    // 0.2.
    mFadeAnim = Tweens::Fade(mMaskImage, 0, kFadeTime).OnComplete(finish);
    mScaleAnim.OnComplete([this] { LiftBlock(); });
  } else if (mActionNode) {
    mScaleAnim.OnComplete(finish);
  } else {
    // With nothing to animate, the callback runs before `DialogOut` returns.
    finish();
  }
}

void DialogActionComponent::ClearAnimation() {
  mFadeAnim.Kill();
  mScaleAnim.Kill();
  // Killed animations no longer run their end actions, so the overlay has to be lifted here or it
  // would stay up.
  LiftBlock();
}

void DialogActionComponent::LiftBlock() {
  if (std::exchange(mIsBlocking, false) && DialogManager::Instance) DialogManager::Instance->RemoveLoadingCricle();
}
