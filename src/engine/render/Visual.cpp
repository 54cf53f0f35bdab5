/*
 * Holds the fields and hit test shared by drawables, and the modifier that sorts a subtree as one.
 */
#include "engine/render/Visual.h"

namespace {

/// A member of a member, so that a layout can set it as an attribute.
template <class Outer, class Inner, class Value>
Value Outer::*Within(Inner Outer::*inner, Value Inner::*value) {
  // Relies on a member pointer being stored as a plain byte offset, so that the sum of two offsets
  // is again one.
  return std::bit_cast<Value Outer::*>(Describing::OffsetOf(inner) + Describing::OffsetOf(value));
}

}  // namespace

void Drawable::Describe(Schema<Drawable>& s) {
  s.Field("color", &Drawable::color);
  s.Field("order", &Drawable::order);
  s.Field("hit", &Drawable::hit);
  s.Field("material", &Drawable::material);
  s.Field("additive", Within(&Drawable::material, &Material::additive));
  s.Field("grey", Within(&Drawable::material, &Material::grey));
}

bool Drawable::Covers(Vec2 point) const {
  if (!hit) return false;
  const Affine& placement = GetNode()->WorldPlacement();
  // The determinant is zero when the node is scaled flat; then no inverse exists to bring the
  // point into local space.
  const bool isFlattened = placement.x.x * placement.y.y == placement.x.y * placement.y.x;
  const Rect area = HitArea();
  return !isFlattened && area.Width() > 0 && area.Contains(GetNode()->ToLocal(point));
}

void SortGroup::Describe(Schema<SortGroup>& s) { s.Field("order", &SortGroup::order); }

void SortGroup::Modify(DrawState& state) const {
  // The first group to reach the state stays, so a later one cannot split it.
  if (state.group) return;
  state.group = GetNode();
  state.groupOrder = order;
}

void CameraLayer::Describe(Schema<CameraLayer>& s) { s.Field("layer", &CameraLayer::layer); }
