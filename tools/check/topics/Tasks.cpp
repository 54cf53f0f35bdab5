// Tasks that can really be completed, activity chests and the battle pass.
#include <set>

#include "data/tables/ChapterTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TaskTables.h"
#include "tools/check/Rules.h"

namespace {

using enum TaskType;

// The events that reach each kind of task. A task of any other type never advances.
const std::set<TaskType> kEventsOfAllKinds = {KillMonsterOnce, KillBossOnce, EquipmentBrokenOnce, GameLevelOnce,
    RoleUpLevelOnce, FishOnce, OpenShopGoldBoxOnce, OpenShopDrawBoxOnce, OpenShopDiamondBoxOnce, OpenMainUIAdsOnce};
// Each of these sets adds to kEventsOfAllKinds for one kind of task. A type may stand in several
// of them, as AdsOnce does for daily and pass tasks.
const std::set<TaskType> kDailyEvents = {ShopOpenBoxOnce, OpenShopOnHookBoxOnce, TreasureTreeUplevel, TreasureTreeBreach, AdsOnce};
const std::set<TaskType> kQuestEvents = {GameLevelID, RoleUpLevel, EquipmentStrengthOnce, EquipmentStrengthLevel,
    TreasureTreeUplevel, TreasureTreeBreach, ReceiveOnHookRewardOnce, ReceiveTravelCatRewardOnce, OpenShopGoodsBoxOnce};
const std::set<TaskType> kPassEvents = {ShopOpenBoxOnce, ShopBuyOnce, OpenShopOnHookBoxOnce, AdsOnce};

// The text form, for Except, which takes a piece out of a cell before the rest is looked up. The
// OneOf checks compare the number -1 instead.
constexpr const char* kAnyCondition = "-1";

void ExpectReached(Report& report, const Static_Task_t& task, const std::set<TaskType>& ownEvents) {
  const auto type = static_cast<TaskType>(task.TaskType);
  CELL(task, TaskType).Expect(kEventsOfAllKinds.contains(type) || ownEvents.contains(type), "never advances a task of this kind");
}

/// Daily and pass tasks keep their progress per type and pay one number. Returns the sum of those.
int64_t CheckRepeatedTasks(Report& report, TaskKind kind, const std::set<TaskType>& events) {
  // Filled anew on each call, so a type may occur once among the daily tasks and once more among
  // the season's, but not twice within one kind.
  std::set<int> types;
  int64_t total = 0;
  for (const Static_Task_t* task : StaticTask::GetTasksByKind(kind)) {
    ExpectReached(report, *task, events);
    // The second member of insert's result is false when the type was already in the set, so the
    // later of two equal tasks is the one reported.
    CELL(*task, TaskType).Expect(types.insert(task->TaskType).second, "another task of this kind has this type");
    // With one number per task, the total is the plain sum over the kind: rewards of 20, 30 and 50
    // return 100.
    for (const int64_t reward : CELL(*task, RewardCount).Length(1).Positive().Integers()) total += reward;
    // Only the two battle pass kinds are held to these IDs. For daily tasks the check below passes
    // whatever the ID is.
    const bool paysThePass = task->RewardIDs == "BattlePassExe" || task->RewardIDs == "SeniorPassLevel";
    CELL(*task, RewardIDs).Expect(kind == TaskKind::Daily || paysThePass, "must be BattlePassExe or SeniorPassLevel");
  }
  return total;
}

void CheckPropReward(Report& report, const Static_Task_t& task) {
  ExpectProps(CELL(task, RewardIDs).NotEmpty(), CELL(task, RewardCount));
  ExpectPlainProps(CELL(task, RewardIDs));
}

// What FinishCondition and CompleteNumber mean depends on the type. A GameLevelID quest names a
// chapter and is done once; a RoleUpLevel quest with CompleteNumber 5 may have -1 or 5 as its
// condition.
void CheckQuestCondition(Report& report, const Static_Task_t& quest) {
  const Cell condition = CELL(quest, FinishCondition);
  switch (static_cast<TaskType>(quest.TaskType)) {
    case GameLevelID:
      condition.Names<StaticChapter>();
      CELL(quest, CompleteNumber).OneOf({1});
      break;
    case EquipmentStrengthLevel:
      // The condition is either -1 or names a row of StaticEquipPosition; -1 is taken out first
      // because it would be looked up as a row otherwise.
      condition.Except(kAnyCondition).Names<StaticEquipPosition>();
      CELL(quest, CompleteNumber).Names<StaticEquipStrengthen>();
      break;
    case RoleUpLevel: condition.OneOf({-1, quest.CompleteNumber}); break;
    // Types without a case of their own, including those that ExpectReached has just reported,
    // must leave the condition at -1.
    default: condition.OneOf({-1});
  }
}

void CheckQuests(Report& report) {
  int number = 0;
  for (const Static_Task_t* quest : StaticTask::GetTasksByKind(TaskKind::MainGuide)) {
    ++number;
    // The quest in third place must be the very row that GetMainGuideTask(3) finds. The pointers
    // are compared, so a gap, a swap or a second row with the same number shows up here.
    CELL(*quest, ID).Expect(StaticTask::GetMainGuideTask(number) == quest, fmt::format("should be main{}", number));
    ExpectReached(report, *quest, kQuestEvents);
    CheckQuestCondition(report, *quest);
    CheckPropReward(report, *quest);
  }
}

void CheckAchievement(Report& report, const std::vector<const Static_Task_t*>& stages) {
  // Starts at 0, so the first stage needs a goal of at least 1. With goals 10, 50 and 50 the third
  // stage is reported, because each goal must be greater than the one before.
  int goalBefore = 0;
  for (const Static_Task_t* row : stages) {
    const Static_Task_t& stage = *row;
    const bool isAchievement = stage.TaskKind == static_cast<int>(TaskKind::Achievement);
    // A row that does not belong in the group is reported once and skipped. It leaves goalBefore
    // alone, so it cannot upset the comparison for the next stage.
    if (!CELL(stage, TaskGroup).Expect(isAchievement && stage.TaskGroup != -1, "this group must be an achievement's own")) continue;
    const auto type = static_cast<TaskType>(stage.TaskType);
    // Each stage must share the type of the first one. CheckAchievements compares only first
    // stages between groups, and this line extends its result to the whole group. GameLevelID is
    // refused here although quests may use it.
    CELL(stage, TaskType).OneOf({stages.front()->TaskType}).Expect(type != None && type != GameLevelID, "never advances an achievement");
    CELL(stage, CompleteNumber).Expect(stage.CompleteNumber > goalBefore, "the stages of an achievement must rise");
    goalBefore = stage.CompleteNumber;
    CheckPropReward(report, stage);
  }
}

void CheckAchievements(Report& report) {
  std::set<int> types;
  for (const auto& [group, stages] : StaticTask::GetAllAchieve()) {
    // Relies on each group having at least one stage, since front() of an empty vector is
    // undefined.
    const Static_Task_t& first = *stages.front();
    CELL(first, TaskType).Expect(types.insert(first.TaskType).second, "another achievement has this type");
    CheckAchievement(report, stages);
  }
}

}  // namespace

