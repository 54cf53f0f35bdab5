/*
 * Checks when each menu entry shows its red dot, the hint that something can be collected, bought
 * or upgraded. A test plants the tables that set prices, unlocks or targets, puts the player just
 * below a limit and then on it, and asks the same question each time. The answers are computed
 * from the player's current state, so no refresh is needed between a change and the next question.
 * Several tests end by planting an unlock the player has not reached, which must hide the dot
 * whatever else is true.
 */
#include "data/rules/RedDots.h"

#include "battle/flow/RunningManager.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TaskTables.h"
#include "model/state/Records.h"
#include "tests/support/SmallGameTest.h"

using namespace GameFunction;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using RedDots = SmallGameTest;

TEST_F(RedDots, TheShopDotStartsOneStepAfterTheShopOpens) {
  Plant<StaticUnlock>({"Id,UnlockChapter,UnlockWave", "4,1,3"});
  User().mChapterMonsterWaveIndex = 3;
  // The unlock is at wave 3, and reaching it exactly is not enough for the dot.
  EXPECT_FALSE(ShopBoxIsRed());
  User().mChapterMonsterWaveIndex = 4;
  EXPECT_TRUE(ShopBoxIsRed());
}

TEST_F(RedDots, HeroesShowWhenTheirUnlockOrNextLevelCanBePaid) {
  User().mProps = {{"tabbyBits", 10}, {"shadowBits", 50}, {"Gold", 100}};
  // The fragments suffice to unlock shadow, but 100 gold does not pay for tabby's next level; 500
  // does.
  EXPECT_THAT(RoleIsRed(), ElementsAre("shadow"));
  User().mProps["Gold"] = 500;
  EXPECT_THAT(RoleIsRed(), ElementsAre("tabby", "shadow"));
  User().OnWarRoleInfo()->level = 2;
  EXPECT_THAT(RoleIsRed(), ElementsAre("shadow"));
  // Asking for the dot must only check the cost. A toast about missing props would otherwise
  // appear whenever the menu is drawn.
  EXPECT_THAT(TakeToasts(), IsEmpty());
}

TEST_F(RedDots, EquipmentShowsForAWornSlotOrAnUnseenPiece) {
  Plant<StaticEquipStrengthen>({"Level,CostPaper,CostGold", "1,2,100"});
  // Exactly the price of one upgrade: 2 drawings of the hat's slot, number 4, and 100 gold.
  User().mProps = {{"d4", 2}, {"Gold", 100}};
  User().WearEquipment(EquipmentType::Hat, AddPiece("hat")->UID);
  EXPECT_TRUE(EquipIsRed());
  User().UnDressEquipment(EquipmentType::Hat);
  // The upgrade is still affordable, but an empty slot does not count.
  EXPECT_FALSE(EquipIsRed());
  // Reports one new piece, which shows the dot without any worn slot.
  RunningManager::Instance->RefreshEquipMentInfo(1);
  EXPECT_TRUE(EquipIsRed());
}

TEST_F(RedDots, TasksShowUntilEverythingIsCollected) {
  Plant<StaticTask>(
      {"ID,TaskKind,TaskGroup,TaskType,CompleteNumber,RewardCount", "daily,1,0,101,5,20", "feat,3,1,101,5,1"});
  Plant<StaticDailyReward>({"ID,Point", "1,20", "2,21"});
  // Feeds the daily task and the achievement alike. The calls add up, so 4 and then 1 reach the
  // target of 5.
  const auto progress = [](int times) {
    User().UpdateDailyTask(TaskType::KillMonsterOnce, times);
    User().UpdateAchievementTaskInfo(TaskType::KillMonsterOnce, times, true);
  };
  progress(4);
  EXPECT_FALSE(DailyTaskIsRed() || AchievementRedTip());
  progress(1);
  EXPECT_TRUE(DailyTaskIsRed() && AchievementRedTip());
  User().ReciveDailyTaskPoint(TaskType::KillMonsterOnce);
  // Collecting the task gives 20 points, which makes the first daily reward due, so the dot stays.
  // The second needs 21 and remains out of reach.
  EXPECT_TRUE(DailyTaskIsRed());
  User().ReceiveDialyTaskReward(1);
  User().ReceiveAchievementTaskReward(1, "feat");
  EXPECT_FALSE(DailyTaskIsRed() || AchievementRedTip());
}

TEST_F(RedDots, TheTreeAsksForCoinsOnlyBeforeABreakthrough) {
  Plant<StaticTreasureTree>({"LevelIndex,LevelID,Price", "1,1,10", "2,2,10", "3,100,10"});
  EXPECT_FALSE(DivineTreesIsRed());
  User().mTreasureTreeLevelIndex = 1;
  // No coins are owned here, yet the dot shows, because the next row is an ordinary step.
  EXPECT_TRUE(DivineTreesIsRed());
  User().mTreasureTreeLevelIndex = 2;
  // The next row has LevelID 100, a breakthrough, and there the price of 10 must be in hand.
  EXPECT_FALSE(DivineTreesIsRed());
  User().mProps["TreeCoin"] = 10;
  EXPECT_TRUE(DivineTreesIsRed());
}

