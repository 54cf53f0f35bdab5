#pragma once

#include "engine/render/Visual.h"
#include "engine/widgets/Pointer.h"

/// Takes taps on its node's rectangle and on whatever is hit below it. While pressed it is drawn a little smaller,
/// which leaves the node's own scale to others.
class Button : public Modifier, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  static void Describe(Schema<Button>& s);
  void OnDisable() override;
  void OnUpdate() override;
  void Modify(DrawState& state) const override;
  bool Covers(Vec2 point) const override { return GetNode()->ContainsWorldPoint(point); }
  void OnPointerDown(const PointerEvent&) override { mIsPressed = IsInteractable(); }
  void OnPointerUp(const PointerEvent&) override { mIsPressed = false; }
  void OnPointerClick(const PointerEvent& event) override;

  /// Also false inside a `Group` that is not interactable.
  bool IsInteractable() const;

  Event<> click;
  /// When false it is drawn grey and swallows taps.
  bool interactable = true;
  /// Its size while pressed; 1 for no reaction.
  float pressScale = 0.93f;

 private:
  bool mIsPressed = false;
  /// From 0, released, to 1.
  float mDepth = 0;
};
