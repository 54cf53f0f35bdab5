/*
 * Claims daily refills, sign-in gifts, idle loot, task rewards and pass levels against small
 * planted tables, and checks what is paid and which message refuses a claim. The calls of a test
 * build on one player, so their order matters: a refusal often depends on the grant just before
 * it. Where a test needs a new day or an earlier state, it sets the player's fields directly.
 * Refusal also compares the whole saved player, so each refused claim is shown to cost nothing.
 */
#include "data/rules/TaskRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/RewardTables.h"
#include "data/tables/TaskTables.h"
#include "tests/model/api/ApiTest.h"

using namespace ApiHelper;
using GameFunction::ExecTaskEvent;
using testing::ElementsAre;

namespace {

using DailyApi = ApiTest;

// From 65, the first refill of 30 gives 95 and the second is cut from 125 to 100. Both refills are
// then spent, yet the full bar is the reason given. Stamina has to be emptied before the limit of
// 2 shows as the reason.
TEST_F(DailyApi, AStaminaRefillStopsAtTheMaximum) {
  SetConstants({{"StartPhysical", "100"}, {"AdsAddPhysical", "30"}, {"AdsAddPhysicalCountLimit", "2"}});
  User().mProps["Physical"] = 65;
  Granted(AddPhysical);
  EXPECT_EQ(Owned("Physical"), 95);
  Granted(AddPhysical);
  EXPECT_EQ(Owned("Physical"), 100);
  EXPECT_EQ(Refusal(AddPhysical), "体力已满");
  User().mProps["Physical"] = 0;
  EXPECT_EQ(Refusal(AddPhysical), "体力恢复已达次数上限");
}

TEST_F(DailyApi, SignInCyclesThroughItsTable) {
  Plant<StaticSignIn>({"DayIndex"});
  EXPECT_EQ(Refusal(SignIn), "签到已结束");
  Plant<StaticSignIn>({"DayIndex,GoodsType,GoodsID,GoodsCount", "1,1,Gold,5", "2,1,Diamond,6"});
  // Two rows serve three claims, so the third comes round to the first row again. Clearing
  // mIsSignIn stands for the next day.
  for (const auto& [reward, asksForRating] : {std::pair{"Gold x5", false}, {"Diamond x6", true}, {"Gold x5", false}}) {
    User().mIsSignIn = false;
    EXPECT_THAT(Listed(Granted(SignIn)), ElementsAre(reward));
    // The flag is reset as it is read, so the second day's request cannot pass for one made on the
    // third.
    EXPECT_EQ(std::exchange(Running().IsOpenFiveStar, false), asksForRating);
  }
  EXPECT_EQ(Refusal(SignIn), "今日已签到");
}

TEST_F(DailyApi, TheSevenDayGiftEnds) {
  // The lists pair up by position: 5 Gold and 6 Diamond. There is a single row, so once the
  // claimed flag is cleared the next claim finds the gift at its end.
  Plant<StaticSignInSeven>({"DayIndex,GoodsType,GoodsID,GoodsCount", "1,1;1,Gold;Diamond,5;6"});
  EXPECT_THAT(Listed(Granted(Receive7DayGiftBag)), ElementsAre("Gold x5", "Diamond x6"));
  EXPECT_EQ(Refusal(Receive7DayGiftBag), "今日礼包已领取");
  User().mIs7DayGiftBagReveive = false;
  EXPECT_EQ(Refusal(Receive7DayGiftBag), "七日签到已结束");
}

TEST_F(DailyApi, ARewardWhoseListsDoNotMatchDoesNotUseUpTheClaim) {
  Allow("do not match");
  Allow("more rewards than counts");
  Plant<StaticSignInSeven>({"DayIndex,GoodsType,GoodsID,GoodsCount", "1,1;1,Gold;Diamond,5"});
  Plant<StaticDailyReward>({"ID,Point,GoodsType,GoodsId,Reward", "1,0,1;1,Gold,5;6"});
  Plant<StaticTimeBox>({"Id,RewardType,RewardID,RewardCount", "1,1,Gold,"});
  Plant<StaticChapterAward>({"Id,ChapterTargetRewardType,ChapterTargetRewardID", "1001,1,Gold"});
  Plant<StaticTask>({"ID,TaskKind,TaskGroup,TaskType,FinishCondition,CompleteNumber,RewardIDs,RewardCount",
                     "feat,3,1,101,-1,1,Gold;Diamond,20", "main1,4,0,101,-1,1,Gold;BoxKey,400"});
  // These fields and the kill below make every claim due: no cooldown, chest 1001 next, and one
  // kill for tasks that need one. What is left to refuse them is the mismatch in their lists, such
  // as two goods against the single count 5.
  User().mShopOnHookBoxCoolTime = 0;
  User().mClimbTowerRewardID = 1000;
  ExecTaskEvent(TaskType::KillMonsterOnce);

  EXPECT_THAT(Texts({Refusal(Receive7DayGiftBag), Refusal(ReceiveDailyTaskReward, 1), Refusal(OpenShopOnHookBox),
                     Refusal(ReceiveClimbTowerReward), Refusal(ReceiveGuideTaskReward)}),
              testing::Each("数据不正确"));
  // The achievement is called directly and judged by its record: an empty taskIDs means that the
  // claim is still open.
  ReceiveAchievementReward("feat");
  EXPECT_THAT(User().mAchievementTaskInfos.at(1)->taskIDs, testing::IsEmpty());
}

TEST_F(DailyApi, IdleRewardsAreCollectedOnce) {
  User().mOnHookCumulativeRewards = {{"Gold", 70}, {"d2", 3}};
  // The argument multiplies the whole pot: 70 Gold becomes 140 and 3 of d2 become 6. Collecting
  // empties the pot, so the second call finds nothing.
  EXPECT_THAT(Listed(Granted(RececiveOnHookReward, 2)), ElementsAre("Gold x140", "d2 x6"));
  EXPECT_EQ(Owned("Gold"), 140);
  EXPECT_EQ(Refusal(RececiveOnHookReward, 1), "当前没有奖励");
}

TEST_F(DailyApi, ClaimedTasksOpenTheActivityChests) {
  Plant<StaticTask>({"ID,TaskKind,TaskType,RewardCount", "kill,1,101,20", "fish,1,801,10"});
  Plant<StaticDailyReward>({"ID,Point,GoodsType,GoodsId,Reward", "1,30,1,Diamond,9"});
  EXPECT_EQ(Refusal(ReciveDailyTaskPoint, TaskType::FishOnce), "该任务未完成");
  // Points come from claiming a task, not from finishing it. After the first claim there are 20,
  // short of the chest's 30, and the second round is refused before its own claim adds the 10 that
  // just reach it.
  for (const TaskType type : {TaskType::KillMonsterOnce, TaskType::FishOnce}) {
    ExecTaskEvent(type);
    EXPECT_EQ(Refusal(ReceiveDailyTaskReward, 1), "未达到奖励条件");
    Granted(ReciveDailyTaskPoint, type);
  }
  EXPECT_THAT(Listed(Granted(ReceiveDailyTaskReward, 1)), ElementsAre("Diamond x9"));
  EXPECT_EQ(Refusal(ReceiveDailyTaskReward, 1), "该任务已经领取");
}

TEST_F(DailyApi, AchievementsAndQuestsPayOnceAtTheirTarget) {
  Plant<StaticTask>({"ID,TaskKind,TaskGroup,TaskType,FinishCondition,CompleteNumber,RewardIDs,RewardCount",
                     "feat,3,1,101,-1,2,Diamond,20", "main1,4,0,101,-1,2,Gold;BoxKey,400;1"});
  std::vector<size_t> answers;
  // The callback of this operation takes only goods, with no code, so Granted and Refusal cannot
  // call it. The size of each answer is noted instead: 0 before the target, 1 when paid, 0 when
  // claimed again.
  const auto note = [&](const GoodsList& goods) { answers.push_back(goods.size()); };
  ExecTaskEvent(TaskType::KillMonsterOnce);
  EXPECT_EQ(Refusal(ReceiveGuideTaskReward), "请完成任务后领取奖励");
  ReceiveAchievementReward("feat", note);

  ExecTaskEvent(TaskType::KillMonsterOnce);
  ReceiveAchievementReward("feat", note);
  ReceiveAchievementReward("feat", note);
  EXPECT_THAT(answers, ElementsAre(0, 1, 0));
  // The toasts have to be read before the next Granted, which discards those still waiting.
  EXPECT_THAT(TakeToasts(), ElementsAre("当前任务未完成", "当前任务奖励已领取"));
  EXPECT_EQ(Owned("Diamond"), 20);
  EXPECT_THAT(Listed(Granted(ReceiveGuideTaskReward)), ElementsAre("Gold x400", "BoxKey x1"));
  EXPECT_EQ(Refusal(ReceiveGuideTaskReward), "当前任务不存在");
}

TEST_F(DailyApi, TheSeniorPassTrackAlsoNeedsItsSeniorLevel) {
  Plant<StaticBattlePass>({"Level,Exp,NormalReward,NormalRewardValue,SeniorLevel,SeniorReward,SeniorRewardValue",
                           "1,60,Gold,5,1,Diamond,50", "2,60,Gold,6,1,Diamond,60"});
  // Each level takes 60, so 119 covers level 1 and is one short of the 120 for level 2. Level 3
  // has no row at all. Level 1 of the senior track is therefore refused for the senior level
  // alone.
  User().mBattlePassDailyExp = 119;
  EXPECT_EQ(Refusal(ReceiveBattlePassDailyReward, 3), "不存在的奖励等级");
  EXPECT_EQ(Refusal(ReceiveBattlePassDailyReward, 2), "请先升级");
  EXPECT_EQ(Refusal(ReceiveBattlePassSeasonReward, 2), "请先升级战令");
  EXPECT_EQ(Refusal(ReceiveBattlePassSeasonReward, 1), "请先升级高级战令");

  User().mBattlePassSeasonLevel = 1;
  EXPECT_THAT(Listed(Granted(ReceiveBattlePassDailyReward, 1)), ElementsAre("Gold x5"));
  EXPECT_THAT(Listed(Granted(ReceiveBattlePassSeasonReward, 1)), ElementsAre("Diamond x50"));
  // Each track keeps its own claims: taking level 1 on the first did not stop the second from
  // paying above.
  EXPECT_EQ(Refusal(ReceiveBattlePassDailyReward, 1), "奖励以领取");
  EXPECT_EQ(Refusal(ReceiveBattlePassSeasonReward, 1), "奖励以领取");
}

}  // namespace