// The kinds and types of all rows are checked first, because the later checks cast these numbers
// to their enums and choose their rules by them.
void CheckTasks(Report& report) {
  for (const auto& task : StaticTask::GetAllDatas()) {
    ExpectMembers<TaskKind>(CELL(task, TaskKind));
    ExpectMembers<TaskType>(CELL(task, TaskType));
    CELL(task, CompleteNumber).Positive();
  }
  CheckQuests(report);
  CheckAchievements(report);
  CheckRepeatedTasks(report, TaskKind::BattlePassDaily, kPassEvents);
  CheckRepeatedTasks(report, TaskKind::BattlePassSeason, kPassEvents);

  // The sum is needed before the chests are looked at: with daily tasks worth 100 points in all, a
  // chest at 100 passes and one at 120 is reported.
  const int64_t dailyPoints = CheckRepeatedTasks(report, TaskKind::Daily, kDailyEvents);
  for (const auto& chest : StaticDailyReward::GetAllDatas()) {
    CELL(chest, Point).Positive().Expect(chest.Point <= dailyPoints, "the daily tasks do not give that many points");
    ExpectGoods(CELL(chest, GoodsType), CELL(chest, GoodsId), CELL(chest, Reward));
  }

  ExpectNumberedFrom<StaticBattlePass>(report, 1);
  for (const auto& level : StaticBattlePass::GetAllDatas()) {
    CELL(level, Exp).Positive();
    // The IDs and the amounts stand in two separate cells, so they are handed over as a pair, once
    // for the normal track and once for the senior one.
    ExpectProps(CELL(level, NormalReward), CELL(level, NormalRewardValue));
    ExpectProps(CELL(level, SeniorReward), CELL(level, SeniorRewardValue));
  }
}
