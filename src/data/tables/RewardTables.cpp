#include "data/tables/RewardTables.h"

#include "util/RandomHelper.h"

const Static_AdsCountReward_t* StaticAdsCountReward::GetRewardNumber(int64_t number) {
  return FirstWhere([&](const Row& row) { return row.Count > number; });
}

const Static_LuckDraw_t* StaticLuckDraw::GetRandomData() { return RandomHelper::RandomItem(AllRows()); }

int StaticSignInSeven::CheckData(int index) {
  if (Contains(index)) return index;
  // Without rows the stored index is kept, so that a missing file loses no progress.
  const Row* last = Last();
  return !last || last->DayIndex < index ? index : First()->DayIndex;
}
