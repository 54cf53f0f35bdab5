#pragma once

#include <algorithm>
#include <cstdint>

/// How much of a bar `done` out of `goal` fills. A goal of nothing counts as reached.
inline float ProgressFill(int64_t done, int64_t goal) {
  return goal > 0 ? std::min(1.f, static_cast<float>(done) / static_cast<float>(goal)) : 1;
}
