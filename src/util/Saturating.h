#pragma once

#include <concepts>
#include <limits>

/// Integer sums and differences that stop at the limits of their type rather than wrap round: for numbers that come
/// from a save, where any value may turn up.
template <std::integral Integer>
constexpr Integer SaturatingAdd(Integer a, Integer b) {
  Integer sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

template <std::integral Integer>
constexpr Integer SaturatingSub(Integer a, Integer b) {
  Integer difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b > 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}
