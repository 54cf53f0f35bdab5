#pragma once

#include "engine/core/Math.h"

/// The virtual screen, whatever the size of the window.
namespace Screen {

inline constexpr int kWidth = 1080;
inline constexpr int kHeight = 1920;

/// The part that no notch covers. A desktop has none, so the setting `notch` gives its height in pixels.
Rect SafeArea();

}  // namespace Screen
