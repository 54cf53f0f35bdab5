#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/motion/Tween.h"

class Group;
class Image;
class Text;

/// The tip bubble, with the speaker's portrait.
class TipCtrl : public Component {
 public:
  static void Describe(Schema<TipCtrl>& s);

  /// An empty tip hides the bubble. As in a layout, "\n" written out breaks a line.
  void Init(const std::string& roleIcon, const std::string& tip, Vec2 position);
  void MoveTo(Vec2 position);
  void Close();

 private:
  Ref<Image> mRoleIcon;
  Ref<Image> mRoleName;
  Ref<Text> mText;
  Ref<Group> mBg;
  Tween mFadeAnim;
};

/// The layer of a step that is only read: it dims the screen and takes the tap that goes on.
class GuideDialogue : public Component {
 public:
  static void Describe(Schema<GuideDialogue>& s);

  void Init(const std::string& dialogue, Vec2 bgPosition, bool isMaskBlack);
  void MoveTo(Vec2 bgPosition);
  /// What is placed where the step's tip is.
  Node& Box() const { return *mRootAnimator; }
  void Close();
  /// From `Init` until `Close`.
  bool IsValid() const { return mIsVailed; }

 private:
  /// Only for a layout that shows the line itself, besides the tip bubble.
  Ref<Text> mText;
  Ref<Node> mRootAnimator;
  Ref<Image> mMask;
  Tween mFadeAnim;
  bool mIsVailed = false;
};
