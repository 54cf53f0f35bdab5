/*
 * Shows one activity chest as locked, ready or opened, and handles taps on it. Init works out the
 * state from today's points and the chests already collected, and ButtonClick then chooses between
 * a preview and a claim. The panel calls Init again whenever the points change, and supplies the
 * callback through which one chest closes the previews of the others.
 */
#include "screens/features/tasks/DailyTaskPoint.h"

#include "data/rules/RewardRules.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TaskTables.h"
#include "engine/widgets/Text.h"
#include "model/api/DailyApi.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "ui/AudioManager.h"

namespace {

TaskStatus ChestStatus(const Static_DailyReward_t& chest, int points) {
  // Points are tested first, so a chest at 40 is Pending at 39 points whatever has been collected.
  // From 40 on, its ID among the collected rewards decides between Received and Completed.
  if (points < chest.Point) return TaskStatus::Pending;
  return UserModel::Instance->mDailyTaskRewards.contains(chest.ID) ? TaskStatus::Received : TaskStatus::Completed;
}

}  // namespace

void DailyTaskPoint::Describe(Schema<DailyTaskPoint>& s) {
  s.Field("mVilCountTxt", &DailyTaskPoint::mVilCountTxt);
  s.Field("mLockBoxObj", &DailyTaskPoint::mLockBoxObj);
  s.Field("mTOBoxObj", &DailyTaskPoint::mTOBoxObj);
  s.Field("mOpenBoxObj", &DailyTaskPoint::mOpenBoxObj);
  s.Field("boxDetailItem", &DailyTaskPoint::boxDetailItem);
  s.Action("ButtonClick", &DailyTaskPoint::ButtonClick);
}

void DailyTaskPoint::Init(int rewardId, int MyCount, Action callBack) {
  // The row is dereferenced unchecked, so rewardId must come from the chest table, as it does in
  // DayTaskPanel.
  const Static_DailyReward_t& chest = *StaticDailyReward::GetTaskReward(rewardId);
  mRewardId = rewardId;
  HideOtherObjCall = std::move(callBack);
  mVilCountTxt->text = std::to_string(chest.Point);
  mCurrentTaskStatus = ChestStatus(chest, MyCount);
  ShowLook(mCurrentTaskStatus);
}

void DailyTaskPoint::ShowLook(TaskStatus status) {
  mLockBoxObj->SetActive(status == TaskStatus::Pending);
  mTOBoxObj->SetActive(status == TaskStatus::Completed);
  mOpenBoxObj->SetActive(status == TaskStatus::Received);
}

void DailyTaskPoint::ButtonClick() {
  PlayClickSound();
  if (mCurrentTaskStatus == TaskStatus::Pending) Preview();
  if (mCurrentTaskStatus == TaskStatus::Completed) Open();
}

void DailyTaskPoint::Preview() {
  // Has to come before the preview is shown, because the callback hides this chest's own preview
  // too.
  HideOtherObjCall();
  const Static_DailyReward_t& chest = *StaticDailyReward::GetTaskReward(mRewardId);
  const GoodsList contents = GameFunction::GetTableGoods(chest.GoodsType, chest.GoodsId, chest.Reward);
  if (contents.empty()) return;
  const GoodsInfo& first = *contents.front();
  boxDetailItem->SetActive(true);
  // Previews the first item only, in a new record, so that the replaced amount does not touch the
  // table's goods.
  boxDetailItem->Init({MakeGoods(first.type, first.ID, GetPropCount(first), 1, 1)});
}

int64_t DailyTaskPoint::GetPropCount(const GoodsInfo& entry) {
  const auto* prop = entry.type == GoodsType::Props ? StaticProp::GetProps(entry.ID) : nullptr;
  if (!prop) return entry.count;
  const auto kind = static_cast<PropType>(prop->Type);
  // For the two timed kinds the prop's Parameter replaces the count: one prop with a Parameter of
  // 120 is previewed as 120, not 1.
  return kind == PropType::TimeGold || kind == PropType::TimeDraw ? prop->Parameter : entry.count;
}

void DailyTaskPoint::Open() {
  ApiHelper::ReceiveDailyTaskReward(mRewardId, [this](ApiErrCode code, const GoodsList& goods) {
    // On failure the chest keeps its claimable look.
    if (code != ApiErrCode::Ok) return;
    ShowLook(TaskStatus::Received);
    PropsCommonDialog::Open(goods);
  });
}

void DailyTaskPoint::HideObj() { boxDetailItem->SetActive(false); }
