// The rivals of the tower and the season's rewards.
#include "data/NicknameUtil.h"
#include "data/tables/RankTables.h"
#include "engine/core/Math.h"
#include "tools/check/Rules.h"

namespace {

constexpr int kPlaces = 200;
constexpr int kHoursPerDay = 24;

void CheckRivals(Report& report) {
  ExpectNumberedFrom<StaticNickName>(report, 1);
  // The player takes one of the 200 places, so 199 rivals are enough.
  report.Expect<StaticRankPerformer>(Count(StaticRankPerformer::GetRankPerformerActiveTypes()) >= kPlaces - 1,
                                     "has too few rivals to fill the ranking");
  // Hours run from 0 to 23, and each one needs a window of its own or a share in a longer one.
  for (int hour = 0; hour < kHoursPerDay; ++hour) {
    report.Expect<StaticRankActiveTime>(StaticRankActiveTime::GetActiveDataByHour(hour), fmt::format("no window holds hour {}", hour));
  }

  const auto& bands = StaticRankPowerGrowUp::GetAllDatas();
  // The first band must start at level 0, or the lowest levels would fall below every band. The
  // table needs at least one row, as front() is undefined on an empty one.
  CELL(bands.front(), Level).OneOf({0});
  ExpectRising<StaticRankPowerGrowUp>(report, "Level", &Static_RankPowerGrowUp_t::Level);
  // A value of exactly 1 is allowed and leaves a rival's power as it is.
  for (const auto& band : bands) CELL(band, PowerGrowUp1).Expect(band.PowerGrowUp1 >= 1, "rivals must not grow weaker");

  // Waves may start at any number, since the first row sets it.
  ExpectNumberedFrom<StaticRankWave>(report, StaticRankWave::GetAllDatas().front().Wave);
  ExpectRising<StaticRankWave>(report, "TargetPower", &Static_RankWave_t::TargetPower);
}

}  // namespace

void CheckRanking(Report& report) {
  CheckRivals(report);
  for (const auto& reward : StaticRankReward::GetAllDatas()) {
    CELL(reward, Rank).Length(2).Integers();
    ExpectGoods(CELL(reward, RewardTypes), CELL(reward, RewardIDs), CELL(reward, RewardCounts));
  }
  for (int place = 1; place <= kPlaces; ++place) {
    if (StaticRankReward::GetRankReward(place)) continue;
    report.Expect<StaticRankReward>(false, fmt::format("place {} has no reward", place));
    // Stopping at the first gap gives one report for a missing stretch of places instead of up to
    // 200.
    break;
  }
}
