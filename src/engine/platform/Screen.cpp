/*
 * Shortens the virtual screen by the `notch` setting, clamped to the screen's height.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Settings.h"

Rect Screen::SafeArea() {
  const int notch = std::clamp(Settings::GetInt("notch"), 0, kHeight);
  return {Vec2(0, 0), Vec2(kWidth, kHeight - notch)};
}
