/*
 * Looks up the hourly gold and drawing rates of a campaign step and turns a rate and a span into
 * units; a missing chapter or list entry gives a rate of 0.
 */
#include "data/rules/IdleRates.h"

#include "data/tables/ChapterTables.h"
#include "engine/core/Math.h"
#include "util/Utils.h"

namespace {

float RateAt(const std::string& cell, int step) {
  const auto rates = Utils::ParseList<float>(cell);
  return step >= 0 && step < Count(rates) ? rates[step] : 0;
}

}  // namespace

IdleRates IdleRates::At(int chapterId, int waveIndex) {
  const auto* chapter = StaticChapter::GetChapter(chapterId);
  if (!chapter) return {};
  const int step = StaticChapter::GetChapterRewardIndex(chapterId, waveIndex);
  return {RateAt(chapter->TimeGold, step), RateAt(chapter->TimeDrawing, step)};
}

int64_t IdleRates::Earned(float perHour, int64_t seconds) {
  if (perHour <= 0) return 0;
  // At 1200 per hour a unit takes 3 seconds, so 9 seconds earn 3.
  const float secondsPerUnit = kSecondsPerHour / perHour;
  return ToInt64(seconds / secondsPerUnit);
}
