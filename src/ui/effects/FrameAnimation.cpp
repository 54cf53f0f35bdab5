#include "ui/effects/FrameAnimation.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"

void FrameAnimation::AnimationInfo::Describe(Schema<AnimationInfo>& s) {
  s.Field("name", &AnimationInfo::name);
  s.Field("sprites", &AnimationInfo::sprites);
}

void FrameAnimation::Describe(Schema<FrameAnimation>& s) {
  s.Field("timeSclae", &FrameAnimation::timeSclae);
  s.Field("animations", &FrameAnimation::animations);
  s.Field("loop", &FrameAnimation::loop);
  s.Field("autoDestroy", &FrameAnimation::autoDestroy);
  s.Field("defaultName", &FrameAnimation::defaultName);
  s.Field("intervalTime", &FrameAnimation::intervalTime);
}

const FrameAnimation::AnimationInfo* FrameAnimation::GetAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &AnimationInfo::name);
  return found == animations.end() ? nullptr : &*found;
}

void FrameAnimation::OnCreate() {
  if (defaultName.empty()) return;
  if (!GetAnimation(defaultName)) {
    Log::Warning("FrameAnimationComponent dault animtion not find");
    return;
  }
  Play(defaultName, loop);
  PlayFrame(0);
}

void FrameAnimation::Play(const std::string& animationName, bool repeat) {
  curIndex = 0;
  const AnimationInfo* animation = GetAnimation(animationName);
  if (!animation) {
    Log::Error("animation not find");
    return;
  }
  OnPlayingChanged(true);
  curSprites = animation->sprites;
  loop = repeat;
  isPlaying = true;
}

void FrameAnimation::PlayFrame(int index) {
  if (curSprites.empty()) return;
  if (index < 0 || index >= Count(curSprites)) {
    Log::Warning("帧数超过最大帧数");
    return;
  }
  curIndex = index;
  ShowPicture(curSprites[index]);
}

void FrameAnimation::Stop() {
  curSprites.clear();
  isPlaying = false;
  OnPlayingChanged(false);
  if (autoDestroy) GetNode()->Destroy();
}

void FrameAnimation::StopAndSetFrame(int index) {
  PlayFrame(index);
  Stop();
}

void FrameAnimation::OnUpdate() {
  if (!isPlaying || curSprites.size() < 2 || intervalTime <= 0 || timeSclae <= 0) return;
  const float frameTime = intervalTime / timeSclae;
  curTime += Clock::DeltaTime();
  const int64_t next = curIndex + int64_t{ToInt(curTime / frameTime)};
  if (next == curIndex) return;
  curTime = std::fmod(curTime, frameTime);
  if (!loop && next >= Count(curSprites)) {
    StopAndSetFrame(0);
  } else {
    PlayFrame(static_cast<int>(next % Count(curSprites)));
  }
}

void FrameAnimationComponent::ShowPicture(const SpritePtr& picture) {
  if (auto* frameImage = GetComponent<Image>()) frameImage->overridePicture = picture;
}

void SpriteFrameAnimationComponent::ShowPicture(const SpritePtr& picture) {
  if (auto* frameSprite = GetComponent<SpriteRenderer>()) frameSprite->picture = picture;
}

void FrameEvent::Describe(Schema<FrameEvent>& s) {
  s.Field("mLantern", &FrameEvent::mLantern);
  s.Field("mLGroup", &FrameEvent::mLGroup);
  s.Action("Function", &FrameEvent::Function);
}

void FrameEvent::Function(int IsBool) {
  constexpr float kDimmed = 0.2f;
  mTargetAlpha = IsBool ? 1 : kDimmed;
  mIsFading = true;
  mLantern->SetActive(IsBool != 0);
}

void FrameEvent::OnLateUpdate() {
  if (!mIsFading) return;
  mLGroup->alpha = MoveTowards(mLGroup->alpha, mTargetAlpha, Clock::DeltaTime());
  mIsFading = mLGroup->alpha != mTargetAlpha;
}
