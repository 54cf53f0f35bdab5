#pragma once

#include "combat/views/UnitViewBase.h"

class Animator;

namespace Vy::Combat {

class AnimationConfig;

/// A unit view with a model: an `Animator` under the model root, and an `AnimationConfig`. Either may be missing.
class GameUnitView : public UnitViewBase {
 public:
  /// The model's parts are looked up last, so `OnInitAfter` and the context's listeners do not see them yet.
  void InitUnit() override;
  void UpdateMode(const Node* unitMode, float unitModeScale) override;

  float GetRaduis() const override;
  Node* GetPointObject(ViewPointType point) const override;

  void PlayAnimation(AnimationType type, float speed) override;
  void SetAnimationSpeed(float speed) override;
  float GetAnimTotalTime(AnimationType type) const override;
  float GetAnimKeyPointTime(AnimationType type) const override;
  float GetAnimKeyPointLeftTime(AnimationType type) const override;
  void OnDead() override;
  /// Nothing touches or steers it any more.
  void OnDelete() override;
  void SetVisiable(bool isShow) override;

 private:
  void FindModelParts();
  AnimationType StateFor(AnimationType type) const;

  Ref<Animator> mAnimator;
  Ref<AnimationConfig> mAnimationConfig;
};

}  // namespace Vy::Combat
