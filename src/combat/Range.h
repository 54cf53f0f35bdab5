#pragma once

#include <limits>
#include <string_view>

#include "engine/core/Parse.h"

namespace Vy::Combat {

/// The numbers from `Start` to `End`, both included. Assets write it as "start end".
struct Range {
  static constexpr Range Max() { return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()}; }

  constexpr float Diff() const { return End - Start; }
  constexpr bool ContainValue(float value) const { return Start <= value && value <= End; }

  float Start = 0;
  float End = 0;
};

}  // namespace Vy::Combat

template <>
struct ValueTraits<Vy::Combat::Range> {
  static Vy::Combat::Range Parse(std::string_view text) {
    const Vec2 ends = ValueTraits<Vec2>::Parse(text);
    return {ends.x, ends.y};
  }
};
