#pragma once

#include "data/rules/Geometry.h"
#include "engine/core/Math.h"

inline constexpr float kFullTurn = 360;
inline constexpr float kHalfTurn = 180;
inline constexpr float kQuarterTurn = 90;
/// Chances are rolled out of this many.
inline constexpr int kChanceScale = 10000;

/// Degrees counter-clockwise from +x, above 0 and up to 360. Equal points give 270.
inline float DirectionTo(Vec2 from, Vec2 to) { return GameFunction::GetAngleByPoint(from, to) + kHalfTurn; }

inline float PlanarDistance(Vec2 a, Vec2 b) { return GameFunction::getDistanceByPoint(a, b); }

/// Brings an angle that is less than one turn out back into 0 to 360.
constexpr float WrapDegrees(float degrees) {
  if (degrees < 0) return degrees + kFullTurn;
  return degrees > kFullTurn ? degrees - kFullTurn : degrees;
}

/// `part / whole`, or 0 when there is no whole.
constexpr float FractionOf(float part, float whole) { return whole > 0 ? part / whole : 0; }

/// The spacing of `count` things on a ring, in whole degrees: seven stand 51 apart.
constexpr int WholeDegreesApart(int count) { return count == 0 ? 0 : static_cast<int>(kFullTurn) / count; }
