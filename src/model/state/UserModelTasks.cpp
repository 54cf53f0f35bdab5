// Where task events end: daily tasks, the main-line quest, achievements and the battle pass.

#include "data/Constant.h"
#include "data/rules/TaskRules.h"
#include "data/tables/TaskTables.h"
#include "model/state/ListHelpers.h"
#include "model/state/UserModel.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "ui/overlays/ShowFinishedEffectComponent.h"
#include "util/Saturating.h"
#include "util/Utils.h"

namespace {

bool Is(const Static_Task_t& task, TaskKind kind, TaskType type) {
  return task.TaskKind == static_cast<int>(kind) && task.TaskType == static_cast<int>(type);
}

// Takes the first matching row in table order and ignores later ones of the same kind and type.
// Callers must allow for null, when no row matches.
const Static_Task_t* FirstTask(TaskKind kind, TaskType type) {
  return StaticTask::FirstWhere([&](const Static_Task_t& task) { return Is(task, kind, type); });
}

/// The current main-line quest if it is unfinished and of that type, else null.
const Static_Task_t* OpenQuest(const UserModel& user, TaskType type) {
  // A completed quest stays current until ReceiveGuideTaskReward moves on, and until then further
  // events must not count towards it.
  if (user.mGuideTaskStatus == TaskStatus::Completed) return nullptr;
  const Static_Task_t* quest = StaticTask::GetMainGuideTask(user.mGuideTaskID);
  return quest && quest->TaskType == static_cast<int>(type) ? quest : nullptr;
}

bool Accepts(const Static_Task_t* quest, int condition) {
  return quest && (quest->FinishCondition == GameFunction::kAnyCondition || quest->FinishCondition == condition);
}

void AnnounceQuest(UserModel& user) {
  user.mDataIsChanged = true;
  MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_REFRESH_GUIDE_TASK);
}

// Does not mark the data as changed; the callers follow it with AnnounceQuest, which does.
void CompleteQuest(UserModel& user, const Static_Task_t& quest) {
  user.mGuideTaskStatus = TaskStatus::Completed;
  ShowFinishedEffectComponent::Instance->ShowEffect(StaticTask::GetDiscription(quest.ID));
}

// Only the two reward names below are paid; any other changes nothing. Analytics receives the new
// total, not the amount added.
void PayPassTask(UserModel& user, const Static_Task_t& task) {
  const int amount = Utils::IntParseByString(task.RewardCount);
  if (task.RewardIDs == "BattlePassExe") {
    user.mBattlePassDailyExp = SaturatingAdd(user.mBattlePassDailyExp, int64_t{amount});
    DataAnalyticsManager::Instance->BattlePassExpChanged("普通战令", user.mBattlePassDailyExp);
  } else if (task.RewardIDs == "SeniorPassLevel") {
    user.mBattlePassSeasonLevel = SaturatingAdd(user.mBattlePassSeasonLevel, int64_t{amount});
    DataAnalyticsManager::Instance->BattlePassExpChanged("高级战令", user.mBattlePassSeasonLevel);
  }
}

// The sum is made in double, which holds the sum of any two ints exactly, so it cannot overflow
// before ToInt narrows it.
void AddProgress(int& progress, int times) { progress = ToInt(static_cast<double>(progress) + times); }

/// Adds to the progress and pays for every task whose goal this very addition crosses.
void AdvancePassTasks(UserModel& user, TaskKind kind, TaskType type, int& progress, int times) {
  const int before = progress;
  AddProgress(progress, times);
  for (const Static_Task_t& task : StaticTask::GetAllDatas()) {
    // With progress going from 3 to 7, goals of 5 and 7 are paid now, while a goal of 3 is already
    // behind and 8 must wait. Testing both ends keeps the next event from paying the same task
    // again.
    const bool isCrossed = before < task.CompleteNumber && task.CompleteNumber <= progress;
    if (isCrossed && Is(task, kind, type)) PayPassTask(user, task);
  }
  user.mDataIsChanged = true;
}

}  // namespace

void UserModel::UpdateDailyTask(TaskType taskType, int times) {
  DailyTaskInfoPtr& task = mDailyTaskInfos[taskType];
  // Indexing leaves an empty pointer for a type not met before, so it must be filled before its
  // count is touched.
  if (!task) task = std::make_shared<DailyTaskInfo>(DailyTaskInfo{taskType, 0, TaskStatus::Pending});
  AddProgress(task->times, times);
  MarkToday(Constant::KEY_DAILY_TASK);
}

// A type with no entry is left alone. The status changes even if the table has no daily row for
// the type; only the analytics report needs one.
void UserModel::ReciveDailyTaskPoint(TaskType taskType) {
  const DailyTaskInfoPtr task = mDailyTaskInfos.Get(taskType);
  if (!task) return;
  task->taskStatus = TaskStatus::Received;
  mDataIsChanged = true;
  if (const Static_Task_t* row = FirstTask(TaskKind::Daily, taskType)) {
    DataAnalyticsManager::Instance->Task(TaskKind::Daily, row->ID, row->Des);
  }
}

