#include "ui/effects/AnimatorHelper.h"

#include "engine/motion/Animator.h"

void AnimatorHelper::Describe(Schema<AnimatorHelper>& s) {
  s.Action("Play", &AnimatorHelper::PlayState);
  s.Action("Pause", &AnimatorHelper::Pause);
  s.Action("GoOnPlay", &AnimatorHelper::GoOnPlay);
}

void AnimatorHelper::Play(const std::string& animName, Action finishEvent) {
  StartRoutine(PlayProgress(animName, 1, {}, std::move(finishEvent)));
}

Routine AnimatorHelper::PlayProgress(std::string animName, float progress, Action progressEvent, Action finishEvent) {
  const Ref<Animator> animator = GetComponent<Animator>();
  if (!animator) {
    Log::Error("当前节点没有Animator");
    co_return;
  }
  AnimName = animName;
  animator->Play(animName);
  co_await Until([&] { return animator->CurrentState() == animName; });
  co_await Until([&] { return animator->NormalizedTime() >= progress; });
  if (progress < 1) {
    if (progressEvent) progressEvent();
    co_await Until([&] { return animator->NormalizedTime() >= 1; });
  }
  if (finishEvent) finishEvent();
}

void AnimatorHelper::Pause() {
  if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
}

void AnimatorHelper::GoOnPlay() {
  if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(true);
}
