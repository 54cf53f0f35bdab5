/*
 * Turns a collider's fields and its node's placement into a rounded, upright box in world space,
 * on which overlaps and closest points are computed. `WorldShape` asks the subclass for a shape
 * around the origin, then moves it to the collider's center. The serial number that enabling gets
 * from `Contacts` is what disabling hands back.
 */
#include "engine/contact/Collider.h"

#include "engine/contact/Contacts.h"

bool ContactShape::Overlaps(const ContactShape& other) const {
  // The gap on each axis, 0 where the ranges overlap: 0 to 1 against 3 to 4 gives max(0, max(0 -
  // 4, 3 - 1)) = 2.
  const Vec3 gap = glm::max(Vec3(0), glm::max(min - other.max, other.min - max));
  return glm::length(gap) <= radius + other.radius;
}

Vec3 ContactShape::ClosestPoint(const Vec3& point) const {
  return MoveTowards(glm::clamp(point, min, max), point, radius);
}

void Collider::Describe(Schema<Collider>& s) {
  s.Field("center", &Collider::center);
  s.Field("isTrigger", &Collider::isTrigger);
  s.Field("is2D", &Collider::is2D);
  s.Field("tag", &Collider::tag);
}

void Collider::OnEnable() { mSerial = Contacts::Instance->Add(*this); }
void Collider::OnDisable() { Contacts::Instance->Remove(mSerial); }

ContactShape Collider::WorldShape() const {
  ContactShape shape = Shape(glm::abs(GetNode()->WorldScale()));
  const Vec3 place = GetNode()->ToWorld(center);
  shape.min += place;
  shape.max += place;
  if (is2D) {
    // Flattened only after the move, so that the node's depth cannot keep two 2D shapes apart.
    shape.min.z = 0;
    shape.max.z = 0;
  }
  return shape;
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
  return WorldShape().ClosestPoint(is2D ? Vec3(point.x, point.y, 0) : point);
}

void SphereCollider::Describe(Schema<SphereCollider>& s) {
  s.Base<Collider>();
  s.Field("radius", &SphereCollider::radius);
}

ContactShape SphereCollider::Shape(const Vec3& scale) const {
  // The largest scale wins, since the shape can only be round.
  return {.radius = radius * std::max({scale.x, scale.y, is2D ? 0 : scale.z})};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& s) {
  s.Base<Collider>();
  s.Field("radius", &CapsuleCollider::radius);
  s.Field("height", &CapsuleCollider::height);
}

ContactShape CapsuleCollider::Shape(const Vec3& scale) const {
  const float girth = radius * std::max(scale.x, is2D ? 0 : scale.z);
  // The line ends one cap short of the height: height 2 and radius 0.5 at scale 1 give 0.5. A
  // capsule shorter than its caps becomes a sphere.
  const Vec3 top{0, std::max(0.f, height * scale.y / 2 - girth), 0};
  return {-top, top, girth};
}

void BoxCollider::Describe(Schema<BoxCollider>& s) {
  s.Base<Collider>();
  s.Field("boxSize", &BoxCollider::boxSize);
}

ContactShape BoxCollider::Shape(const Vec3& scale) const {
  // Without `abs`, a negative size would put the lower corner above the upper one.
  const Vec3 corner = glm::abs(boxSize) * scale / 2.f;
  return {-corner, corner};
}
