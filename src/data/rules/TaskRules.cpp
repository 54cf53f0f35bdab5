/*
 * Routes each task event to the progress records that follow it: daily tasks, achievements, the
 * current guide quest and the battle pass. ExecTaskEvent handles the types that compare a present
 * state, such as levels or fight power, by themselves; the rest go to CountEvent, which adds to
 * the records that CountersOf names. Daily activity is not stored here but summed from the claimed
 * tasks on each call.
 */
#include "data/rules/TaskRules.h"

#include <algorithm>

#include "data/Constant.h"
#include "data/tables/TaskTables.h"
#include "model/state/UserModel.h"
#include "ui/MessageManager.h"
#include "util/Utils.h"

namespace GameFunction {
namespace {

/// The kinds of task that can count an event.
enum Counter : unsigned { kNone = 0, kDaily = 1, kAchievement = 2, kQuest = 4, kBattlePass = 8 };

// The result is a set of bits, so one event can feed several records. A new task type must be
// listed here or handled in ExecTaskEvent, or it counts nowhere.
unsigned CountersOf(TaskType taskType) {
  using enum TaskType;
  switch (taskType) {
    case KillMonsterOnce:
    case KillBossOnce:
    case EquipmentBrokenOnce:
    case GameLevelOnce:
    case RoleUpLevelOnce:
    case FishOnce:
    case OpenShopGoldBoxOnce:
    case OpenShopDrawBoxOnce:
    case OpenShopDiamondBoxOnce:
    case OpenMainUIAdsOnce: return kDaily | kAchievement | kQuest | kBattlePass;
    case ShopOpenBoxOnce:
    case OpenShopOnHookBoxOnce:
    case AdsOnce: return kDaily | kAchievement | kBattlePass;
    case TreasureTreeUplevel:
    case TreasureTreeBreach: return kDaily | kAchievement | kQuest;
    case ShopBuyOnce: return kAchievement | kBattlePass;
    case EquipmentStrengthOnce: return kAchievement | kQuest;
    case SkillAwakening: return kAchievement;
    default: return kNone;
  }
}

void CountEvent(UserModel& user, TaskType taskType, int times, int condition) {
  const unsigned counters = CountersOf(taskType);
  if (counters & kDaily) user.UpdateDailyTask(taskType, times);
  // The flag is true where times is a number of new events, and false where the value is a present
  // total such as a highest level.
  if (counters & kAchievement) user.UpdateAchievementTaskInfo(taskType, times, true);
  if (counters & kQuest) user.CheckGuideTaskByTimes(taskType, condition, times);
  if (counters & kBattlePass) {
    user.UpdateBattlePassDailyTask(taskType, times);
    user.UpdateBattlePassSeasonTask(taskType, times);
  }
}

template <class Map>
int HighestLevel(const Map& records) {
  int highest = 0;
  for (const auto& [key, record] : records) highest = std::max(highest, record->level);
  return highest;
}

/// The quest's target is both the level to reach and the number of heroes that must reach it.
void CheckHeroLevels(UserModel& user) {
  if (const auto* quest = StaticTask::GetMainGuideTask(user.mGuideTaskID)) {
    const int target = quest->CompleteNumber;
    const auto hasReachedIt = [&](const auto& owned) { return owned.second->level >= target; };
    // With a target of 3 and heroes at levels 2, 3 and 6, the count passed on is 2.
    user.CheckGuideTaskByCount(TaskType::RoleUpLevel, target, std::ranges::count_if(user.mRoleInfos, hasReachedIt));
  }
  // This runs even without a current quest; with no heroes the highest level is 0.
  user.UpdateAchievementTaskInfo(TaskType::RoleUpLevel, HighestLevel(user.mRoleInfos), false);
}

/// The level of the slot that a quest names, or of the first slot when it names none.
int QuestSlotLevel(const UserModel& user, int condition) {
  for (const auto& [type, slot] : user.mEquipmentSlotInfos) {
    // The quest's condition is compared with the number of the slot type; a slot that is not found
    // counts as level 0.
    if (condition == kAnyCondition || static_cast<int>(type) == condition) return slot->level;
  }
  return 0;
}

void CheckSlotLevels(UserModel& user) {
  constexpr TaskType kType = TaskType::EquipmentStrengthLevel;
  if (const auto* quest = StaticTask::GetMainGuideTask(user.mGuideTaskID)) {
    user.CheckGuideTaskByCount(kType, quest->FinishCondition, QuestSlotLevel(user, quest->FinishCondition));
  }
  user.UpdateAchievementTaskInfo(kType, HighestLevel(user.mEquipmentSlotInfos), false);
}

void RecordBestFightPower(UserModel& user, int power) {
  for (const auto* task : StaticTask::GetTasksByKind(TaskKind::Achievement)) {
    if (static_cast<TaskType>(task->TaskType) != TaskType::FightPowerMax) continue;
    const AchievementTaskInfoPtr best = user.mAchievementTaskInfos.Get(task->TaskGroup);
    // Only a new best is written: with 500 on record, 450 changes nothing. Without a record
    // anything above 0 counts.
    if (power > (best ? best->times : 0)) user.UpdateAchievementTaskInfo(TaskType::FightPowerMax, power, false);
    // The first fight power task decides, since the update goes by task type and not by group.
    return;
  }
}

}  // namespace

void ExecTaskEvent(TaskType taskType, int times, int condition) {
  // Sent for every event, even one whose type counts nowhere.
  MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_REFRESH_TASK);
  UserModel& user = *UserModel::Instance;
  switch (taskType) {
    case TaskType::GameLevelID: user.CheckGuideTaskByGamelevel(taskType, user.mChapterId); break;
    case TaskType::RoleUpLevel: CheckHeroLevels(user); break;
    case TaskType::EquipmentStrengthLevel: CheckSlotLevels(user); break;
    // Here times carries the fight power itself, not a number of events.
    case TaskType::FightPowerMax: RecordBestFightPower(user, times); break;
    // These three count for the quest and achievements only, and the quest is checked first,
    // unlike in CountEvent.
    case TaskType::ReceiveOnHookRewardOnce:
    case TaskType::ReceiveTravelCatRewardOnce:
    case TaskType::OpenShopGoodsBoxOnce:
      user.CheckGuideTaskByTimes(taskType, condition, times);
      user.UpdateAchievementTaskInfo(taskType, times, true);
      break;
    default: CountEvent(user, taskType, times, condition);
  }
}

int GetDailyActivityPoints() {
  int points = 0;
  for (const auto* task : StaticTask::GetTasksByKind(TaskKind::Daily)) {
    const auto progress = UserModel::Instance->mDailyTaskInfos.Get(static_cast<TaskType>(task->TaskType));
    // A task that is completed but not yet claimed gives no points.
    if (progress && progress->taskStatus == TaskStatus::Received) points += Utils::IntParseByString(task->RewardCount);
  }
  return points;
}

}  // namespace GameFunction
