/*
 * Answers questions about one model from its described data: how long an animation lasts, when its
 * key point falls and which node stands for a view point. The three timing getters first turn a
 * default type into the model's own choice, then look for its entry. Missing entries never fail;
 * each getter has a fallback.
 */
#include "combat/views/AnimationConfig.h"

namespace Vy::Combat {

void ModelPoint::Describe(Schema<ModelPoint>& s) {
  s.Field("mViewPointType", &ModelPoint::mViewPointType);
  s.Field("mPointObject", &ModelPoint::mPointObject);
}

void AnimationTime::Describe(Schema<AnimationTime>& s) {
  s.Field("mAnimationType", &AnimationTime::mAnimationType);
  s.Field("mTotalTime", &AnimationTime::mTotalTime);
  s.Field("mKeyPointTime", &AnimationTime::mKeyPointTime);
}

void AnimationConfig::Describe(Schema<AnimationConfig>& s) {
  s.Field("mModeRadius", &AnimationConfig::mModeRadius);
  s.Field("mModelPoints", &AnimationConfig::mModelPoints);
  s.Field("mDefaultAttack", &AnimationConfig::mDefaultAttack);
  s.Field("mDefaultRelease", &AnimationConfig::mDefaultRelease);
  s.Field("mAnimationTimes", &AnimationConfig::mAnimationTimes);
}

// Replaces once only: if `mDefaultAttack` itself held `DefaultRelease`, that value would come back
// unresolved.
AnimationType AnimationConfig::ConvertAnimationType(AnimationType type) const {
  if (type == AnimationType::DefaultAttack) return mDefaultAttack;
  return type == AnimationType::DefaultRelease ? mDefaultRelease : type;
}

// The first match wins, and the pointer aims into `mAnimationTimes`, so do not keep it across
// changes to that vector.
const AnimationTime* AnimationConfig::GetAnimationTimeConfig(AnimationType type) const {
  const auto found = std::ranges::find(mAnimationTimes, type, &AnimationTime::mAnimationType);
  return found == mAnimationTimes.end() ? nullptr : &*found;
}

float AnimationConfig::GetAnimTotalTime(AnimationType type) const {
  const AnimationTime* time = GetAnimationTimeConfig(ConvertAnimationType(type));
  return time ? time->mTotalTime : 1;
}

float AnimationConfig::GetAnimKeyPointTime(AnimationType type) const {
  const AnimationTime* time = GetAnimationTimeConfig(ConvertAnimationType(type));
  return time ? time->mKeyPointTime : 0;
}

// A total of 1.2 with a key point at 0.5 leaves 0.7. Without an entry this is 0, although the
// total is then 1.
float AnimationConfig::GetAnimKeyPointLeftTime(AnimationType type) const {
  const AnimationTime* time = GetAnimationTimeConfig(ConvertAnimationType(type));
  return time ? time->KeyPointLeftTime() : 0;
}

// Only an unlisted point falls back to the own node; a listed one returns its reference as it is.
Node* AnimationConfig::GetModelPoint(ViewPointType point) const {
  const auto found = std::ranges::find(mModelPoints, point, &ModelPoint::mViewPointType);
  return found == mModelPoints.end() ? GetNode() : found->mPointObject.Get();
}

}  // namespace Vy::Combat
