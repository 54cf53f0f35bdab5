#pragma once

#include "data/Enums.h"
#include "data/tables/StaticTable.h"
#include "engine/core/OrderedMap.h"

/// A daily task, an achievement stage, a main quest or a task of the battle pass.
struct Static_Task_t : TableRow {
  COLUMN(std::string, ID);
  COLUMN(int, TaskKind);
  COLUMN(int, TaskGroup);  ///< Shared by the stages of one achievement.
  COLUMN(int, TaskType);
  COLUMN(int, FinishCondition);  ///< -1 accepts any event.
  COLUMN(int, CompleteNumber);
  COLUMN(std::string, Des);
  COLUMN(std::string, GoodsType);
  COLUMN(std::string, RewardIDs);
  COLUMN(std::string, RewardCount);
  TABLE_KEY("Task", ID)
};

class StaticTask : public StaticTable<Static_Task_t, std::string> {
 public:
  static const Row* GetTask(const std::string& ID) { return Find(ID); }
  static std::vector<const Row*> GetTasksByKind(TaskKind kind);
  static const Row* GetMainGuideTask(int taskID);
  /// The description with its placeholders filled.
  static std::string GetDiscription(const std::string& taskID);
  /// Every achievement group with its stages.
  static OrderedMap<int, std::vector<const Row*>> GetAllAchieve();
  static std::vector<const Row*> ByGroupIDGetAchieve(int ID);
};

/// An activity chest of the daily-task screen.
struct Static_DailyReward_t : TableRow {
  COLUMN(int, ID);
  COLUMN(int, Point);
  COLUMN(std::string, GoodsType);
  COLUMN(std::string, GoodsId);
  COLUMN(std::string, Reward);
  COLUMN(std::string, Remark);
  TABLE_KEY("DailyReward", ID)
};

class StaticDailyReward : public StaticTable<Static_DailyReward_t, int> {
 public:
  static const Row* GetTaskReward(int id) { return Find(id); }
};

/// A level of the battle pass.
struct Static_BattlePass_t : TableRow {
  COLUMN(int, Level);
  COLUMN(int, Exp);  ///< Needed to rise from the level before.
  COLUMN(std::string, NormalReward);
  COLUMN(int, NormalRewardValue);
  COLUMN(int, SeniorLevel);
  COLUMN(std::string, SeniorReward);
  COLUMN(int, SeniorRewardValue);
  TABLE_KEY("BattlePass", Level)
};

class StaticBattlePass : public StaticTable<Static_BattlePass_t, int> {
 public:
  static const Row* GetBattlePass(int level) { return Find(level); }
  /// The level reached with that much experience.
  static int GetBattlePassDailyLevel(int64_t exp);
  /// 1 for the first level, -1 for the last, else 0.
  static int GetLevelIndex(int level);
};
