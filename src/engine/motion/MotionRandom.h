#pragma once

#include "engine/core/Math.h"

/// Chance for looks alone. It has a generator of its own, so that effects never change how a seeded game goes.
namespace MotionRandom {

/// From `range.x` to `range.y`.
float Range(Vec2 range);
/// From 0 up to but not including `count`.
int Index(int count);

}  // namespace MotionRandom
