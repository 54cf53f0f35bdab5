/*
 * Checks which kinds of task an event advances and how its amount is counted. PlantTasks sets up
 * one achievement and one main-line quest for a task type, ExecTaskEvent reports the event, and
 * the test then reads the player's counters. Some types add the reported amount, some keep the
 * best, and others ignore it and look at the player's state.
 */
#include "data/rules/TaskRules.h"

#include "data/tables/TaskTables.h"
#include "tests/support/SmallGameTest.h"

using GameFunction::ExecTaskEvent;
using enum TaskType;

namespace {

class TaskRules : public SmallGameTest {
 protected:
  /// One achievement (group 1) and one main-line quest of that type.
  static void PlantTasks(TaskType type, int condition, int target) {
    const int code = static_cast<int>(type);
    Plant<StaticTask>({"ID,TaskKind,TaskGroup,TaskType,FinishCondition,CompleteNumber",
                       fmt::format("feat,3,1,{},-1,99", code),
                       fmt::format("main1,4,0,{},{},{}", code, condition, target)});
    // Progress left by the previous type would otherwise be counted for this one. Daily and pass
    // progress is stored per type and needs no reset.
    User().mAchievementTaskInfos.clear();
    User().mGuideTaskTimes = 0;
  }

  // Throws when the achievement has no record yet, so callers that allow for this check for an
  // empty map first.
  static int Achieved() { return User().mAchievementTaskInfos.at(1)->times; }
};

TEST_F(TaskRules, EachEventFeedsItsOwnKindsOfTask) {
  const std::pair<TaskType, std::string> cases[] = {
      {KillMonsterOnce, "daily achievement quest pass"},
      {OpenMainUIAdsOnce, "daily achievement quest pass"},
      {AdsOnce, "daily achievement pass"},
      {ShopOpenBoxOnce, "daily achievement pass"},
      {ShopBuyOnce, "achievement pass"},
      {TreasureTreeBreach, "daily achievement quest"},
      {EquipmentStrengthOnce, "achievement quest"},
      {OpenShopGoodsBoxOnce, "achievement quest"},
      {SkillAwakening, "achievement"},
      {static_cast<TaskType>(77), ""},
  };
  const RouteSpy refreshes("MSG_NOTIFY_REFRESH_TASK");
  for (const auto& [type, expected] : cases) {
    // The target of 99 is far above the 3 that is reported, so the quest does not complete and its
    // count can be read.
    PlantTasks(type, -1, 99);
    ExecTaskEvent(type, 3);
    Texts fed;
    if (User().mDailyTaskInfos.contains(type)) fed.push_back("daily");
    if (!User().mAchievementTaskInfos.empty() && Achieved() == 3) fed.push_back("achievement");
    if (User().mGuideTaskTimes == 3) fed.push_back("quest");
    if (User().mBattlePassDailyTasks.Get(type) == 3 && User().mBattlePassSeasonTasks.Get(type) == 3)
      fed.push_back("pass");
    EXPECT_EQ(fmt::format("{}", fmt::join(fed, " ")), expected) << EnumName(type);
  }
  // Every event sends one refresh, even the unknown type 77 that feeds nothing.
  EXPECT_EQ(refreshes.count, Count(std::span(cases)));
}

TEST_F(TaskRules, TheFightPowerAchievementKeepsTheBest) {
  PlantTasks(FightPowerMax, -1, 99);
  // The best value comes second, so neither the last value, 400, nor the sum, 1200, would pass.
  for (const int power : {300, 500, 400}) ExecTaskEvent(FightPowerMax, power);
  EXPECT_EQ(Achieved(), 500);
}

TEST_F(TaskRules, LevelTasksLookAtWhatThePlayerOwnsNotAtTheEvent) {
  PlantTasks(RoleUpLevel, -1, 3);
  User().OnWarRoleInfo()->level = 7;
  User().mRoleInfos.at(User().UnlockRole("shadow"))->level = 2;
  ExecTaskEvent(RoleUpLevel, 1, 2);
  // 7 is the highest level among the owned heroes, not a number from the event.
  EXPECT_EQ(Achieved(), 7);
  EXPECT_EQ(User().mGuideTaskTimes, 1);

  PlantTasks(EquipmentStrengthLevel, static_cast<int>(EquipmentType::Hat), 9);
  for (const auto slot : {EquipmentType::Ring, EquipmentType::Ring, EquipmentType::Hat})
    User().UpgradeEquipmentSlot(slot);
  ExecTaskEvent(EquipmentStrengthLevel, 0);
  // The achievement takes the highest slot, the ring with 2 upgrades. The quest is bound to the
  // hat by its condition and gets 1, although the event reports 0.
  EXPECT_EQ(Achieved(), 2);
  EXPECT_EQ(User().mGuideTaskTimes, 1);

  PlantTasks(GameLevelID, 1, 1);
  ExecTaskEvent(GameLevelID, 1, 5);
  // The player is still in chapter 1, so the reported 5 does not complete the quest. Being in
  // chapter 2 does, even with an event of 0.
  EXPECT_EQ(User().mGuideTaskStatus, TaskStatus::Pending);
  User().mChapterId = 2;
  ExecTaskEvent(GameLevelID, 1, 0);
  EXPECT_EQ(User().mGuideTaskStatus, TaskStatus::Completed);
}

}  // namespace
