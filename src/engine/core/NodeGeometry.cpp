/*
 * Turns anchors, pivot, offsets and transform into sizes and world placements on demand. Setters
 * store local values and mark the node and all below it stale; reading a size or placement calls
 * `Refresh`, which brings the parent up to date first. A fresh node therefore has no stale
 * ancestor, and `Invalidate` may stop at a node that is already stale.
 */
#include "engine/core/Node.h"

void Node::SetLocalPosition(const Vec3& position) {
  mAnchoredPosition = Vec2(position) - AnchorPoint();
  mDepth = position.z;
  Invalidate();
}

void Node::SetPosition(const Vec3& position) { SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position); }

void Node::SetRotation(const Vec3& euler) {
  if (std::exchange(mRotation, euler) != euler) Invalidate();
}

void Node::SetScale(const Vec3& scale) {
  if (std::exchange(mScale, scale) != scale) Invalidate();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  mAnchorMin = min;
  mAnchorMax = max;
  Invalidate();
}

void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(mPivot, pivot) != pivot) Invalidate();
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(mAnchoredPosition, position) != position) Invalidate();
}

void Node::SetSizeDelta(Vec2 delta) {
  if (std::exchange(mSizeDelta, delta) != delta) Invalidate();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first because the next line uses it. Offsets of 10 and -10 give a delta of -20
  // and, with the pivot at 0.5, an anchored position of 0.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + mSizeDelta * mPivot);
}

std::array<Vec2, 4> Node::WorldCorners() const {
  const auto [min, max] = LocalRect();
  return {ToWorld(min), ToWorld(Vec2(min.x, max.y)), ToWorld(max), ToWorld(Vec2(max.x, min.y))};
}

Rect Node::WorldRect() const {
  const auto corners = WorldCorners();
  Rect box{corners[0], corners[0]};
  for (const Vec2& corner : corners) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
  return box;
}

bool Node::ContainsWorldPoint(Vec2 point) const {
  const Affine& world = WorldPlacement();
  // Inverting a collapsed placement answers 0, which can lie inside the rectangle and would count
  // as a hit.
  const bool collapsed = world.x.x * world.y.y == world.x.y * world.y.x;
  return !collapsed && LocalRect().Contains(ToLocal(point));
}

// Measured from the parent's pivot: anchors at 1 in a parent 200 wide with its pivot at 0.5 give
// 100, the right edge.
Vec2 Node::AnchorPoint() const {
  return mParent ? mParent->Size() * (mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot - mParent->mPivot) : Vec2();
}

Vec2 Node::AnchorSpan() const { return mParent ? mParent->Size() * (mAnchorMax - mAnchorMin) : Vec2(); }

void Node::Invalidate() {
  if (std::exchange(mStale, true)) return;
  for (const auto& child : mChildren) child->Invalidate();
}

void Node::Refresh() const {
  mSize = AnchorSpan() + mSizeDelta;
  const Affine local = Affine::Of(LocalPosition(), mRotation, mScale);
  // A root takes its size from the top node above it, but not a placement.
  mWorld = Parent() ? mParent->WorldPlacement() * local : local;
  mStale = false;
}
