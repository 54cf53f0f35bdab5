#pragma once

#include <algorithm>

#include "engine/core/Enum.h"

namespace EnumHelper {

/// The position of a value among the members in ascending order; -1 when no member has it.
template <DescribedEnum E>
int EnumIndex(int value) {
  const std::vector<Enumerator>& members = EnumeratorsOf<E>();
  if (std::ranges::count(members, value, &Enumerator::value) == 0) return -1;
  return static_cast<int>(std::ranges::count_if(members, [&](const Enumerator& m) { return m.value < value; }));
}

/// The member with exactly that name, or the zero value.
template <DescribedEnum E>
E FromString(std::string_view name) {
  return EnumFromName<E>(name).value_or(E{});
}

}  // namespace EnumHelper
