#pragma once

#include "engine/widgets/Group.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/ScrollBar.h"

/// A window on a larger `content` node, moved by dragging or the wheel. It glides on and springs back at the ends.
class ScrollView : public Clip, public DragHandler, public WheelHandler {
 public:
  static void Describe(Schema<ScrollView>& s);
  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  bool Covers(Vec2 point) const override { return GetNode()->ContainsWorldPoint(point); }
  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { mIsDragging = false; }
  void OnWheel(const PointerEvent& event) override;

  /// x is 0 at the left and 1 at the right; y is 1 at the top and 0 at the bottom. It passes these while springing.
  Vec2 NormalizedPosition() const;
  /// These arrange the content first, so they may follow right after filling it.
  void SetHorizontalPosition(float position) { SetPosition(0, position); }
  void SetVerticalPosition(float position) { SetPosition(1, position); }
  void StopMovement() { mVelocity = {}; }

  /// A child; by default the first. If its pivot is central it is hung from the top, or from the left.
  Ref<Node> content;
  bool horizontal = false;
  /// Switched on at creation when neither is set.
  bool vertical = false;
  /// Follows, and moves, the view on the bar's axis. It lies outside the view.
  Ref<ScrollBar> bar;
  /// With the normalised position, late in each frame in which the content has moved.
  Event<Vec2> valueChanged;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  /// How far the content has moved from its start (left, top), and how far it can.
  Vec2 Offset() const;
  Vec2 Range() const;
  void SetOffset(int axis, float offset);
  void SetPosition(int axis, float position);
  void HangContent(int axis);
  void Glide(int axis, float deltaTime);
  void ShowOnBar();

  bool mIsDragging = false;
  Vec2 mDragStartPoint;
  Vec2 mDragStartOffset;
  Vec2 mLastOffset;
  Vec2 mVelocity;
};
