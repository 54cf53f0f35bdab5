#include "ui/overlays/ShowFinishedEffectComponent.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/motion/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/Text.h"
#include "guide/SpeechPlacement.h"
#include "ui/overlays/TransitionScene.h"

void ShowFinishedEffectComponent::Describe(Schema<ShowFinishedEffectComponent>& s) {
  s.Field("mEffectAnim", &ShowFinishedEffectComponent::mEffectAnim);
  s.Field("mText", &ShowFinishedEffectComponent::mText);
  s.Field("mBanner", &ShowFinishedEffectComponent::mBanner);
}

void ShowFinishedEffectComponent::OnCreate() {
  Instance = this;
  mRestingPlace = GetNode()->AnchoredPosition();
}

void ShowFinishedEffectComponent::Announce(const std::string& line) {
  if (mRelay && mRelay(line)) return;
  if (mShowingLeft <= 0 && mWaiting.empty() && !TransitionScene::IsScreenCovered()) return Play(line);
  mWaiting.push_back(line);
}

void ShowFinishedEffectComponent::Play(const std::string& line) {
  mText->text = line;
  KeepOffTitles();
  mEffectAnim->Play("Show");
  mShowingLeft = kShowSeconds + kGapSeconds;
  mShownFor = 0;
}

void ShowFinishedEffectComponent::OnLateUpdate() {
  mShowingLeft = std::max(0.0f, mShowingLeft - Clock::DeltaTime());
  mShownFor += Clock::DeltaTime();
  if (TransitionScene::IsScreenCovered()) {
    // A change of scene that covers the banner before it could be read brings it back in the next scene.
    if (mShowingLeft <= 0 || !mBanner->GetNode()->IsActive()) return;
    if (mShownFor < kReadSeconds) mWaiting.push_front(mText->text);
    Hide();
    return;
  }
  if (mShowingLeft <= 0 && !mWaiting.empty()) {
    const std::string line = std::move(mWaiting.front());
    mWaiting.pop_front();
    // A battle begun meanwhile takes the line into its own turn.
    if (!mRelay || !mRelay(line)) Play(line);
  }
  // A dialog may open while the banner shows, as the chapter map does on coming home from a victory.
  if (mBanner->GetNode()->IsActive()) KeepOffTitles();
}

void ShowFinishedEffectComponent::KeepOffTitles() {
  Node& node = *GetNode();
  node.SetAnchoredPosition(mRestingPlace);
  // The banner leaves the titles in view, those of the topmost dialog or of the page: it moves to the nearest height
  // that covers none.
  const std::vector<Rect> titles = SpeechKeepOut::InView();
  if (titles.empty()) return;
  const Rect banner = PointerEvents::ScreenRect(*mBanner->GetNode());
  const Vec2 centre = banner.Center();
  const Rect screen{Vec2(0), Vec2(Screen::kWidth, Screen::kHeight)};
  const Vec2 place = PlaceSpeech({banner.min - centre, banner.max - centre}, centre, screen, {}, titles);
  node.SetAnchoredPosition(mRestingPlace + (place - centre));
}

// The last moment of the animation hides the banner.
void ShowFinishedEffectComponent::Hide() {
  mEffectAnim->PlayFrom("Show", 1);
  mShowingLeft = 0;
}
