#pragma once

#include "engine/core/Node.h"

/// What a handler learns about the pointer. Positions are pixels of the virtual screen.
struct PointerEvent {
  static constexpr int kMouseId = -1;

  Vec2 position;
  Vec2 pressPosition;
  /// The movement since the frame before.
  Vec2 delta;
  /// Notches of the wheel, positive away from the player.
  float wheel = 0;
  int pointerId = kMouseId;
  /// The topmost node under the pointer when it went down, and now.
  Ref<Node> pressed;
  Ref<Node> hovered;
};

// A component handles the pointer by also deriving from these. An event goes from the node that was hit up to the
// nearest one with an enabled handler of that kind, and all such handlers of that node run.

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears the release wherever it happens, or the moment when a drag above it takes the press away.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class PointerHoverHandler {
 public:
  virtual ~PointerHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// Answer false to leave a drag, judged by its first movement, to a handler further up if there is one.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(const PointerEvent& event) = 0;
};

/// Lets the pointer through its node, and all below it, wherever it answers false.
class HitFilter {
 public:
  virtual ~HitFilter() = default;
  virtual bool AcceptsHit(Vec2 screenPoint) const = 0;
};
