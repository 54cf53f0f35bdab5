#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "ui/BaseDialog.h"
#include "ui/MessageManager.h"

class Animator;
class Image;
class Text;

/// The current main quest, on a scroll at the edge of the home screen. It folds away, and beckons to a new player who
/// hesitates.
class ThreadTask : public BaseDialog, public IMessageHandler {
 public:
  static void Describe(Schema<ThreadTask>& s);

  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  /// Folds the scroll, or opens it.
  void ShrinkClick();
  /// Opens the scroll at once, for the tutorial to point at.
  void Unfold() { FollowTab(true); }
  /// Opens the quest's dialog.
  void ButtonClick();

  bool IsShow = true;

 private:
  /// Positions in `mShrinkPos`.
  enum Place { kOpen, kFolded, kWindUp };

  void Init();
  void UpdateRed();
  void SetShrinkSprite(bool isShow);
  Vec2 PositionOf(Place place) const;
  void FollowTab(bool isCourtyard);
  void CheckIsLongTimeNoOperation();
  void UpdateHint();

  Ref<Text> mTaskDes;
  Ref<Text> mTaskProgress;
  Ref<Image> mProgress;
  Ref<Node> NoOK;
  Ref<Node> OK;
  Ref<Node> mRed;
  Ref<Node> mShrinkImage;
  std::vector<Ref<Node>> mShrinkPos;
  /// What the scroll hangs from: above the tab bar, or in the top bar, where it hides nothing of a page.
  Ref<Node> mCourtyardDock;
  Ref<Node> mPageDock;
  Ref<Animator> mGuideAnimator;

  /// The state last chosen by folding. The courtyard opens the scroll without changing it.
  bool mOldShow = true;
  float maxTimeOffset = 2;
  /// The game time of the last input.
  double lasterTime = 0;
  Tween mSlide;
};
