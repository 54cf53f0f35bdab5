#pragma once

#include <cstddef>
#include <vector>

/// Every random choice of the game. Weighted draws include the sum itself, so the first entry has one extra share.
namespace RandomHelper {

/// From `min` to `max - 1`; `min` when the two are equal.
int RandomRange(int min, int max);
/// From `min` to `max`, both included.
float RandomRange(float min, float max);

/// An index drawn by weight, never one of weight 0; 0 when nothing can be drawn.
int RandomWeightsIndex(const std::vector<int>& weights);

/// A number from 0 to the sum of the weights, both included.
int RollWeights(const std::vector<int>& weights);

/// Any element from index `min` to `max - 1`, a `max` of -1 meaning the end; the default value when there is none.
template <class T>
T RandomItem(const std::vector<T>& list, int min = 0, int max = -1) {
  if (list.empty()) return T{};
  const int count = static_cast<int>(list.size());
  const int index = RandomRange(min, max == -1 ? count : max);
  return index >= 0 && index < count ? list[index] : T{};
}

/// An element drawn by weight (the first even with weight 0); the default value when the lists differ in length.
template <class T>
T RandomItemByWeights(const std::vector<T>& list, const std::vector<int>& weights) {
  if (list.size() != weights.size()) return T{};
  int roll = RollWeights(weights);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (roll <= weights[i]) return list[i];
    roll -= weights[i];
  }
  return T{};
}

/// A shuffled copy.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& list) {
  std::vector<T> shuffled;
  shuffled.reserve(list.size());
  for (const T& element : list) {
    shuffled.insert(shuffled.begin() + RandomRange(0, static_cast<int>(shuffled.size()) + 1), element);
  }
  return shuffled;
}

}  // namespace RandomHelper
