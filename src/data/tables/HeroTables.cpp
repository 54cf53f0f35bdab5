/*
 * Draws heroes, their lines and box qualities at random, and works out inner-power points, where
 * the total up to a level sums the per-level lookup.
 */
#include "data/tables/HeroTables.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "util/Utils.h"

std::vector<std::string> StaticRole::GetAllRoleIDs() { return Column(AllRows(), &Row::Id); }

std::string StaticRole::GetRandomRolesByQuality(int quality) {
  return RandomHelper::RandomItem(Column(Where([&](const Row& row) { return row.Quality == quality; }), &Row::Id));
}

const Static_Role_t* StaticRole::GetRandomRole() { return RandomHelper::RandomItem(AllRows()); }

std::string StaticRole::GetRandomDialogue(const std::string& roleID) {
  const Row* row = Find(roleID);
  // The message is returned in place of a line, so an unknown hero yields text and not an empty
  // string.
  if (!row) return "找不到角色id:" + roleID;
  return RandomHelper::RandomItem(std::vector{row->OutsideDialogue1, row->OutsideDialogue2, row->OutsideDialogue3});
}

int StaticRoleLevel::GetRoleMaxLevel() {
  int highest = 0;
  for (const Row& row : GetAllDatas()) highest = std::max(highest, row.Level);
  return highest;
}

int64_t StaticRoleLevel::GetRoleCostNeiGongPointByLevel(int level, int quality) {
  const Row* row = Find(level);
  if (!row) return 0;
  if (quality < 1) {
    Log::Error("{} is no hero quality", quality);
    return 0;
  }
  const std::vector<int64_t> points = Utils::ParseList<int64_t>(row->NeigongNumber);
  // Qualities count from 1 and the list from 0: with points 5, 8, 12, quality 2 gives 8 and
  // quality 4 gives 0.
  return quality <= Count(points) ? points[quality - 1] : 0;
}

int64_t StaticRoleLevel::GetRoleAllCostNeiGongPoint(int level, int quality) {
  int64_t sum = 0;
  for (const Row& row : GetAllDatas()) {
    if (row.Level <= level) sum += GetRoleCostNeiGongPointByLevel(row.Level, quality);
  }
  return sum;
}

int StaticRoleQualityFloors::GetRoleQuality(int chapterID) {
  const Row* row = Find(chapterID);
  if (!row || row->QualityWeight.empty()) return 1;
  // The drawn index counts from 0 and qualities from 1, so landing on the second weight gives
  // quality 2.
  return RandomHelper::RandomWeightsIndex(Utils::ParseList<int>(row->QualityWeight)) + 1;
}
