/*
 * Draws a task row from a table row and the player's progress in UserModel, and claims its reward.
 * Init fills it as a daily task and AchieveInit as an achievement goal; one of them must run
 * before either claim method, since both dereference mCurrentTask. After a successful claim the
 * row redraws itself from the model and emits a message, so that the panel can refresh what lies
 * outside the row.
 */
#include "screens/features/tasks/DailyTaskItem.h"

#include "data/Constant.h"
#include "data/rules/TextRules.h"
#include "data/tables/TaskTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/DailyApi.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/MessageManager.h"
#include "ui/widgets/ProgressFill.h"

namespace {

DailyTaskInfoPtr TodaysProgress(const Static_Task_t& task) {
  // Progress is kept by task type and not by ID, so daily tasks of one type would share a single
  // count.
  return UserModel::Instance->mDailyTaskInfos.Get(static_cast<TaskType>(task.TaskType));
}

}  // namespace

TaskStatus DailyTaskStatus(const Static_Task_t& task) {
  const DailyTaskInfoPtr progress = TodaysProgress(task);
  if (!progress) return TaskStatus::Pending;
  // Received is tested first, because a collected task still has its count at the goal. Completion
  // itself comes from the count: with a goal of 5, 4 times is Pending and 5 is Completed.
  if (progress->taskStatus == TaskStatus::Received) return TaskStatus::Received;
  return progress->times >= task.CompleteNumber ? TaskStatus::Completed : TaskStatus::Pending;
}

const Static_Task_t* CurrentAchievementGoal(int group) {
  const auto goals = StaticTask::ByGroupIDGetAchieve(group);
  if (goals.empty()) return nullptr;
  const AchievementTaskInfoPtr progress = UserModel::Instance->mAchievementTaskInfos.Get(group);
  const size_t collected = progress ? progress->taskIDs.size() : 0;
  // The number of collected goals serves as the index of the next one. Of three goals, none
  // collected gives index 0 and two give index 2; with all three, min(3, 2) stays on the last. The
  // empty list has to return earlier, or size() - 1 would wrap round.
  return goals[std::min(collected, goals.size() - 1)];
}

void DailyTaskItem::Describe(Schema<DailyTaskItem>& s) {
  s.Field("mSprite", &DailyTaskItem::mSprite);
  s.Field("mDiamond", &DailyTaskItem::mDiamond);
  s.Field("mFilledImg", &DailyTaskItem::mFilledImg);
  s.Field("mBgImg", &DailyTaskItem::mBgImg);
  s.Field("mBgSprite", &DailyTaskItem::mBgSprite);
  s.Field("mVitalityCountTxt", &DailyTaskItem::mVitalityCountTxt);
  s.Field("mContentTxt", &DailyTaskItem::mContentTxt);
  s.Field("mCountTxt", &DailyTaskItem::mCountTxt);
  s.Field("mNOFinishedObj", &DailyTaskItem::mNOFinishedObj);
  s.Field("mFinishedObj", &DailyTaskItem::mFinishedObj);
  s.Field("mCanReceivedObj", &DailyTaskItem::mCanReceivedObj);
  s.Field("mAchieveButton", &DailyTaskItem::mAchieveButton);
  s.Action("RecivePoint", &DailyTaskItem::RecivePoint);
  s.Action("ReciveAchieve", &DailyTaskItem::ReciveAchieve);
}

void DailyTaskItem::ShowTask(const Static_Task_t& task) {
  // Keeps the address of the table row and no copy, so the row passed in must outlive this item.
  mCurrentTask = &task;
  mVitalityCountTxt->text = task.RewardCount;
  mContentTxt->text = StaticTask::GetDiscription(task.ID);
}

void DailyTaskItem::Init(const Static_Task_t& task) {
  ShowTask(task);
  const DailyTaskInfoPtr progress = TodaysProgress(task);
  const int times = progress ? progress->times : 0;
  const TaskStatus status = DailyTaskStatus(task);
  // A progress record picks the second picture even when its count is 0. Fewer than two pictures
  // make at() throw.
  mBgImg->picture = mBgSprite.at(progress ? 1 : 0);
  // A received task shows a full bar whatever its count says.
  mFilledImg->fillAmount = status == TaskStatus::Received ? 1 : ProgressFill(times, task.CompleteNumber);
  mCountTxt->text = fmt::format("{}/{}", times, task.CompleteNumber);
  mNOFinishedObj->SetActive(status == TaskStatus::Pending);
  mCanReceivedObj->SetActive(status == TaskStatus::Completed);
  mFinishedObj->SetActive(status == TaskStatus::Received);
}

void DailyTaskItem::AchieveInit(const Static_Task_t& task) {
  ShowTask(task);
  mSprite->picture = mDiamond;
  mSprite->SetNativeSize();
  const AchievementTaskInfoPtr progress = UserModel::Instance->mAchievementTaskInfos.Get(task.TaskGroup);
  const int goal = task.CompleteNumber;
  const int times = progress ? progress->times : 0;
  const bool isCollected = progress && std::ranges::count(progress->taskIDs, task.ID) > 0;
  // A collected goal shows as exactly met: with a goal of 100 and a count of 250 it reads as 100
  // of 100, while an uncollected one reads as 250 of 100.
  const int shown = isCollected ? goal : times;
  mFilledImg->fillAmount = ProgressFill(shown, goal);
  mCountTxt->text = GameFunction::GetScienceNumber(shown) + "/" + GameFunction::GetScienceNumber(goal);
  // This object holds the button for daily points; achievements are claimed through mAchieveButton
  // instead.
  mCanReceivedObj->SetActive(false);
  // Stays on beside mAchieveButton when the goal is reached, until the reward is collected.
  mNOFinishedObj->SetActive(!isCollected);
  mAchieveButton->SetActive(progress && !isCollected && times >= goal);
  mFinishedObj->SetActive(isCollected);
}

void DailyTaskItem::RecivePoint() {
  PlayClickSound();
  ApiHelper::ReciveDailyTaskPoint(static_cast<TaskType>(mCurrentTask->TaskType), [this](ApiErrCode code) {
    if (code != ApiErrCode::Ok) return;
    DialogManager::Instance->AddTipDialog("领取成功");
    Init(*mCurrentTask);
    MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_UPDATE_DAILY_TASK_REWARD);
  });
}

void DailyTaskItem::ReciveAchieve() {
  PlayClickSound();
  ApiHelper::ReceiveAchievementReward(mCurrentTask->ID, [this](const GoodsList& goods) {
    // The reply carries no error code, so an empty list is the only sign that nothing was granted.
    if (goods.empty()) return;
    PropsCommonDialog::Open(goods);
    // The row moves on to the group's next goal in place, and mCurrentTask with it. After the last
    // goal it gets that same goal again and shows it as collected.
    if (const Static_Task_t* next = CurrentAchievementGoal(mCurrentTask->TaskGroup)) AchieveInit(*next);
    MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_YPDATE_ACHIEVEMENT);
  });
}
