/*
 * Answers questions about the ranking tables by walking their rows in file order, mostly with
 * FirstWhere. Range cells are split again at each lookup by ParseRange, so a malformed cell logs
 * an error whenever a search reaches it, and its row or window then matches nothing.
 */
#include "data/tables/RankTables.h"

#include "engine/core/Log.h"
#include "util/Utils.h"

namespace {

/// The two ends of a range cell; none, after a log line, when it has fewer.
std::optional<std::pair<int, int>> ParseRange(std::string_view text, char separator, std::string_view table) {
  const std::vector<int> ends = Utils::ParseList<int>(text, separator);
  if (ends.size() >= 2) return std::pair(ends[0], ends[1]);
  Log::Error("CSV/{}.csv: \"{}\" is no range", table, text);
  return std::nullopt;
}

}  // namespace

std::vector<int> StaticRankPerformer::GetRankPerformerActiveTypes() {
  std::vector<int> types;
  // Clamped because insert takes an unsigned count, which a negative number would turn into a huge
  // one.
  for (const Row& row : GetAllDatas()) types.insert(types.end(), std::max(row.Number, 0), row.PerformerType);
  return types;
}

const Static_RankActiveTime_t* StaticRankActiveTime::GetActiveDataByHour(int hour) {
  const auto holdsHour = [&](std::string_view window) {
    const auto hours = ParseRange(window, '-', Row::kFile);
    return hours && hour >= hours->first && hour < hours->second;
  };
  return FirstWhere([&](const Row& row) { return std::ranges::any_of(Utils::Split(row.ActiveTime), holdsHour); });
}

// The last row whose Level is not above the power wins, so rows must ascend by Level. Power below
// every band gives 0.
float StaticRankPowerGrowUp::GetRankPowerGrow(int64_t fight) {
  float factor = 0;
  for (const Row& row : GetAllDatas()) {
    if (row.Level <= fight) factor = row.PowerGrowUp1;
  }
  return factor;
}

int StaticRankWave::GetWave(float fightPower) {
  // Needs ascending targets. With 100 for wave 1 and 200 for wave 2, power 150 stops at wave 2 and
  // gives 1.
  const Row* outOfReach = FirstWhere([&](const Row& row) { return fightPower < static_cast<float>(row.TargetPower); });
  if (outOfReach) return outOfReach->Wave - 1;
  return GetCount() == 0 ? 0 : Last()->Wave;
}

const Static_RankReward_t* StaticRankReward::GetRankReward(int rank) {
  return FirstWhere([&](const Row& row) {
    const auto places = ParseRange(row.Rank, ';', Row::kFile);
    return places && rank >= places->first && rank <= places->second;
  });
}

const Static_RankReward_t* StaticRankReward::GetRankRewarkByKey(const std::string& rank) {
  const Row* row = Find(rank);
  if (!row) Log::Error("no contains" + rank);
  return row;
}