void UserModel::ReceiveDialyTaskReward(int rewadId) {
  mDailyTaskRewards[rewadId] = TaskStatus::Received;
  mDataIsChanged = true;
}

// For quests that add up over events: with a goal of 10 and progress 8, an addNumber of 3 gives 11
// and completes the quest. The surplus is not carried into the next quest.
void UserModel::CheckGuideTaskByTimes(TaskType taskType, int condition, int64_t addNumber) {
  const Static_Task_t* quest = OpenQuest(*this, taskType);
  if (!Accepts(quest, condition)) return;
  mGuideTaskTimes = SaturatingAdd(mGuideTaskTimes, addNumber);
  if (mGuideTaskTimes >= quest->CompleteNumber) {
    CompleteQuest(*this, *quest);
    DataAnalyticsManager::Instance->Task(TaskKind::MainGuide, quest->ID, StaticTask::GetDiscription(quest->ID));
  }
  AnnounceQuest(*this);
}

// For quests measured by a current total, which replaces the progress. While the quest is open a
// smaller number lowers it, so 5 followed by 3 leaves 3.
void UserModel::CheckGuideTaskByCount(TaskType taskType, int condition, int64_t number) {
  const Static_Task_t* quest = OpenQuest(*this, taskType);
  if (!Accepts(quest, condition)) return;
  mGuideTaskTimes = number;
  if (mGuideTaskTimes >= quest->CompleteNumber) CompleteQuest(*this, *quest);
  AnnounceQuest(*this);
}

void UserModel::CheckGuideTaskByGamelevel(TaskType taskType, int gameLevel) {
  const Static_Task_t* quest = OpenQuest(*this, taskType);
  // The condition is a level to get past, not just to reach: a quest with condition 5 completes at
  // game level 6.
  if (!quest || quest->FinishCondition >= gameLevel) return;
  mGuideTaskTimes = 1;
  CompleteQuest(*this, *quest);
  AnnounceQuest(*this);
}

void UserModel::ReceiveGuideTaskReward() {
  // Status and ID must move on before the event below is raised, since OpenQuest reads both and
  // would otherwise still find the finished quest.
  mGuideTaskTimes = 0;
  mGuideTaskStatus = TaskStatus::Pending;
  ++mGuideTaskID;
  if (const Static_Task_t* next = StaticTask::GetMainGuideTask(mGuideTaskID)) {
    GameFunction::ExecTaskEvent(static_cast<TaskType>(next->TaskType), 0, next->FinishCondition);
  }
  AnnounceQuest(*this);
}

void UserModel::UpdateAchievementTaskInfo(TaskType taskType, int times, bool isAdd) {
  constexpr int kNoGroup = -1;
  const Static_Task_t* row = FirstTask(TaskKind::Achievement, taskType);
  if (!row || row->TaskGroup == kNoGroup) return;
  // Progress belongs to the whole group, found through the first row of the type, so one count
  // serves the tasks in it.
  AchievementTaskInfoPtr& group = mAchievementTaskInfos[row->TaskGroup];
  if (!group) group = std::make_shared<AchievementTaskInfo>(AchievementTaskInfo{.taskGroupID = row->TaskGroup});
  // Without isAdd, times is the new total: 5 stored and 7 given leaves 7, where adding would give
  // 12.
  if (!isAdd) group->times = 0;
  AddProgress(group->times, times);
  mDataIsChanged = true;
}

void UserModel::ReceiveAchievementTaskReward(int taskGroup, const std::string& taskID) {
  if (const AchievementTaskInfoPtr group = mAchievementTaskInfos.Get(taskGroup)) {
    AddOnce(group->taskIDs, taskID);
    mDataIsChanged = true;
  }
}

void UserModel::UpdateBattlePassDailyTask(TaskType taskType, int times) {
  // The stored count is passed by reference, so AdvancePassTasks updates the entry itself.
  AdvancePassTasks(*this, TaskKind::BattlePassDaily, taskType, mBattlePassDailyTasks[taskType], times);
  MarkToday(Constant::KEY_BATTLE_PASS_DAILY_TASK);
}

void UserModel::UpdateBattlePassSeasonTask(TaskType taskType, int times) {
  AdvancePassTasks(*this, TaskKind::BattlePassSeason, taskType, mBattlePassSeasonTasks[taskType], times);
}

// Records the level as claimed and pays nothing itself.
void UserModel::ReceiveBattlePassDailyReward(int passLevel) {
  AddOnce(mBattlePassDailyRewardLevels, passLevel);
  mDataIsChanged = true;
}

void UserModel::ReceiveBattlePassSeasonReward(int passLevel) {
  AddOnce(mBattlePassSeasonRewardLevels, passLevel);
  mDataIsChanged = true;
}
