#pragma once

#include "engine/render/Visual.h"
#include "engine/widgets/Arranger.h"
#include "engine/widgets/Pointer.h"

/// A handle that slides along its parent's rectangle. The value is 0 at the left or the bottom and 1 at the other end.
class ScrollBar : public Modifier, public Arranger, public PointerDownHandler, public DragHandler {
 public:
  static void Describe(Schema<ScrollBar>& s);
  void Modify(DrawState&) const override {}
  bool Covers(Vec2 point) const override { return interactable && GetNode()->ContainsWorldPoint(point); }
  void Arrange() override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  float Value() const { return mValue; }
  /// Clamps the value and fires `changed`, which moves the scroll view that the bar belongs to.
  void SetValue(float value);
  void SetValueSilently(float value) { mValue = Clamp01(value); }

  Event<float> changed;
  Ref<Node> handle;
  bool vertical = false;
  /// The share of the track that is added to the handle's own length. A scroll view sets it.
  float handleShare = 0;
  bool interactable = true;

 private:
  float mValue = 0;
};
