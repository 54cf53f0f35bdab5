#pragma once

#include "engine/core/Component.h"
#include "engine/motion/Tween.h"

class Animator;
struct GuideItem;

/// The pointing paw: it taps in a loop, or shows a drag again and again.
class GuideHand : public Component {
 public:
  static void Describe(Schema<GuideHand>& s);

  void StartClickGuide(const GuideItem& step);
  void StartDrawGuide(const GuideItem& step);
  /// Taps at a point of the screen.
  void TapAt(Vec2 point, float angle = 0);
  void EndGuide();

 private:
  void ShowAt(Vec2 point, float angle);

  Ref<Animator> mHandAnimator;
  /// The trail of a drag: it grows upwards from its pivot, and lies outside the hand's node.
  Ref<Node> mDrawTarget;
  Ref<Node> mHandObject;
  Tween mHandAnim;
};
