#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// The one generator that the whole game draws from, so that a seed decides a run.
namespace Random {

void Seed(uint64_t seed);
/// From `min` up to but not including `max`; `min` when they are equal. Reversed bounds count down from `min`.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
Vec3 InsideUnitSphere();

}  // namespace Random
