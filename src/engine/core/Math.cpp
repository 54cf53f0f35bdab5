/*
 * Arithmetic for placements, directions and eased movement, with angles in degrees. `Affine::Of`
 * builds a placement from position, angles and scale, and `InversePoint` takes a point back into
 * its space. The public `Normalized` and `SmoothDamp` overloads share one template each.
 */
#include "engine/core/Math.h"

namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kShortestSmoothTime = 1e-4f;

/// Turns the pair of coordinates (a, b) counter-clockwise in all three axes of the placement.
void Turn(Affine& placement, float Vec3::*a, float Vec3::*b, float degrees) {
  if (degrees == 0) return;
  const Vec2 turn = UnitVector(degrees);
  for (Vec3* axis : {&placement.x, &placement.y, &placement.z}) {
    // Kept because the next line overwrites it while the one after still needs it. A turn by 90
    // degrees takes (1, 0) to (0, 1).
    const float first = axis->*a;
    axis->*a = first * turn.x - axis->*b * turn.y;
    axis->*b = first * turn.y + axis->*b * turn.x;
  }
}

template <class V>
V NormalizedOrZero(const V& v) {
  const float length = glm::length(v);
  // A vector this short has no dependable direction, and dividing by a length of 0 would give NaN.
  return length > kShortestDirection ? v / length : V{};
}

template <class V>
V Damp(const V& current, const V& target, V& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  // A critically damped spring, solved exactly for the step. From 10 towards 0 at rest, with a
  // smooth time of 1 and a step of 0.5, omega is 2, drift 10 and decay 0.368, so the new gap is
  // 7.36 and the velocity -7.36.
  const float omega = 2 / std::max(smoothTime, kShortestSmoothTime);
  const float decay = std::exp(-omega * deltaTime);
  const V gap = current - target;
  const V drift = (velocity + gap * omega) * deltaTime;
  const V newGap = (gap + drift) * decay;
  velocity = (velocity - drift * omega) * decay;
  // A negative product means that the step went past the target, so it ends there at rest.
  if (glm::dot(gap, newGap) >= 0) return target + newGap;
  velocity = V{};
  return target;
}

}  // namespace

Affine Affine::Of(const Vec3& position, const Vec3& euler, const Vec3& scale) {
  const Vec2 turn = euler.z == 0 ? Vec2{1, 0} : UnitVector(euler.z);
  // The turn about z is written out here; those about x and then y follow, and their order
  // matters.
  Affine placement{
      {turn.x * scale.x, turn.y * scale.x, 0}, {-turn.y * scale.y, turn.x * scale.y, 0}, {0, 0, scale.z}, position};
  Turn(placement, &Vec3::y, &Vec3::z, euler.x);
  Turn(placement, &Vec3::z, &Vec3::x, euler.y);
  return placement;
}

Vec3 Affine::InversePoint(const Vec3& p) const {
  const Vec3 offset = p - origin;
  // The volume spanned by the axes is 0 when one of them is scaled to 0, and dividing by it would
  // fail.
  const float volume = glm::dot(x, glm::cross(y, z));
  if (volume != 0) {
    return Vec3{glm::dot(offset, glm::cross(y, z)), glm::dot(offset, glm::cross(z, x)),
                glm::dot(offset, glm::cross(x, y))} /
           volume;
  }
  // A flattened placement has no inverse, so the offset is measured along each axis alone. Scale
  // (2, 0, 1) takes the offset (4, 3, 5) to (2, 0, 5).
  const auto along = [&](const Vec3& axis) {
    const float square = glm::dot(axis, axis);
    return square > 0 ? glm::dot(offset, axis) / square : 0;
  };
  return {along(x), along(y), along(z)};
}

bool Approximately(float a, float b) {
  constexpr float kRelativeError = 1e-6f;
  // The tolerance shrinks with the numbers, so only 0 itself is approximately 0.
  return std::abs(a - b) <= kRelativeError * std::max(std::abs(a), std::abs(b));
}

float MoveTowards(float current, float target, float maxStep) {
  if (std::abs(target - current) <= maxStep) return target;
  return target > current ? current + maxStep : current - maxStep;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
  const float distance = glm::distance(current, target);
  // The test for 0 matters when `maxStep` is negative, as the division below would otherwise be by
  // 0.
  if (distance == 0 || distance <= maxStep) return target;
  return current + (target - current) * (maxStep / distance);
}

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(const Vec3& v) { return NormalizedOrZero(v); }

Vec2 UnitVector(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, deltaTime);
}