TEST_F(RedDots, TheLotteryAndTheLakeWaitForTheirCounts) {
  SetConstants({{"LotteryCostNumber", "1;2;3;4"}, {"FishMaxTimes", "3"}});
  // The index picks the count that is needed: index 1 needs 2 rolls, index 2 needs 3. A draw
  // already used today hides the dot, and so does index 3, the last one, however many rolls there
  // are.
  const std::tuple<int, int, bool, bool> draws[] = {
      {1, 2, false, true}, {2, 2, false, false}, {2, 3, false, true}, {2, 3, true, false}, {3, 9, false, false}};
  for (const auto& [index, rolls, isUsedToday, isRed] : draws) {
    User().mLotteryIndex = index;
    User().mLottryCount = rolls;
    User().mIsLotteryed = isUsedToday;
    EXPECT_EQ(LotteyIsRed(), isRed) << index << " after " << rolls << " rolls";
  }

  User().mFishingTimes = 2;
  EXPECT_FALSE(GoFishIsMaxCountRed());
  User().mFishingTimes = 3;
  EXPECT_TRUE(GoFishIsMaxCountRed());
  Plant<StaticUnlock>({"Id,UnlockChapter,UnlockWave", "6,2,1"});
  EXPECT_FALSE(GoFishIsMaxCountRed());
}

TEST_F(RedDots, BoxesShowStoredChargesOrAKeyAndCatsShowWhenBackOrNew) {
  SetConstants({{"ShopBoxCDMaxHoarding", "2"}});
  User().mShopBoxs.clear();
  // A diamond box without a record counts as ready.
  EXPECT_TRUE(ShopBoxIsRed(ShopBoxType::Diamond));
  const auto box = std::make_shared<ShopBoxInfo>(ShopBoxInfo{.boxType = ShopBoxType::Diamond, .cumulativeTimes = 1});
  // The player holds the same object as the local pointer, so the changes to box below reach the
  // rule directly.
  User().mShopBoxs[ShopBoxType::Diamond] = box;
  EXPECT_FALSE(ShopBoxIsRed(ShopBoxType::Diamond));
  box->cumulativeTimes = 2;
  // The dot waits for the full store of 2 charges, while a goods box goes by its key.
  EXPECT_TRUE(ShopBoxIsRed(ShopBoxType::Diamond));
  EXPECT_FALSE(ShopBoxIsRed(ShopBoxType::Goods));
  User().mProps["BoxKey"] = 1;
  EXPECT_TRUE(ShopBoxIsRed(ShopBoxType::Goods));

  EXPECT_FALSE(CatIsRed());
  const auto cat = std::make_shared<TravelCatInfo>(TravelCatInfo{.id = "ginger", .downTime = 60});
  User().mTravelCatInfos = {{"ginger", cat}};
  // The cat is still away for 60 and not new; either one changing is enough for the dot.
  EXPECT_FALSE(CatIsRed());
  cat->isNew = true;
  EXPECT_TRUE(CatIsRed());
  cat->isNew = false;
  cat->downTime = 0;
  EXPECT_TRUE(CatIsRed());
}

TEST_F(RedDots, ThePassShowsAnUncollectedLevelOfEitherTrack) {
  Plant<StaticBattlePass>({"Level,Exp,SeniorLevel", "1,10,1", "2,10,3", "3,10,3"});
  // Each level costs 10, so 19 reaches level 1 only and the reward of level 2 is not due.
  User().mBattlePassDailyExp = 19;
  User().mBattlePassDailyRewardLevels = {};
  EXPECT_TRUE(BattlePassIsRed());
  User().mBattlePassDailyRewardLevels = {1};
  EXPECT_FALSE(BattlePassIsRed());

  User().mBattlePassSeasonLevel = 2;
  EXPECT_TRUE(BattlePassIsRed());
  User().mBattlePassSeasonRewardLevels = {1};
  // SeniorLevel has the values 1 and 3. At season level 2 nothing beyond 1 is due, and at 3 the
  // next reward is.
  EXPECT_FALSE(BattlePassIsRed());
  User().mBattlePassSeasonLevel = 3;
  EXPECT_TRUE(BattlePassIsRed());

  Plant<StaticUnlock>({"Id,UnlockChapter,UnlockWave", "8,2,1"});
  EXPECT_FALSE(BattlePassIsRed());
}

TEST_F(RedDots, IdleRewardsShowFromAnHoursWorthButNeverForARateOfZero) {
  // One gold short of an hour's worth of 3600, and 30 + 29 = 59 drawings, one short of 60. The
  // kinds of drawing are added together.
  User().mOnHookCumulativeRewards = {{"Gold", 3599}, {"d1", 30}, {"d2", 29}};
  EXPECT_FALSE(OnHookIsRed());
  User().mOnHookCumulativeRewards["d3"] = 1;
  EXPECT_TRUE(OnHookIsRed());
  Plant<StaticChapter>({"Id,ChapterType,ChapterTarget,TimeGold,TimeDrawing", "1,1,10,3600,0"});
  // The 60 drawings are still there, but at a rate of 0 any amount would pass as an hour's worth,
  // so that rate is skipped.
  EXPECT_FALSE(OnHookIsRed());
  User().mOnHookCumulativeRewards["Gold"] = 3600;
  EXPECT_TRUE(OnHookIsRed());
}

}  // namespace
