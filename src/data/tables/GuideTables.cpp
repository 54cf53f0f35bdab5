/*
 * Looks up tutorial steps by group and index, and turns unlock rows into progress codes, which
 * decide the loading tips that may be drawn.
 */
#include "data/tables/GuideTables.h"

#include "data/Progress.h"
#include "util/RandomHelper.h"

const Static_Guide_t* StaticGuide::GetGuideData(int guideID, int guideIndex) {
  return FirstWhere([&](const Row& row) { return row.ID == guideID && row.Index == guideIndex; });
}

std::vector<const Static_Guide_t*> StaticGuide::GetGuideGroup(int guideID) {
  return Where([&](const Row& row) { return row.ID == guideID; });
}

int StaticGuide::GetStartGuideGroupID() {
  constexpr int kHighestStartGroup = 999;
  int smallest = kHighestStartGroup;
  for (const Row& row : GetAllDatas()) smallest = std::min(smallest, row.ID);
  return smallest;
}

bool StaticGuide::IsFinishGuide(int guideID, int guideIndex) {
  // Only a later step makes this false, so a group without rows also counts as finished.
  return !FirstWhere([&](const Row& row) { return row.ID == guideID && row.Index > guideIndex; });
}

int StaticUnlock::GetUnLockChapter(int modle) {
  const Row* row = Find(modle);
  return row ? LevelWave(row->UnlockChapter, row->UnlockWave) : 0;
}

std::string StaticTips::GetRandomTip(int unlockChapter) {
  // A feature without an unlock row has code 0, so its tips can be drawn at any progress from 0
  // up.
  const auto open = Where([&](const Row& row) { return StaticUnlock::GetUnLockChapter(row.OpenMod) <= unlockChapter; });
  return RandomHelper::RandomItem(Column(open, &Row::Text));
}
