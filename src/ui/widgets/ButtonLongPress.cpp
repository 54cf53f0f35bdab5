/*
 * Turns pointer events into click, long press and hover events. A press starts a delayed call that
 * sets `held`, and the release reads that flag to choose its event. `isEnter` changes only while
 * the matching hover event has bindings, so with none on `onEnterEvent` each release after a long
 * press invokes `onUpPress`.
 */
#include "ui/widgets/ButtonLongPress.h"

#include "engine/widgets/Image.h"

void ButtonLongPress::Describe(Schema<ButtonLongPress>& s) {
  s.Field("holdTime", &ButtonLongPress::holdTime);
  s.Field("onClick", &ButtonLongPress::onClick);
  s.Field("onLongPress", &ButtonLongPress::onLongPress);
  s.Field("onUpPress", &ButtonLongPress::onUpPress);
  s.Field("onEnterEvent", &ButtonLongPress::onEnterEvent);
  s.Field("onExitEvent", &ButtonLongPress::onExitEvent);
  s.Field("mNormalSprite", &ButtonLongPress::mNormalSprite);
  s.Field("mPressedSprite", &ButtonLongPress::mPressedSprite);
}

void ButtonLongPress::OnPointerDown(const PointerEvent&) {
  ShowPressed(true);
  held = false;
  mPendingLongPress = Delay(holdTime, [this] { OnLongPress(); });
}

void ButtonLongPress::OnLongPress() {
  ShowPressed(true);
  held = true;
  onLongPress.Invoke();
}

void ButtonLongPress::OnPointerUp(const PointerEvent&) {
  // Stopped first, so that a release before `holdTime` can't be followed by a long press as well
  // as the click.
  mPendingLongPress.Stop();
  ShowPressed(false);
  if (!held) {
    onClick.Invoke();
  } else if (!isEnter) {
    onUpPress.Invoke();
  }
}

void ButtonLongPress::OnPointerEnter(const PointerEvent&) {
  if (onEnterEvent.bindings.empty()) return;
  ShowPressed(true);
  isEnter = true;
  onEnterEvent.Invoke();
}

void ButtonLongPress::OnPointerExit(const PointerEvent&) {
  if (onExitEvent.bindings.empty()) return;
  ShowPressed(false);
  isEnter = false;
  onExitEvent.Invoke();
}

void ButtonLongPress::ShowPressed(bool pressed) {
  if (auto* image = GetComponent<Image>()) image->overridePicture = pressed ? mPressedSprite : mNormalSprite;
}
