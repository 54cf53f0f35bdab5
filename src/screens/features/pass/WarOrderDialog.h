#pragma once

#include <string>

#include "data/Enums.h"
#include "ui/BaseDialog.h"

class Text;
class Toggle;
class WarOrderTaskScrollCtr;

/// The week's battle pass: a ladder of rewards on one tab, and the tasks that climb it on the other.
class WarOrderDialog : public BaseDialog {
 public:
  static void Describe(Schema<WarOrderDialog>& s);

  void OnStart() override { Init(); }
  /// "Close", the tabs "WarOrder" and "Task", or the task tabs "DailyTask" and "CompetitionTask".
  void ButtonClick(const std::string& Parameter);

 private:
  void Init();
  void SwitchList(bool showLevels);
  void ShowTasks(TaskKind kind);
  void ShowTimeLeft();

  Ref<WarOrderTaskScrollCtr> mTaskCtrl;
  Ref<Text> mWarTime;
  Ref<Text> SeniorWarLevel;
  /// The contents of the two tabs.
  Ref<Node> mWarList;
  Ref<Node> mTaskList;
  Ref<Toggle> mWarOrder;
  Ref<Toggle> mTask;
  Ref<Toggle> mDayTab;
  Ref<Toggle> mSeasonTab;
};
