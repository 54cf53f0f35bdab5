#pragma once

#include <string>
#include <vector>

#include "guide/GuideTypes.h"
#include "ui/CustomBehaviour.h"

class SpriteRenderer;
struct Static_Guide_t;

/// What a tutorial step points at and how it ends. Its row of the guide table gives its place, conditions and text.
struct GuideItem {
  static void Describe(Schema<GuideItem>& s);

  /// Null when the table has no such row.
  const Static_Guide_t* GuideData() const;

  std::string mGuideID;
  /// Only for the message about a missing row.
  int mGuideGroupID = 0;
  int mGuideInx = 0;
  /// The step may begin only while this trigger is pending.
  GuideCommand mTriggerCommand = GuideCommand::None;
  /// This command ends the step, which then takes no tap.
  GuideCommand mFinishedCommand = GuideCommand::None;
  /// Seconds before the step shows, and seconds after that in which taps are ignored; input is blocked during both.
  float mDelayTime = 0;
  float mMaskTouchDelayTime = 0;
  GuideType mGuideType = GuideType::Click;
  GuideShape mGuideShape = GuideShape::Circle;
  GuidePosition mGuideTipsPosition = GuidePosition::Center;

  /// What the spotlight frames.
  Ref<Node> mClickImage;
  /// The step does not begin while the target is hidden or lies under a dialog, a page or the transition mask.
  bool mWaitsForTarget = false;
  /// A lesson that spends what it was given: when its turn comes and the player holds fewer than `mNeedsCount` of the
  /// prop `mNeedsProp`, its group is recorded as finished instead of shown.
  std::string mNeedsProp;
  int64_t mNeedsCount = 0;
  /// The target is an overlay of the guide's own, shown only during the step and laid over `mSceneFixSprite`.
  bool mIsTempArea = false;
  Ref<SpriteRenderer> mSceneFixSprite;
  /// A tap on the target also reaches what lies beneath it.
  bool mEnablePass = false;
  bool mIsMaskBlack = false;
  GuideContinueType mClickGuideContineType = GuideContinueType::ClickMask;
  bool mIsShowHand = true;
  int mHandAngle = 0;
  Ref<Node> mDrawStart;
  Ref<Node> mDrawEnd;

  Event<> mOnGuideStart;
  Event<> mOnGuideEnd;
};

/// Holds the steps of a scene or dialog and offers them to the guide manager, in order, every frame.
class GuideCtrl : public CustomBehaviour {
 public:
  static void Describe(Schema<GuideCtrl>& s);

  void OnUpdate() override;

  std::vector<GuideItem> mGuideList;

 private:
  bool MayBegin(const GuideItem& step) const;
};
