/*
 * Handles the daily and recurring claims: stamina refills, sign-in, gift bags, idle income, tasks,
 * achievements, the battle pass and guide progress. A reward claim first runs its checks, which
 * change nothing, then grants, then has the user model record the claim, and answers last with
 * what was granted. A new check belongs before the grant, or a refusal could leave the player with
 * part of a reward.
 */
#include "model/api/DailyApi.h"

#include <algorithm>

#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/TaskRules.h"
#include "data/tables/RewardTables.h"
#include "data/tables/TaskTables.h"
#include "engine/core/Log.h"
#include "model/api/ApiSupport.h"
#include "model/api/ResourceApi.h"
#include "util/Saturating.h"
#include "util/Utils.h"

namespace ApiHelper {
namespace {

/// The sign-in that is a good moment to ask for a rating.
constexpr int kRatingPromptDay = 2;

constexpr const char* kNoSuchPassLevel = "不存在的奖励等级";
constexpr const char* kPassRewardTaken = "奖励以领取";

// Repeats the sign-in table once its rows run out. With 7 rows, day 6 gives row 6, day 7 has
// remainder 0 and so gives row 7, and day 8 starts again at row 1. An empty table gives null,
// which also avoids dividing by zero.
const Static_SignIn_t* SignInReward(int day) {
  const int cycle = StaticSignIn::GetCount();
  if (cycle == 0) return nullptr;
  const int dayOfCycle = day % cycle;
  return StaticSignIn::GetSignInData(dayOfCycle == 0 ? cycle : dayOfCycle);
}

// Must pass before `GrantTaskReward`, whose `counts.at(i)` would throw partway, with the earlier
// rewards already credited and the claim not recorded. Three rewards with two counts fail; spare
// counts do no harm.
bool HasCountForEveryReward(const Static_Task_t& task) {
  if (Utils::Split(task.RewardCount).size() >= Utils::Split(task.RewardIDs).size()) return true;
  Log::Error("task {} has more rewards than counts", task.ID);
  return false;
}

GoodsList GrantTaskReward(const Static_Task_t& task) {
  const auto ids = Utils::ParseList<std::string>(task.RewardIDs);
  const auto counts = Utils::ParseList<int64_t>(task.RewardCount);
  GoodsList granted;
  for (size_t i = 0; i < ids.size(); ++i) Append(granted, GrantProps(ids[i], counts.at(i)));
  return granted;
}

/// Why an achievement cannot be collected; empty when it can.
std::string AchievementObstacle(const std::string& taskId) {
  const auto* task = StaticTask::GetTask(taskId);
  if (!task) return "当前任务id不存在：" + taskId;
  const AchievementTaskInfoPtr progress = User().mAchievementTaskInfos.Get(task->TaskGroup);
  if (progress && std::ranges::count(progress->taskIDs, taskId) > 0) return "当前任务奖励已领取";
  if (!progress || progress->times < task->CompleteNumber) return "当前任务未完成";
  return HasCountForEveryReward(*task) ? "" : kFaultyData;
}

// The level is worked out from the accumulated daily experience. Both reward tracks use this test.
bool IsPassLevelReached(int level) {
  return level <= StaticBattlePass::GetBattlePassDailyLevel(User().mBattlePassDailyExp);
}

}  // namespace

void AddPhysical(const Callback& callBack) {
  // The refill aims at the starting amount and not beyond it. If that is 30 and the player has 28,
  // `missing` is 2, and an ad worth 5 grants only 2. A player at or above 30 is refused.
  const int64_t missing =
      SaturatingSub(StaticConfig::GetLongDataById("StartPhysical"), User().PropCount(Constant::Physical_ID));
  if (missing <= 0) return Refuse(callBack, "体力已满");
  const int64_t dailyLimit = StaticConfig::GetLongDataById("AdsAddPhysicalCountLimit");
  // With a limit of 3, the refill is open while the counter reads 0, 1 or 2.
  if (User().mAddPhysicalTimes >= dailyLimit) return Refuse(callBack, "体力恢复已达次数上限");

  UpdateProps(Constant::Physical_ID, std::min(missing, StaticConfig::GetLongDataById("AdsAddPhysical")));
  User().RecoverPhysical();
  Accept(callBack);
}

void SignIn(const GoodsCallback& callBack) {
  if (User().mIsSignIn) return Refuse(callBack, "今日已签到");
  const auto* reward = SignInReward(User().mSignInDayIndex);
  if (!reward) return Refuse(callBack, "签到已结束");

  // Tested before `User().SignIn()` records the day, so the index is still that of the day being
  // claimed.
  if (User().mSignInDayIndex == kRatingPromptDay) RunningManager::Instance->IsOpenFiveStar = true;
  const GoodsList granted = UpdateGoods(static_cast<GoodsType>(reward->GoodsType), reward->GoodsID, reward->GoodsCount);
  User().SignIn();
  Accept(callBack, granted);
}

void Receive7DayGiftBag(const GoodsCallback& callBack) {
  if (User().mIs7DayGiftBagReveive) return Refuse(callBack, "今日礼包已领取");
  const auto* gift = StaticSignInSeven::GetSignInSeven(User().m7DayGiftBagIndex);
  if (!gift) return Refuse(callBack, "七日签到已结束");
  const auto listed = ListedReward(gift->GoodsType, gift->GoodsID, gift->GoodsCount);
  // Checked before anything is granted or marked, so a faulty row leaves today's gift unclaimed.
  if (!listed) return Refuse(callBack, kFaultyData);

  const GoodsList granted = GrantAll(*listed);
  User().Receive7DayGiftBag();
  Accept(callBack, granted);
}

void RececiveOnHookReward(int multiple, const GoodsCallback& callBack) {
  if (User().mOnHookCumulativeRewards.empty()) return Refuse(callBack, "当前没有奖励");

  GoodsList granted;
  // The loop walks the user's own map, so `RececiveOnHookReward` has to wait until it ends. With
  // `multiple` 2, a stored count of 150 grants 300.
  for (const auto& [propsID, count] : User().mOnHookCumulativeRewards) {
    Append(granted, GrantProps(propsID, multiple * count));
  }
  User().RececiveOnHookReward();
  Accept(callBack, granted);
  // Reported after the answer, so the callback runs before the task progress has moved.
  GameFunction::ExecTaskEvent(TaskType::ReceiveOnHookRewardOnce);
}

void ReciveDailyTaskPoint(TaskType taskType, const Callback& callBack) {
  if (!User().mDailyTaskInfos.contains(taskType)) return RefuseThenTip(callBack, "该任务未完成");
  User().ReciveDailyTaskPoint(taskType);
  Accept(callBack);
}

void ReceiveDailyTaskReward(int rewardID, const GoodsCallback& callBack) {
  const auto* chest = StaticDailyReward::GetTaskReward(rewardID);
  if (!chest) return Refuse(callBack, "任务奖励不存在");
  // The points are a threshold: a chest with `Point` 40 opens at exactly 40.
  if (GameFunction::GetDailyActivityPoints() < chest->Point) return Refuse(callBack, "未达到奖励条件");
  if (User().mDailyTaskRewards.Get(rewardID) == TaskStatus::Received) return Refuse(callBack, "该任务已经领取");
  const auto listed = ListedReward(chest->GoodsType, chest->GoodsId, chest->Reward);
  if (!listed) return Refuse(callBack, kFaultyData);

  const GoodsList granted = GrantAll(*listed);
  User().ReceiveDialyTaskReward(rewardID);
  Accept(callBack, granted);
}

// The callback gets no result code, so a refusal shows as an empty list. It runs after the tip or
// after the claim has been recorded.
void ReceiveAchievementReward(const std::string& taskId, const std::function<void(const GoodsList&)>& callBack) {
  GoodsList granted;
  if (const std::string obstacle = AchievementObstacle(taskId); !obstacle.empty()) {
    ShowTip(obstacle);
  } else {
    // The row exists here, because `AchievementObstacle` reports an unknown id as an obstacle.
    const Static_Task_t& task = *StaticTask::GetTask(taskId);
    granted = GrantTaskReward(task);
    User().ReceiveAchievementTaskReward(task.TaskGroup, task.ID);
  }
  if (callBack) callBack(granted);
}

void ReceiveGuideTaskReward(const GoodsCallback& callBack) {
  const auto* quest = StaticTask::GetMainGuideTask(User().mGuideTaskID);
  // The quest is found through the player's current guide task, so the caller cannot choose which
  // one to claim.
  if (!quest) return Refuse(callBack, "当前任务不存在");
  if (User().mGuideTaskTimes < quest->CompleteNumber) return Refuse(callBack, "请完成任务后领取奖励");
  if (!HasCountForEveryReward(*quest)) return Refuse(callBack, kFaultyData);

  const GoodsList granted = GrantTaskReward(*quest);
  User().ReceiveGuideTaskReward();
  Accept(callBack, granted);
}

void ReceiveBattlePassDailyReward(int battlePassLevel, const GoodsCallback& callBack) {
  const auto* row = StaticBattlePass::GetBattlePass(battlePassLevel);
  if (!row) return Refuse(callBack, kNoSuchPassLevel);
  if (!IsPassLevelReached(battlePassLevel)) return RefuseThenTip(callBack, "请先升级");
  // Claimed levels are listed separately for the daily and the season track, so taking one reward
  // of a level leaves the other open.
  const bool isTaken = std::ranges::count(User().mBattlePassDailyRewardLevels, battlePassLevel) > 0;
  if (isTaken) return RefuseThenTip(callBack, kPassRewardTaken);

  const GoodsList granted = UpdateGoods(GoodsType::Props, row->NormalReward, row->NormalRewardValue);
  User().ReceiveBattlePassDailyReward(battlePassLevel);
  Accept(callBack, granted);
}

void ReceiveBattlePassSeasonReward(int battlePassLevel, const GoodsCallback& callBack) {
  const auto* row = StaticBattlePass::GetBattlePass(battlePassLevel);
  if (!row) return Refuse(callBack, kNoSuchPassLevel);
  if (!IsPassLevelReached(battlePassLevel)) return RefuseThenTip(callBack, "请先升级战令");
  // The season track has a second condition besides experience: a row with `SeniorLevel` 2 stays
  // closed while the player's season level is 1.
  if (User().mBattlePassSeasonLevel < row->SeniorLevel) return RefuseThenTip(callBack, "请先升级高级战令");
  const bool isTaken = std::ranges::count(User().mBattlePassSeasonRewardLevels, battlePassLevel) > 0;
  if (isTaken) return RefuseThenTip(callBack, kPassRewardTaken);

  const GoodsList granted = UpdateGoods(GoodsType::Props, row->SeniorReward, row->SeniorRewardValue);
  User().ReceiveBattlePassSeasonReward(battlePassLevel);
  Accept(callBack, granted);
}

// Like `AddFinishedGuideGroupID` below, this has no check that could refuse, so the answer is `Ok`
// whatever the arguments.
void RefreshGuide(int groupID, int guideIndx, const Callback& callBack) {
  User().UpdateGuide(groupID, guideIndx);
  Accept(callBack);
}

void AddFinishedGuideGroupID(int groupId, const Callback& callBack) {
  User().AddFinishedGuideGroupID(groupId);
  Accept(callBack);
}

}  // namespace ApiHelper
