/*
 * Scales an outermost canvas until its reference area fits the virtual screen, then gives it the
 * size that fills the screen at that scale. A canvas under another one keeps its own transform and
 * only passes on its sorting.
 */
#include "engine/widgets/Canvas.h"

void Canvas::Describe(Schema<Canvas>& s) {
  s.Base<SortGroup>();
  s.Field("reference", &Canvas::mReference);
}

void Canvas::Modify(DrawState& state) const {
  if (!state.onScreen) state.restScale = GetNode()->WorldScale().x;
  state.onScreen = true;
  state.unitsPerPixel = 1;
  state.group = GetNode();
  state.groupOrder = order;
}

void Canvas::Arrange() {
  Node& node = *GetNode();
  if (node.Parent() && node.Parent()->GetComponentInParent<Canvas>()) return;
  const float scale = ScaleFor(mReference);
  const Vec2 size = kVirtualScreen / scale;
  const Vec2 position = kVirtualScreen * node.Pivot();
  if (node.Scale() != Vec3(scale)) node.SetScale(scale);
  if (node.Size() != size) node.SetSize(size);
  if (Vec2(node.Position()) != position) node.SetPosition(position);
}

float Canvas::ScaleFor(Vec2 reference) {
  const Vec2 ratios = kVirtualScreen / reference;
  // If the screen is 2 times the reference's width and 3 times its height, the scale is 2 and the
  // canvas becomes 1.5 times as high as the reference.
  return std::min(ratios.x, ratios.y);
}

void Canvas::SetReferenceResolution(Vec2 reference) {
  mReference = reference;
  Arrange();
}

void WorldCanvas::OnCreate() { GetNode()->SetScale({1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1}); }

void WorldCanvas::Modify(DrawState& state) const {
  SortGroup::Modify(state);
  state.unitsPerPixel = 1;
}
