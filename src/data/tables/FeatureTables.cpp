/*
 * Answers questions about fish, travelling cats, the divine tree and cat lines by filtering the
 * table rows or pulling one column out of them.
 */
#include "data/tables/FeatureTables.h"

#include "data/Progress.h"
#include "engine/core/Math.h"
#include "util/RandomHelper.h"

std::vector<std::string> StaticFishing::GetFishID() { return Column(AllRows(), &Row::ID); }

std::vector<int> StaticFishing::GetFishWeights() { return Column(AllRows(), &Row::RippleWeight); }

std::vector<const Static_TravelCat_t*> StaticTravelCat::GetUnlocked(int chapterId, int wave) {
  // Chapter 3, wave 5 gives the code 3005, so a cat set to 3005 is included and one set to 3006 is
  // not.
  return Where([&](const Row& row) { return row.UnlockChapter <= LevelWave(chapterId, wave); });
}

int StaticTreasureTree::GetBreachCount() {
  return Count(Where([](const Row& row) { return !Contains(row.LevelID); }));
}

const Static_TreasureTree_t* StaticTreasureTree::GetTreasureLevel(int Level) {
  return FirstWhere([&](const Row& row) { return row.LevelID == Level; });
}

std::vector<const Static_TreasureTree_t*> StaticTreasureTree::GetTreasuresAttributesByLevel(int index) {
  std::vector<const Row*> taken;
  for (const Row& row : GetAllDatas()) {
    // Rows must be in ascending `LevelIndex` order: the walk ends at the first larger one and
    // would miss a smaller one behind it.
    if (row.LevelIndex > index) break;
    taken.push_back(&row);
  }
  return taken;
}

std::string StaticCatDialogue::GetRandomDialogue() { return RandomHelper::RandomItem(Column(AllRows(), &Row::Dialogue)); }
