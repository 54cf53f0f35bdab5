/*
 * Converts between a value from 0 to 1 and the handle's place on its track. The handle covers
 * handleShare of the track, so its start can travel only over the rest.
 */
#include "engine/widgets/ScrollBar.h"

void ScrollBar::Describe(Schema<ScrollBar>& s) {
  s.Field("value", &ScrollBar::mValue);
  s.Field("changed", &ScrollBar::changed);
  s.Optional("handle", &ScrollBar::handle);
  s.Field("vertical", &ScrollBar::vertical);
  s.Field("handleShare", &ScrollBar::handleShare);
  s.Field("interactable", &ScrollBar::interactable);
}

void ScrollBar::Arrange() {
  if (!handle) return;
  const int axis = vertical ? 1 : 0;
  Vec2 min = handle->AnchorMin();
  Vec2 max = handle->AnchorMax();
  min[axis] = mValue * (1 - handleShare);
  max[axis] = min[axis] + handleShare;
  if (min != handle->AnchorMin() || max != handle->AnchorMax()) handle->SetAnchors(min, max);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  // A handle that fills the track has no travel, and the division below would be by zero.
  if (!interactable || handleShare >= 1) return;
  const int axis = vertical ? 1 : 0;
  const Node& track = handle ? *handle->Parent() : *GetNode();
  const float along = (track.ToLocal(event.position) - track.LocalRect().min)[axis] / track.Size()[axis];
  // Centres the handle on the pointer: with a share of 0.2, a point at 0.5 gives (0.5 - 0.1) / 0.8
  // = 0.5.
  SetValue((along - handleShare / 2) / (1 - handleShare));
}

void ScrollBar::SetValue(float value) {
  const float before = std::exchange(mValue, Clamp01(value));
  if (mValue != before) changed.Invoke(mValue);
}
