#pragma once

#include "engine/core/Component.h"

class Animator;
class Group;
class Image;
class SkeletonSkinAnimatorController;
class Text;
class Trail;

/// On the root of every fighter's template: where its body is, and the parts that its view drives.
class BattleUnitConfig : public Component {
 public:
  static void Describe(Schema<BattleUnitConfig>& s);

  /// From the feet to the middle of the body.
  Vec2 mBodyCenterPos;
  /// Holds the bars and the speech bubble, which must not be mirrored with the body.
  Ref<Node> mUprightObject;

  bool mNeedPaintHp = true;
  Ref<Node> mHpBarObject;
  /// The fill, and the lighter one that trails behind it.
  Ref<Image> mHpBarValue1;
  Ref<Image> mHpBarValue2;
  Ref<Group> mHpBarAlphaGroup;
  Vec2 mHpBarPaintPos;

  bool mNeedPaintMp = false;
  Ref<Node> mMpBarObject;
  /// The fill when short of MP, the fill otherwise, and the two that blink.
  Ref<Image> mMpBarValue1;
  Ref<Image> mMpBarValue2;
  Ref<Image> mMpBarValue3;
  Ref<Image> mMpBarValue4;

  /// The ring under the hero and its marks for a ready ace.
  bool mNeedPaintCoordinate = false;
  Ref<Node> mNormalRingObject;
  Ref<Node> mCanUseRingObject;
  Ref<Node> mAceTriangleObject;

  Ref<Node> mTalkObject;
  Ref<Group> mTalkAlphaGroup;
  Ref<Text> mTextTalk;

  /// A second animator, driven in step with the model's.
  Ref<Animator> mEffectAnimator;
  Ref<SkeletonSkinAnimatorController> mSkeletonSkinAnimatorController;
  /// The trail of a fighter that is sent flying.
  Ref<Node> mSmokeObject;
  /// The streak behind the dashing hero.
  Ref<Trail> mDashTrail;
  /// The bubble around the hero while the protection after a revive holds.
  Ref<Node> mGuardObject;
};
