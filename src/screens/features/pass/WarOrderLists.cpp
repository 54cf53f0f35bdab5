#include "screens/features/pass/WarOrderLists.h"

#include "data/tables/TaskTables.h"
#include "screens/features/pass/WarOrderRows.h"

void WarOrderList::Describe(Schema<WarOrderList>& s) {
  s.Field("mItem", &WarOrderList::mItem);
  s.Field("mScrollRoot", &WarOrderList::mScrollRoot);
  s.Field("mScrollCtrl", &WarOrderList::mScrollCtrl);
}

std::vector<Node*> WarOrderList::CreateUIItems(int count) {
  std::vector<Node*> rows(count);
  std::ranges::generate(rows, [this] { return Instantiate(mItem.Get(), mScrollRoot); });
  mItemCtrl.assign(rows.begin(), rows.end());
  return rows;
}

void WarOrderScrollCtrl::OnStart() {
  for (const Static_BattlePass_t& row : StaticBattlePass::GetAllDatas()) mAllDatas.push_back(row.Level);
  Reload();
}

void WarOrderScrollCtrl::UpdateItem(int itemIndex, int dataIndex) {
  mItemCtrl.at(itemIndex)->GetComponent<WarOrderExp>()->Init(mAllDatas.at(dataIndex));
}

void WarOrderTaskScrollCtr::Init(TaskKind taskKind) {
  mAllDatas.clear();
  for (const Static_Task_t* task : StaticTask::GetTasksByKind(taskKind)) mAllDatas.push_back(task->ID);
  Reload();
}

void WarOrderTaskScrollCtr::UpdateItem(int itemIndex, int dataIndex) {
  mItemCtrl.at(itemIndex)->GetComponent<DailyTasks>()->Init(mAllDatas.at(dataIndex));
}
