#include "ui/overlays/ShowFinishedEffectComponent.h"

#include "engine/motion/Animator.h"
#include "engine/widgets/Text.h"

void ShowFinishedEffectComponent::Describe(Schema<ShowFinishedEffectComponent>& s) {
  s.Field("mEffectAnim", &ShowFinishedEffectComponent::mEffectAnim);
  s.Field("mText", &ShowFinishedEffectComponent::mText);
}

void ShowFinishedEffectComponent::Announce(const std::string& line) {
  if (!mRelay || !mRelay(line)) Play(line);
}

void ShowFinishedEffectComponent::Play(const std::string& line) {
  mText->text = line;
  mEffectAnim->Play("Show");
}

// The last moment of the animation hides the banner.
void ShowFinishedEffectComponent::Hide() { mEffectAnim->PlayFrom("Show", 1); }
