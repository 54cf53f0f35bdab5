/*
 * Maps the raw output of one shared generator to ranges, so equal seeds give equal results only
 * while the order of draws stays the same.
 */
#include "engine/core/Random.h"

#include <random>

namespace Random {
namespace {

// The standard distributions differ between libraries, so only the raw generator is used.
std::mt19937_64 generator;

}  // namespace

void Seed(uint64_t seed) { generator.seed(seed); }

int Range(int min, int max) {
  if (min == max) return min;
  // Widened first, since the distance between two ints can overflow an int. Range(5, 2) has span
  // -3 and steps 0 to 2, giving 5, 4 or 3.
  const int64_t span = int64_t{max} - min;
  const auto step = static_cast<int64_t>(generator() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float Range(float min, float max) { return Lerp(min, max, Value()); }

float Value() {
  // A float holds 24-bit integers exactly, so the top draw divides to exactly 1.
  constexpr uint64_t kSteps = (1 << 24) - 1;
  return static_cast<float>(generator() & kSteps) / kSteps;
}

Vec3 InsideUnitSphere() {
  // Redraws points of the cube that miss the sphere, which keeps the spread even but makes the
  // number of draws vary.
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace Random
