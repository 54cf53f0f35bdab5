#pragma once

#include "data/tables/StaticTable.h"

/// A kind of rival in the tower ranking.
struct Static_RankPerformer_t : TableRow {
  COLUMN(int, PerformerType);
  COLUMN(float, ScoreRenovate);  ///< Chance per step, on weekdays, that its floor is refreshed.
  COLUMN(float, ScoreRenovateWeekend);
  COLUMN(float, FightPower);        ///< Chance per step that its power grows.
  COLUMN(float, DayPowerMultiple);  ///< Exponent of the growth per day away.
  COLUMN(float, DayPower);          ///< Base factor of that growth.
  COLUMN(int, Number);              ///< How many rivals are of this kind.
  TABLE_KEY("RankPerformer", PerformerType)
};

class StaticRankPerformer : public StaticTable<Static_RankPerformer_t, int> {
 public:
  /// Every kind, repeated once per rival of that kind.
  static std::vector<int> GetRankPerformerActiveTypes();
  static const Row* GetDataByActiveType(int activeType) { return Find(activeType); }
};

/// Hours of the day in which rivals are more or less busy.
struct Static_RankActiveTime_t : TableRow {
  COLUMN(int, ID);
  COLUMN(std::string, ActiveTime);  ///< Windows such as "8-12", the end excluded.
  COLUMN(float, ScoreMagnification);
  COLUMN(float, FightPowerMagnification);
  COLUMN(std::string, Des);
  TABLE_KEY("RankActiveTime", ID)
};

class StaticRankActiveTime : public StaticTable<Static_RankActiveTime_t, int> {
 public:
  static const Row* GetActiveDataByHour(int hour);
};

/// How fast a rival's power grows, by band.
struct Static_RankPowerGrowUp_t : TableRow {
  COLUMN(int, Level);  ///< Lowest power of the band.
  COLUMN(float, PowerGrowUp1);
  TABLE_KEY("RankPowerGrowUp", Level)
};

class StaticRankPowerGrowUp : public StaticTable<Static_RankPowerGrowUp_t, int> {
 public:
  static float GetRankPowerGrow(int64_t fight);
};

/// The power that a rival needs for a tower floor.
struct Static_RankWave_t : TableRow {
  COLUMN(int, Wave);
  COLUMN(int64_t, TargetPower);
  TABLE_KEY("RankWave", Wave)
};

class StaticRankWave : public StaticTable<Static_RankWave_t, int> {
 public:
  /// The floor reached with that power.
  static int GetWave(float fightPower);
  static const Row* GetUnLockTips(int id) { return Find(id); }
};

/// The season reward of a range of places.
struct Static_RankReward_t : TableRow {
  COLUMN(std::string, Rank);  ///< First and last place.
  COLUMN(std::string, RewardTypes);
  COLUMN(std::string, RewardIDs);
  COLUMN(std::string, RewardCounts);
  TABLE_KEY("RankReward", Rank)
};

class StaticRankReward : public StaticTable<Static_RankReward_t, std::string> {
 public:
  static const Row* GetRankReward(int rank);
  /// Logs an error when there is no such row.
  static const Row* GetRankRewarkByKey(const std::string& rank);
};
