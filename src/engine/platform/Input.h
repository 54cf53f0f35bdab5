#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

/// One thing the player did, from the window or from a script.
struct InputEvent {
  enum class Kind { Press, Move, Release, Wheel, Back, Text, Composition, Backspace, Enter, FocusGained, FocusLost };

  Kind kind = Kind::Move;
  /// In screen pixels, for the first three kinds.
  Vec2 position;
  float wheel = 0;
  std::string text;
};

/// The one touch and the back key as they are in this frame, whatever widgets lie under the touch.
namespace Input {

/// In screen pixels from the bottom left.
Vec2 Position();
/// How far the held touch has moved since the frame before.
Vec2 Delta();
bool IsHeld();
bool WasPressed();
bool WasReleased();
float Wheel();
bool WasBackPressed();

/// Queues an event for the next frame.
void Submit(InputEvent event);
/// Takes the queued events up to the first press or release, so that even the quickest tap is seen held for a frame.
/// Typing and focus are passed on to `other`.
void BeginFrame(const std::function<void(const InputEvent&)>& other);

}  // namespace Input
