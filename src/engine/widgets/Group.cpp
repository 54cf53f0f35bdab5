/*
 * Folds each modifier's settings into the draw state: alphas multiply, grey adds up, clip boxes
 * intersect, and a mask replaces the one before it.
 */
#include "engine/widgets/Group.h"

#include "engine/widgets/Image.h"

void Group::Describe(Schema<Group>& s) {
  s.Field("alpha", &Group::alpha);
  s.Field("grey", &Group::grey);
  s.Field("blocking", &Group::blocking);
  s.Field("interactable", &Group::interactable);
}

void Group::Modify(DrawState& state) const {
  state.alpha *= Clamp01(alpha);
  state.grey |= grey;
  state.takesHits &= blocking;
}

void Clip::Modify(DrawState& state) const {
  Rect box = GetNode()->WorldRect();
  // The box goes through the zoom and shift gathered so far, so it follows a pressed button around
  // it.
  box = {box.min * state.zoom + state.shift, box.max * state.zoom + state.shift};
  if (state.clip) box = {glm::max(box.min, state.clip->min), glm::min(box.max, state.clip->max)};
  state.clip = box;
}

void Mask::Describe(Schema<Mask>& s) {
  s.Field("inverse", &Mask::inverse);
  s.Field("showShape", &Mask::showShape);
}

void Mask::Modify(DrawState& state) const {
  const Image* shape = GetComponent<Image>();
  if (!shape || !shape->IsEnabled()) return;
  // An image without a picture masks with a plain box.
  state.mask = {shape->ShownPicture() ? shape->ShownPicture().get() : &Sprites::White(), GetNode(), inverse};
  if (!showShape) state.unseen = shape;
}
