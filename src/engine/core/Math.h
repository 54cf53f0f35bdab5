#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Straight (not premultiplied) colour with channels from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  static constexpr Color White() { return {}; }
  static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

/// An upright rectangle; y is up.
struct Rect {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// Whether the two share more than an edge.
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

/// A placement in space: where the three unit axes and the origin end up.
struct Affine {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

  /// Scales, turns about z, x and y (degrees, in that order), then moves.
  static Affine Of(const Vec3& position, const Vec3& euler, const Vec3& scale);

  Vec3 Direction(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3 Point(const Vec3& p) const { return Direction(p) + origin; }
  Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
  /// The point that `Point` takes to `p`. An axis that is scaled to nothing answers 0.
  Vec3 InversePoint(const Vec3& p) const;
  Affine operator*(const Affine& o) const { return {Direction(o.x), Direction(o.y), Direction(o.z), Point(o.origin)}; }
};

/// Cuts toward zero; a value out of range saturates and not-a-number gives 0.
template <class Integer>
constexpr Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}
constexpr int ToInt(double value) { return Saturate<int>(value); }
constexpr int64_t ToInt64(double value) { return Saturate<int64_t>(value); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

/// The number of elements as a signed value, for index arithmetic.
template <class Container>
constexpr int Count(const Container& container) {
  return static_cast<int>(container.size());
}

/// Not-a-number gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

/// Not clamped: `t` outside 0..1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep);
/// The vector at length 1, or zero when it is too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(const Vec3& v);
/// The unit vector at `degrees` counter-clockwise from +x.
Vec2 UnitVector(float degrees);
/// One critically damped step toward `target` that never overshoots; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime);
