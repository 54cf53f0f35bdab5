#pragma once

#include <algorithm>
#include <vector>

#include "util/RandomHelper.h"

/// Appends the value unless the list holds it.
template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

/// Removes an element at a random position from a list that is not empty, and returns it.
template <class T>
T TakeRandom(std::vector<T>& list) {
  const auto position = list.begin() + RandomHelper::RandomRange(0, static_cast<int>(list.size()));
  T taken = std::move(*position);
  list.erase(position);
  return taken;
}
