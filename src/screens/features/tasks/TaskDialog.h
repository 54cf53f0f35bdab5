#pragma once

#include <string>
#include <vector>

#include "ui/BaseDialog.h"
#include "ui/MessageManager.h"

class DailyTaskItem;
class DailyTaskPoint;
class Image;
class Text;
class Toggle;

/// Holds the task panel.
class TaskDialog : public BaseDialog {
 public:
  static void Describe(Schema<TaskDialog>& s);

  void CloseBtnClick() { ClickClose(); }
};

/// Today's activity bar with its chests, over a list of either the daily tasks or the achievements.
class DayTaskPanel : public Component, public IMessageHandler {
 public:
  static void Describe(Schema<DayTaskPanel>& s);

  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  /// "Task" or "Achieve".
  void ButtonClick(const std::string& Parameter);

 private:
  using Rows = std::vector<Ref<DailyTaskItem>>;

  /// Builds the daily rows, which keep their order for as long as the dialog is open.
  void Init();
  void InitAchieveItems();
  DailyTaskItem* AddRow(Rows& rows);
  void UpdateReward();
  void UpdateAchieveRed();
  /// `IsMask` chooses the daily tab.
  void UpdateSprite(bool IsMask);
  void UpdateList(bool IsMask);
  void HideAllObj();

  Ref<Image> mFillImg;
  Ref<Text> mAllCountTxt;
  Ref<DailyTaskItem> mTaskItemTemplate;
  /// Children of the bar, in the order of the chest table.
  std::vector<Ref<DailyTaskPoint>> mDailyTaskPoints;
  Ref<Toggle> mTaskTab;
  Ref<Toggle> mAchieveTab;
  Ref<Node> mAchieveRedTip;
  Ref<Node> mTaskItemParent;

  Rows mTaskItemObjs;
  /// Built when their tab is first chosen.
  Rows mAchieveItemObjs;
};
