/*
 * Shows the main quest with its rewards and lets the player go to it or claim it. Init reads
 * everything from the user state, and a successful claim calls it again, so the same dialog moves
 * on to the next quest. The tutorial takes part through StartGuideEvent, which sets a flag that Go
 * uses up, and through the lesson node, which Receive hides for a while.
 */
#include "screens/features/quest/ThreadTaskDialog.h"

#include "data/Constant.h"
#include "data/rules/ListCells.h"
#include "data/rules/UnlockRules.h"
#include "data/tables/TaskTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/DailyApi.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardCells.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "ui/MessageManager.h"
#include "ui/widgets/ProgressFill.h"

namespace {

constexpr float kCellScale = 0.8f;

GoodsInfoPtr PlainProp(const std::string& id, int64_t count) { return MakeGoods(GoodsType::Props, id, count, 1, 1); }

}  // namespace

void ThreadTaskDialog::Describe(Schema<ThreadTaskDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mTaskDes", &ThreadTaskDialog::mTaskDes);
  s.Field("mTaskProgress", &ThreadTaskDialog::mTaskProgress);
  s.Field("mProgress", &ThreadTaskDialog::mProgress);
  s.Field("mReceiveButton", &ThreadTaskDialog::mReceiveButton);
  s.Field("mGoButton", &ThreadTaskDialog::mGoButton);
  s.Field("mPropObj", &ThreadTaskDialog::mPropObj);
  s.Field("mPropParent", &ThreadTaskDialog::mPropParent);
  s.Field("mGoLesson", &ThreadTaskDialog::mGoLesson);
  s.Action("ButtonClick", &ThreadTaskDialog::ButtonClick);
  s.Action("StartGuideEvent", &ThreadTaskDialog::StartGuideEvent);
  s.Action("EvenClick", &ThreadTaskDialog::EvenClick);
}

void ThreadTaskDialog::Init() {
  const UserModel& user = *UserModel::Instance;
  // Init runs after each claim, so the previous quest's cells have to be removed before new ones
  // are added.
  mPropParent->DestroyChildren();
  const Static_Task_t* quest = StaticTask::GetMainGuideTask(user.mGuideTaskID);
  // No quest means that the chain has ended, and nothing is left to show.
  if (!quest) return CloseDialog();

  mTaskType = static_cast<TaskType>(quest->TaskType);
  mTaskDes->text = StaticTask::GetDiscription(quest->ID);
  ShowRewards(*quest);
  const int64_t goal = quest->CompleteNumber;
  // The text stops at the goal: 12 of 10 reads "10/10".
  mTaskProgress->text = fmt::format("{}/{}", std::min(user.mGuideTaskTimes, goal), goal);
  mProgress->fillAmount = ProgressFill(user.mGuideTaskTimes, goal);
  mReceiveButton->SetActive(user.mGuideTaskStatus == TaskStatus::Completed);
  mGoButton->SetActive(user.mGuideTaskStatus == TaskStatus::Pending);
}

// Pairs IDs and counts by position and stops at the first ID without a count: three IDs with two
// counts give two cells.
void ThreadTaskDialog::ShowRewards(const Static_Task_t& quest) {
  const auto ids = Utils::ParseList<std::string>(quest.RewardIDs);
  for (int i = 0; i < Count(ids); ++i) {
    const auto count = ListCells::At<int64_t>(quest.RewardCount, i);
    if (!count) return;
    AddRewardCell(mPropObj, mPropParent, kCellScale, PlainProp(ids[i], *count));
  }
}

void ThreadTaskDialog::ButtonClick(const std::string& parment) {
  if (parment == "close") CloseDialog();
  if (parment == "Go") Go();
  if (parment == "Receive") Receive();
}

// Needs mTaskType from Init.
void ThreadTaskDialog::Go() {
  GameFunction::JumpScene(mTaskType);
  // Taking the flag also clears it, so one guide event folds the home scroll at most once.
  if (std::exchange(mHasGuide, false)) MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_MOVE_GUIDE_TASK);
  CloseDialog();
}

// On a failure the dialog stays as it is, and the button can be used again.
void ThreadTaskDialog::Receive() {
  ApiHelper::ReceiveGuideTaskReward([this](ApiErrCode code, const GoodsList& goods) {
    if (code != ApiErrCode::Ok) return;
    // Hidden before the reward opens, so that the lesson does not point at a covered button; the
    // callback brings it back.
    mGoLesson->SetActive(false);
    PropsCommonDialog::Open(goods, Guard([this] { mGoLesson->SetActive(true); }));
    // This may close the dialog before the callback above has run, so that callback has to stay
    // wrapped in Guard.
    Init();
  });
}

void ThreadTaskDialog::StartGuideEvent(const std::string& parameter) {
  // Other events are ignored and leave the flag as it was.
  if (parameter == "goFight") mHasGuide = true;
}

// Only an ID arrives here, so the prop is made with a count of 1.
void ThreadTaskDialog::EvenClick(const std::string& ID) { PropRewardItem::OpenDetail(PlainProp(ID, 1)); }
