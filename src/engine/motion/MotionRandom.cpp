/*
 * Both functions draw from one generator, so each draw moves the sequence on for the other as
 * well.
 */
#include "engine/motion/MotionRandom.h"

#include <random>

#include "engine/core/Singleton.h"

namespace {

Singleton<std::minstd_rand> gGenerator;

}  // namespace

float MotionRandom::Range(Vec2 range) {
  return Lerp(range.x, range.y, static_cast<float>((*gGenerator)()) / static_cast<float>(std::minstd_rand::max()));
}

// A `count` of 0 or 1 gives 0 without a draw.
int MotionRandom::Index(int count) { return count > 1 ? static_cast<int>((*gGenerator)() % count) : 0; }
