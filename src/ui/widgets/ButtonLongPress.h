#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Pointer.h"

/// A button, on a node with an image, that tells a short press from a long one.
class ButtonLongPress : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerHoverHandler {
 public:
  static void Describe(Schema<ButtonLongPress>& s);

  void SetHoldTime(float delayTime) { holdTime = delayTime; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

  Event<> onClick;
  Event<> onLongPress;
  /// The release after a long press.
  Event<> onUpPress;
  Event<> onEnterEvent;
  Event<> onExitEvent;

 private:
  void OnLongPress();
  void ShowPressed(bool pressed);

  float holdTime = 0.02f;
  bool held = false;
  bool isEnter = false;
  SpritePtr mNormalSprite;
  SpritePtr mPressedSprite;
  RoutineHandle mPendingLongPress;
};
