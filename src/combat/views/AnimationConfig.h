#pragma once

#include "combat/CombatTypes.h"
#include "engine/core/Component.h"

namespace Vy::Combat {

/// A named place on a model.
struct ModelPoint {
  static void Describe(Schema<ModelPoint>& s);

  ViewPointType mViewPointType{};
  Ref<Node> mPointObject;
};

/// How long an animation takes, and when in it the blow lands.
struct AnimationTime {
  static void Describe(Schema<AnimationTime>& s);

  float KeyPointLeftTime() const { return mTotalTime - mKeyPointTime; }

  AnimationType mAnimationType{};
  float mTotalTime = 0;
  float mKeyPointTime = 0;
};

/// What a unit's model says about itself.
class AnimationConfig : public ::Component {
 public:
  static void Describe(Schema<AnimationConfig>& s);

  /// Puts the model's own choice for `DefaultAttack` and `DefaultRelease`.
  AnimationType ConvertAnimationType(AnimationType type) const;
  /// Null when there is no entry for exactly that type.
  const AnimationTime* GetAnimationTimeConfig(AnimationType type) const;
  /// Without an entry an animation takes 1 second and has no key point.
  float GetAnimTotalTime(AnimationType type) const;
  float GetAnimKeyPointTime(AnimationType type) const;
  float GetAnimKeyPointLeftTime(AnimationType type) const;
  /// The model itself for a point that it does not name.
  Node* GetModelPoint(ViewPointType point) const;

  float mModeRadius = 0.5f;
  std::vector<ModelPoint> mModelPoints;
  AnimationType mDefaultAttack = AnimationType::Attack;
  AnimationType mDefaultRelease = AnimationType::Release;
  std::vector<AnimationTime> mAnimationTimes;
};

}  // namespace Vy::Combat
