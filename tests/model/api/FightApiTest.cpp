/*
 * Plays chapters and the tower through their operations without a battle: enter, report waves or
 * loot, exit, then claim. The order is part of what is tested, since boxes, chests and later
 * stages open only through the calls before them. Entering a chapter takes 5 stamina, which the
 * tests hand out in exact amounts. Loot and waves are fed in by hand, so the totals can be worked
 * out from the numbers in each test.
 */
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/RankTables.h"
#include "tests/model/api/ApiTest.h"

using namespace ApiHelper;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using ChapterApi = ApiTest;
using TowerApi = ApiTest;

TEST_F(ChapterApi, EntryNeedsTheChapterAndItsStamina) {
  User().mProps["Physical"] = 4;
  // With 4 stamina each of these entries lacks the means, yet the missing chapter and the locked
  // one are named first. Stamina is the reason only for a chapter that is open.
  EXPECT_EQ(Refusal(EntryGamelevel, -3), "关卡不存在-3");
  EXPECT_EQ(Refusal(EntryGamelevel, 2), "请先挑战前面关卡");
  EXPECT_EQ(Refusal(EntryGamelevel, 1), "体力不足");

  User().mProps["Physical"] = 5;
  User().mChapterId = 2;
  Granted(EntryGamelevel, 1);
  EXPECT_EQ(Owned("Physical"), 0);
  EXPECT_EQ(User().mFightChapterID, 1);
  EXPECT_EQ(Running().mBattleRoleInfo->roleID, "tabby");
  EXPECT_THAT(TakeEvents(), ElementsAre("level_start level=1", HasSubstr("battleresult=0 passed=True")));
}

TEST_F(ChapterApi, AClearEarnsItsBoxesAndOnlyTheOrdinaryLootIsDoubled) {
  Plant<StaticChapterAward>({"Id,Chapter,Wave,ChapterTargetRewardType,ChapterTargetRewardID,ChapterTargetRewardValue",
                             "11,1,5,1;2;3,Diamond;hat;shadow,30;1;1"});
  User().mProps["Physical"] = 5;
  Granted(EntryGamelevel, 1);
  AddChapterDrop(MakeGoods(GoodsType::Props, "Gold", 50));
  AddChapterDrop(MakeGoods(GoodsType::Equip, "ring", 1, 2, 3));
  // 1005 stands for chapter 1, wave 5: the chapter times 1000 plus the wave. LevelWave below
  // counts alike, so 2000 is chapter 2 with no wave done.
  EXPECT_EQ(Refusal(ReceiveChapterBox, 1005), "未达到宝箱奖励目标");

  Granted(ExitGameLevel, 10, 75);
  EXPECT_EQ(User().LevelWave(), 2000);
  EXPECT_TRUE(User().mDailyTaskInfos.contains(TaskType::GameLevelOnce));
  Granted(ReceiveChapterDropReward, 2);
  Granted(ReceiveChapterDropReward, 2);
  // The dropped 50 Gold counts twice and a further 1000 only once, which makes 1100, although the
  // claim was made two times. The single ring that dropped likewise ends as two pieces of
  // equipment.
  EXPECT_EQ(Owned("Gold"), 2 * 50 + 1000);
  EXPECT_EQ(User().mEquipmentInfos.size(), 2u);

  EXPECT_THAT(Listed(Granted(ReceiveChapterBox, 1005)), ElementsAre("Diamond x30", "hat x1", "shadow x1"));
  EXPECT_EQ(Refusal(ReceiveChapterBox, 1005), "宝箱以领取");
}

TEST_F(ChapterApi, OnlyNewGroundUnlocksSkillsAndADefeatCountsForNoTask) {
  Plant<StaticChapterAbility>({"ID,IsUse,SkillType,UnlockChapter,UnlockWave", "early,1,1,1,2", "late,1,1,1,8"});
  User().mProps["Physical"] = 10;
  Granted(EntryGamelevel, 1);
  // Waves 1 to 3 pass the unlock at wave 2 but not the one at wave 8.
  for (const int wave : {1, 2, 3}) UpdateFightChapterMonstoerWave(wave);
  Granted(ExitGameLevel, 3, 20);
  EXPECT_THAT(Running().mCurLevelUnlockedSkillIDs, ElementsAre("early"));
  EXPECT_TRUE(User().mDailyTaskInfos.empty());

  Granted(EntryGamelevel, 1);
  // Wave 2 was already passed in the first run, so reaching it again unlocks nothing, and the list
  // from that run must be gone too.
  UpdateFightChapterMonstoerWave(2);
  EXPECT_THAT(Running().mCurLevelUnlockedSkillIDs, IsEmpty());
}

TEST_F(TowerApi, StagesAndChestsOpenInOrder) {
  Plant<StaticChapterAward>(
      {"Id,ChapterType,Wave,ChapterTargetRewardType,ChapterTargetRewardID,ChapterTargetRewardValue",
       "1001,1,5,1,goldBag,1", "1002,1,10,1,Diamond,20"});
  // With 1000 here, chest 1001 is the next to claim, and each claim moves on by one. After 1002
  // the tower looks for 1003, which has no row.
  User().mClimbTowerRewardID = 1000;
  EXPECT_EQ(Refusal(StartClimbTower, 1002), "请先通关前面关卡");
  EXPECT_EQ(Refusal(ReceiveClimbTowerReward), "暂无奖励");

  Granted(StartClimbTower, 1001);
  Granted(UpdateClimbTowerWaveIndex, 1002, 1);
  Granted(ExitClimTower, 0);
  EXPECT_EQ(User().mFightChapterID, 0);
  Granted(StartClimbTower, 1002);
  EXPECT_EQ(TakeEvents().back(), "custom_event_endless_enter startFloor=10 maxFloor=11");

  EXPECT_THAT(Listed(Granted(ReceiveClimbTowerReward)), ElementsAre("goldBag x1"));
  // The bag is listed as goldBag but reaches the player as 600 Gold.
  EXPECT_EQ(Owned("Gold"), 600);
  EXPECT_THAT(Listed(Granted(ReceiveClimbTowerReward)), ElementsAre("Diamond x20"));
  EXPECT_EQ(Refusal(ReceiveClimbTowerReward), "不存在的试炼宝箱id:1003");
}

TEST_F(TowerApi, ARankIsUsedUpWhetherOrNotItEarnsAnything) {
  Plant<StaticRankReward>({"Rank,RewardTypes,RewardIDs,RewardCounts", "1;3,1,Diamond,800"});
  User().mClimbTowerRankIndex = 3;
  EXPECT_THAT(Listed(Granted(ReceiveRankReward)), ElementsAre("Diamond x800"));
  EXPECT_EQ(Refusal(ReceiveRankReward), "正在结算排名，请稍等");

  User().mClimbTowerRankIndex = 4;
  std::vector<ApiErrCode> answers;
  // Rank 4 has no reward, yet the refusal still sets the rank back to 0. Refusal would fail here,
  // as it demands an unchanged player, so the operation is called directly and its answers
  // collected.
  ReceiveRankReward([&](ApiErrCode code, const GoodsList&) { answers.push_back(code); });
  EXPECT_THAT(answers, ElementsAre(ApiErrCode::Refused));
  EXPECT_THAT(TakeToasts(), ElementsAre("4排名没有奖励"));
  EXPECT_EQ(User().mClimbTowerRankIndex, 0);
}

}  // namespace
