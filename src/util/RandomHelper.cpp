/*
 * Forwards ranges to the engine's generator and draws indices by weight.
 */
#include "util/RandomHelper.h"

#include <numeric>

#include "engine/core/Random.h"

namespace RandomHelper {

int RandomRange(int min, int max) { return Random::Range(min, max); }

float RandomRange(float min, float max) { return Random::Range(min, max); }

int RollWeights(const std::vector<int>& weights) {
  const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
  return RandomRange(0, ToInt(std::max(sum, 0.0) + 1));
}

// With weights {2, 3} the roll is 0 to 5: 0 to 2 pick index 0, and 3 to 5 pick index 1.
int RandomWeightsIndex(const std::vector<int>& weights) {
  int roll = RollWeights(weights);
  for (int i = 0; i < Count(weights); ++i) {
    if (weights[i] <= 0) continue;
    if (roll <= weights[i]) return i;
    roll -= weights[i];
  }
  return 0;
}

}  // namespace RandomHelper
