/*
 * Selects and words tasks, and turns battle pass experience into levels. Lookups return pointers
 * into the loaded rows, so they hold only until the table is loaded again or dropped.
 */
#include "data/tables/TaskTables.h"

#include "util/Utils.h"

std::vector<const Static_Task_t*> StaticTask::GetTasksByKind(TaskKind kind) {
  return Where([&](const Row& row) { return row.TaskKind == static_cast<int>(kind); });
}

const Static_Task_t* StaticTask::GetMainGuideTask(int taskID) { return Find("main" + std::to_string(taskID)); }

std::string StaticTask::GetDiscription(const std::string& taskID) {
  const Row* row = Find(taskID);
  if (!row) return {};
  const std::string text = Utils::Replace(row->Des, "<FinishCondition>", std::to_string(row->FinishCondition));
  return Utils::Replace(text, "<number>", std::to_string(row->CompleteNumber));
}

OrderedMap<int, std::vector<const Static_Task_t*>> StaticTask::GetAllAchieve() {
  OrderedMap<int, std::vector<const Row*>> groups;
  for (const Row* row : GetTasksByKind(TaskKind::Achievement)) {
    // Stages of one group share a TaskGroup, so only the first one met triggers the scan that
    // collects them all.
    if (!groups.contains(row->TaskGroup)) groups.emplace(row->TaskGroup, ByGroupIDGetAchieve(row->TaskGroup));
  }
  return groups;
}

std::vector<const Static_Task_t*> StaticTask::ByGroupIDGetAchieve(int ID) {
  return Where([&](const Row& row) { return row.TaskGroup == ID; });
}

// Spends the experience row by row. With Exp 0, 100 and 150 for levels 1 to 3, 120 leaves 20 after
// level 2, too little for 150, so the result is 2.
int StaticBattlePass::GetBattlePassDailyLevel(int64_t exp) {
  for (const Row& row : GetAllDatas()) {
    if (exp < row.Exp) return row.Level - 1;
    exp -= row.Exp;
  }
  return GetCount() == 0 ? 0 : Last()->Level;
}

int StaticBattlePass::GetLevelIndex(int level) {
  // Tested first because First and Last log an error and give null on an empty table.
  if (GetCount() == 0) return 0;
  if (level == First()->Level) return 1;
  return level == Last()->Level ? -1 : 0;
}
