/*
 * The active flag of `rootNode` is the whole busy state: adding sets it at once, and removing
 * clears it. Requests are not counted. The spinner follows separately, at once or after the delay.
 */
#include "ui/overlays/LoadingCricleComponent.h"

void LoadingCricleComponent::Describe(Schema<LoadingCricleComponent>& s) {
  s.Field("cricle", &LoadingCricleComponent::cricle);
  s.Field("rootNode", &LoadingCricleComponent::rootNode);
}

void LoadingCricleComponent::AddLoadingCricle(float delay) {
  if (IsBlocking()) return;
  rootNode->SetActive(true);
  if (delay > 0) {
    mPendingShow = Delay(delay, [this] { Show(); });
  } else {
    Show();
  }
}

void LoadingCricleComponent::RemoveLoadingCricle() {
  if (!IsBlocking()) return;
  Hide();
  rootNode->SetActive(false);
}

void LoadingCricleComponent::Show() {
  constexpr int kHalfTurns = 100;
  cricle->Parent()->SetActive(true);
  // Each loop turns a further half circle in 1 s, so 100 loops spin for 100 s.
  mSpin = Tweens::RotateBy(cricle, -180, 1).SetEase(Ease::Linear).SetLoops(kHalfTurns, LoopType::Incremental);
}

void LoadingCricleComponent::Hide() {
  // Without this, a wait that ends early would still bring up the spinner later.
  mPendingShow.Stop();
  mSpin.Complete();
  cricle->Parent()->SetActive(false);
}
