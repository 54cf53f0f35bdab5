#include "data/rules/RedDots.h"

#include "battle/flow/RunningManager.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TaskTables.h"
#include "tests/support/SmallGameTest.h"

using namespace GameFunction;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using RedDots = SmallGameTest;

TEST_F(RedDots, TheShopDotStartsOneStepAfterTheShopOpens) {
  Plant<StaticUnlock>({"Id,UnlockChapter,UnlockWave", "4,1,3"});
  User().mChapterMonsterWaveIndex = 3;
  EXPECT_FALSE(ShopBoxIsRed());
  User().mChapterMonsterWaveIndex = 4;
  EXPECT_TRUE(ShopBoxIsRed());
}

TEST_F(RedDots, HeroesShowWhenTheirUnlockOrNextLevelCanBePaid) {
  User().mProps = {{"tabbyBits", 10}, {"shadowBits", 50}, {"Gold", 100}};
  EXPECT_THAT(RoleIsRed(), ElementsAre("shadow"));
  User().mProps["Gold"] = 500;
  EXPECT_THAT(RoleIsRed(), ElementsAre("tabby", "shadow"));
  User().OnWarRoleInfo()->level = 2;
  EXPECT_THAT(RoleIsRed(), ElementsAre("shadow"));
  EXPECT_THAT(TakeToasts(), IsEmpty());
}

TEST_F(RedDots, EquipmentShowsForAWornSlotOrAnUnseenPiece) {
  Plant<StaticEquipStrengthen>({"Level,CostPaper,CostGold", "1,2,100"});
  User().mProps = {{"d4", 2}, {"Gold", 100}};
  User().WearEquipment(EquipmentType::Hat, AddPiece("hat")->UID);
  EXPECT_TRUE(EquipIsRed());
  User().UnDressEquipment(EquipmentType::Hat);
  EXPECT_FALSE(EquipIsRed());
  RunningManager::Instance->RefreshEquipMentInfo(1);
  EXPECT_TRUE(EquipIsRed());
}

TEST_F(RedDots, TasksShowUntilEverythingIsCollected) {
  Plant<StaticTask>(
      {"ID,TaskKind,TaskGroup,TaskType,CompleteNumber,RewardCount", "daily,1,0,101,5,20", "feat,3,1,101,5,1"});
  Plant<StaticDailyReward>({"ID,Point", "1,20", "2,21"});
  const auto progress = [](int times) {
    User().UpdateDailyTask(TaskType::KillMonsterOnce, times);
    User().UpdateAchievementTaskInfo(TaskType::KillMonsterOnce, times, true);
  };
  progress(4);
  EXPECT_FALSE(DailyTaskIsRed() || AchievementRedTip());
  progress(1);
  EXPECT_TRUE(DailyTaskIsRed() && AchievementRedTip());
  User().ReciveDailyTaskPoint(TaskType::KillMonsterOnce);
  EXPECT_TRUE(DailyTaskIsRed());
  User().ReceiveDialyTaskReward(1);
  User().ReceiveAchievementTaskReward(1, "feat");
  EXPECT_FALSE(DailyTaskIsRed() || AchievementRedTip());
}

TEST_F(RedDots, TheTreeAsksForCoinsOnlyBeforeABreakthrough) {
  Plant<StaticTreasureTree>({"LevelIndex,LevelID,Price", "1,1,10", "2,2,10", "3,100,10"});
  EXPECT_FALSE(DivineTreesIsRed());
  User().mTreasureTreeLevelIndex = 1;
  EXPECT_TRUE(DivineTreesIsRed());
  User().mTreasureTreeLevelIndex = 2;
  EXPECT_FALSE(DivineTreesIsRed());
  User().mProps["TreeCoin"] = 10;
  EXPECT_TRUE(DivineTreesIsRed());
}

TEST_F(RedDots, IdleRewardsShowFromAnHoursWorthButNeverForARateOfZero) {
  User().mOnHookCumulativeRewards = {{"Gold", 3599}, {"d1", 30}, {"d2", 29}};
  EXPECT_FALSE(OnHookIsRed());
  User().mOnHookCumulativeRewards["d3"] = 1;
  EXPECT_TRUE(OnHookIsRed());
  Plant<StaticChapter>({"Id,ChapterType,ChapterTarget,TimeGold,TimeDrawing", "1,1,10,3600,0"});
  EXPECT_FALSE(OnHookIsRed());
  User().mOnHookCumulativeRewards["Gold"] = 3600;
  EXPECT_TRUE(OnHookIsRed());
}

}  // namespace
