/*
 * Runs the pass dialog: two main tabs, two task tabs inside the second one, and a countdown. Init
 * and ButtonClick go through the same SwitchList and ShowTasks, so toggles and contents change
 * together whether code or a tap asks for it. The task list is handed a kind and refills itself.
 */
#include "screens/features/pass/WarOrderDialog.h"

#include "data/rules/WeekRules.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "model/state/UserModel.h"
#include "screens/features/pass/WarOrderLists.h"

void WarOrderDialog::Describe(Schema<WarOrderDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mTaskCtrl", &WarOrderDialog::mTaskCtrl);
  s.Field("mWarTime", &WarOrderDialog::mWarTime);
  s.Field("SeniorWarLevel", &WarOrderDialog::SeniorWarLevel);
  s.Field("mWarList", &WarOrderDialog::mWarList);
  s.Field("mTaskList", &WarOrderDialog::mTaskList);
  s.Field("mWarOrder", &WarOrderDialog::mWarOrder);
  s.Field("mTask", &WarOrderDialog::mTask);
  s.Field("mDayTab", &WarOrderDialog::mDayTab);
  s.Field("mSeasonTab", &WarOrderDialog::mSeasonTab);
  s.Action("ButtonClick", &WarOrderDialog::ButtonClick);
}

void WarOrderDialog::Init() {
  SwitchList(true);
  ShowTasks(TaskKind::BattlePassDaily);
  // The task list is filled even though the ladder shows first, so the task tab has its daily
  // tasks ready when it is opened.
  ShowTimeLeft();
  // The direct call above fills the label at once, and the scheduler then repeats it without end.
  StartScheduler([this] { ShowTimeLeft(); }, 1, kForever);
  SeniorWarLevel->text = std::to_string(UserModel::Instance->mBattlePassSeasonLevel);
}

void WarOrderDialog::SwitchList(bool showLevels) {
  (showLevels ? mWarOrder : mTask)->SetOnSilently(true);
  // Exactly one of the two contents is active after this.
  mWarList->SetActive(showLevels);
  mTaskList->SetActive(!showLevels);
}

void WarOrderDialog::ShowTasks(TaskKind kind) {
  (kind == TaskKind::BattlePassDaily ? mDayTab : mSeasonTab)->SetOnSilently(true);
  mTaskCtrl->Init(kind);
}

void WarOrderDialog::ShowTimeLeft() { mWarTime->text = GameFunction::GetBattlPassShowDownTime(); }

void WarOrderDialog::ButtonClick(const std::string& Parameter) {
  // The names exclude each other, so at most one line acts, and an unknown name does nothing.
  if (Parameter == "Close") CloseDialog();
  if (Parameter == "WarOrder") SwitchList(true);
  if (Parameter == "Task") SwitchList(false);
  if (Parameter == "DailyTask") ShowTasks(TaskKind::BattlePassDaily);
  if (Parameter == "CompetitionTask") ShowTasks(TaskKind::BattlePassSeason);
}
