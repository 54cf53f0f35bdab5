/*
 * Fills the two pass lists with keys from the static tables and hands each visible row its key;
 * the row looks up the rest itself.
 */
#include "screens/features/pass/WarOrderLists.h"

#include "data/tables/TaskTables.h"
#include "screens/features/pass/WarOrderRows.h"

void WarOrderScrollCtrl::OnStart() {
  for (const Static_BattlePass_t& row : StaticBattlePass::GetAllDatas()) mAllDatas.push_back(row.Level);
  ShowList();
}

void WarOrderScrollCtrl::UpdateItem(int itemIndex, int dataIndex) {
  RowAt<WarOrderExp>(itemIndex)->Init(mAllDatas.at(dataIndex));
}

void WarOrderTaskScrollCtr::Init(TaskKind taskKind) {
  // Init runs again on each change of task tab, so the previous kind's IDs have to go first.
  mAllDatas.clear();
  for (const Static_Task_t* task : StaticTask::GetTasksByKind(taskKind)) mAllDatas.push_back(task->ID);
  ShowList();
}

void WarOrderTaskScrollCtr::UpdateItem(int itemIndex, int dataIndex) {
  RowAt<DailyTasks>(itemIndex)->Init(mAllDatas.at(dataIndex));
}
