#pragma once

#include "engine/core/Component.h"
#include "engine/motion/Tween.h"

class Image;
class Text;

/// The mask that covers a change of scene and shows a tip. The arriving scene opens it with `DoMaskOut`.
class TransitionScene : public Component {
 public:
  static inline Ref<TransitionScene> Instance;
  static void Describe(Schema<TransitionScene>& s);

  /// Covers the screen at once.
  void ShowMask(bool isShowTip);
  /// Picks a new tip from those that the player's progress has unlocked.
  void ShowTip();
  /// After a pause, an opening grows from the centre until the scene shows fully.
  void DoMaskOut(Action callBack = {});
  void DoFadeOut();
  /// Stops the animation where it is; its callback never runs.
  void Clear();
  /// Whether the mask is up, whole or opening.
  bool IsCovering() const;
  /// Whether a change of scene covers the screen now, so that what shows beneath the mask goes unseen.
  static bool IsScreenCovered();

  void OnCreate() override { Instance = this; }

 private:
  /// The opening. The cover lies below it, and goes when it is switched off.
  Ref<Node> mCutTranf;
  Ref<Image> mImage;
  Ref<Text> mTip;
  Tween mMaskAnim;
};
