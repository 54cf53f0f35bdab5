#pragma once

#include <cstdint>

/// What idling earns per hour at one point of the campaign.
struct IdleRates {
  static constexpr int64_t kSecondsPerHour = 3600;

  /// Both rates are 0 where the tables give none.
  static IdleRates At(int chapterId, int waveIndex);

  /// The whole units that a rate earns in `seconds`.
  static int64_t Earned(float perHour, int64_t seconds);

  float gold = 0;
  float drawings = 0;
};
