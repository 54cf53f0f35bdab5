/*
 * Finds the direction between two points from the arc cosine, then signs it by y, because a cosine
 * alone cannot tell up from down.
 */
#include "data/rules/Geometry.h"

#include <algorithm>

float GameFunction::GetAngleByPoint(Vec2 pos1, Vec2 pos2) {
  const Vec2 offset = pos1 - pos2;
  if (offset.y == 0 && offset.x < 0) return 180;
  const float length = getDistanceByPoint(pos1, pos2);
  // Equal points keep a cosine of 0, hence 90 degrees. The clamp below catches rounding past 1,
  // for which acos would return NaN.
  const float cosine = length == 0 ? offset.x : offset.x / length;
  const float radians = std::acos(std::clamp(cosine, -1.f, 1.f));
  const float degrees = radians == 0 ? 0 : 180 / (kPi / radians);
  return offset.y < 0 ? -degrees : degrees;
}
