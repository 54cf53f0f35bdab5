#pragma once

#include <cmath>

#include "engine/core/Math.h"

/// Geometry in the battlefield's plane. A 3-D position converts to its x and y.
namespace GameFunction {

inline float getDistanceByPoint(Vec2 pos1, Vec2 pos2) {
  const float dx = pos2.x - pos1.x;
  const float dy = pos2.y - pos1.y;
  return std::sqrt(dx * dx + dy * dy);
}

/// The direction from `pos2` to `pos1` in degrees, -180 to 180, counter-clockwise from +x. Equal points give 90.
float GetAngleByPoint(Vec2 pos1, Vec2 pos2);

}  // namespace GameFunction
