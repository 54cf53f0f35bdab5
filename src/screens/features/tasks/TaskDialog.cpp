/*
 * Runs the task dialog's panel: an activity bar with chests over one list area that two tabs
 * share. Daily rows are built at the start and achievement rows on the first visit to their tab;
 * after that, switching only shows one set and hides the other. Rows report claims through
 * MessageManager, and the panel answers by refreshing the bar and chests or the achievement red
 * dot. Progress is read from UserModel and goals from the static tables.
 */
#include "screens/features/tasks/TaskDialog.h"

#include "data/Constant.h"
#include "data/rules/RedDots.h"
#include "data/rules/TaskRules.h"
#include "data/tables/TaskTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "model/state/UserModel.h"
#include "screens/features/tasks/DailyTaskItem.h"
#include "screens/features/tasks/DailyTaskPoint.h"
#include "ui/widgets/ProgressFill.h"
#include "util/Utils.h"

namespace {

/// Claimable tasks come first and collected ones last.
int SortIndex(const Static_Task_t* task) {
  // The sort is ascending, so 1 leads; the default covers tasks still in progress.
  switch (DailyTaskStatus(*task)) {
    case TaskStatus::Completed: return 1;
    case TaskStatus::Received: return 3;
    default: return 2;
  }
}

// The sum of all daily rewards is the full length of the bar. Both the fill and the places of the
// chests are measured against it, so they stay in step when the task table changes.
int TotalPoints() {
  int total = 0;
  for (const auto* task : StaticTask::GetTasksByKind(TaskKind::Daily))
    total += Utils::IntParseByString(task->RewardCount);
  return total;
}

/// The groups with progress, in the order in which they were begun, and then the others.
std::vector<int> AchievementGroups() {
  const auto& begun = UserModel::Instance->mAchievementTaskInfos;
  std::vector<int> groups;
  for (const auto& [group, progress] : begun) groups.push_back(group);
  for (const auto& [group, goals] : StaticTask::GetAllAchieve()) {
    // Begun groups are already in the list, and adding them again would give an achievement two
    // rows.
    if (!begun.contains(group)) groups.push_back(group);
  }
  return groups;
}

}  // namespace

void TaskDialog::Describe(Schema<TaskDialog>& s) {
  s.Base<BaseDialog>();
  s.Action("CloseBtnClick", &TaskDialog::CloseBtnClick);
}

void DayTaskPanel::Describe(Schema<DayTaskPanel>& s) {
  s.Field("mFillImg", &DayTaskPanel::mFillImg);
  s.Field("mAllCountTxt", &DayTaskPanel::mAllCountTxt);
  s.Field("mTaskItemTemplate", &DayTaskPanel::mTaskItemTemplate);
  s.Field("mDailyTaskPoints", &DayTaskPanel::mDailyTaskPoints);
  s.Field("mTaskTab", &DayTaskPanel::mTaskTab);
  s.Field("mAchieveTab", &DayTaskPanel::mAchieveTab);
  s.Field("mAchieveRedTip", &DayTaskPanel::mAchieveRedTip);
  s.Field("mTaskItemParent", &DayTaskPanel::mTaskItemParent);
  s.Action("ButtonClick", &DayTaskPanel::ButtonClick);
}

void DayTaskPanel::OnStart() {
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_UPDATE_DAILY_TASK_REWARD, this);
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_YPDATE_ACHIEVEMENT, this);
  Init();
  UpdateAchieveRed();
}

void DayTaskPanel::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_UPDATE_DAILY_TASK_REWARD) UpdateReward();
  if (route == Constant::MSG_NOTIFY_YPDATE_ACHIEVEMENT) UpdateAchieveRed();
}

void DayTaskPanel::Init() {
  UpdateReward();
  // Only the tab needs setting here: no achievement rows exist yet, so there is nothing to hide.
  UpdateSprite(true);
  auto tasks = StaticTask::GetTasksByKind(TaskKind::Daily);
  // A stable sort keeps the table's order within each status: statuses Pending, Completed, Pending
  // become Completed and then the two Pending in their old order.
  std::ranges::stable_sort(tasks, {}, SortIndex);
  for (const auto* task : tasks) AddRow(mTaskItemObjs)->Init(*task);
}

void DayTaskPanel::InitAchieveItems() {
  for (const int group : AchievementGroups()) {
    // Progress can name a group that the table lacks; it is logged and skipped, and the other
    // groups still get their rows.
    if (const Static_Task_t* goal = CurrentAchievementGoal(group)) {
      AddRow(mAchieveItemObjs)->AchieveInit(*goal);
    } else {
      Log::Warning("the saved achievement group {} is not in the task table", group);
    }
  }
}

DailyTaskItem* DayTaskPanel::AddRow(Rows& rows) {
  // Both kinds of row go under the same parent, so the list passed in is what ties a row to its
  // tab. The caller still has to fill the new row.
  return rows.emplace_back(Instantiate(mTaskItemTemplate, mTaskItemParent));
}

void DayTaskPanel::UpdateReward() {
  const int points = GameFunction::GetDailyActivityPoints();
  const int total = TotalPoints();
  mAllCountTxt->text = std::to_string(points);
  mFillImg->fillAmount = ProgressFill(points, total);

  const auto& chests = StaticDailyReward::GetAllDatas();
  if (chests.size() > mDailyTaskPoints.size()) Log::Error("there are more activity chests than the dialog can show");
  // The loop runs over the views, not the table. With four chests and five views the fifth is
  // hidden; with six chests the last gets no view, only the log entry above.
  for (size_t i = 0; i < mDailyTaskPoints.size(); ++i) {
    DailyTaskPoint& view = *mDailyTaskPoints[i];
    view.SetActive(i < chests.size());
    // Leaves out views without a chest, which keeps chests[i] below within range.
    if (!view.IsActive()) continue;
    // Equal minimum and maximum anchors pin the chest to one point of the bar, at its share of the
    // total and half the height, so it follows the bar's width without stretching.
    const Vec2 placeOnBar(ProgressFill(chests[i].Point, total), 0.5f);
    view.GetNode()->SetAnchors(placeOnBar, placeOnBar);
    view.Init(chests[i].ID, points, [this] { HideAllObj(); });
  }
}

void DayTaskPanel::UpdateAchieveRed() { mAchieveRedTip->SetActive(GameFunction::AchievementRedTip()); }

void DayTaskPanel::ButtonClick(const std::string& Parameter) {
  // Without this test an unknown parameter would compare unequal to "Task" and open the
  // achievements.
  if (Parameter != "Task" && Parameter != "Achieve") return;
  UpdateSprite(Parameter == "Task");
  UpdateList(Parameter == "Task");
}

void DayTaskPanel::UpdateSprite(bool IsMask) { (IsMask ? mTaskTab : mAchieveTab)->SetOnSilently(true); }

void DayTaskPanel::UpdateList(bool IsMask) {
  // Rows are built once and then reused, so a later visit does not read progress again; a claim
  // redraws its own row.
  if (!IsMask && mAchieveItemObjs.empty()) InitAchieveItems();
  for (DailyTaskItem* row : mTaskItemObjs) row->SetActive(IsMask);
  for (DailyTaskItem* row : mAchieveItemObjs) row->SetActive(!IsMask);
  // The lists share this parent, so the scroll offset of one would otherwise carry over to the
  // other.
  mTaskItemParent->SetAnchoredPosition({});
}

void DayTaskPanel::HideAllObj() {
  for (DailyTaskPoint* chest : mDailyTaskPoints) chest->HideObj();
}
