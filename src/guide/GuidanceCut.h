#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Pointer.h"
#include "guide/GuideTypes.h"

class Image;

/// The spotlight: a hole in a dim layer that closes in on the target. It steps aside while the target is hidden or
/// lies under a dialog, because the player could otherwise tap nothing at all.
class GuidanceCut : public Component {
 public:
  static void Describe(Schema<GuidanceCut>& s);

  /// Measures the target once. Without one there is no hole.
  void Init(Node* target, GuideShape guideShape, bool isShowMask);

  void OnUpdate() override;

 private:
  /// The hole, and the dim layer that is its child.
  Ref<Image> mMaskImage;
  Ref<Image> mBg;
  float mShrinkTime = 0.3f;

  Ref<Node> mTarget;
  Vec2 mTargetSize;
  Vec2 mShrinkVelocity;
};

/// Stops every touch on the dim layer except those on the target.
class GuidanceEventPenetrate : public Component, public HitFilter {
 public:
  void SetTargetImage(Node* target) { targetImage = target; }
  bool AcceptsHit(Vec2 screenPoint) const override;

 private:
  Ref<Node> targetImage;
};
