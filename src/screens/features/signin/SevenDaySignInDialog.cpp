/*
 * Shows one gift of the seven-day table and claims it through ApiHelper. Init reads the taken flag
 * and the gift index from UserModel and derives the buttons, animation, day picture and cells from
 * them, so the dialog keeps no progress of its own. After a successful claim the callback either
 * runs Init again or, when the table has no row for the index, closes the dialog.
 */
#include "screens/features/signin/SevenDaySignInDialog.h"

#include "data/Constant.h"
#include "data/rules/RewardRules.h"
#include "data/tables/RewardTables.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/DailyApi.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardCells.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "ui/MessageManager.h"

namespace {

constexpr int kFirstPicturedDay = 1;
// Compared whole with the animator's current state, so it must match that state's name letter for
// letter, odd spelling included.
constexpr std::string_view kIdleState = "SevenDaySignlnDialogIdele";

/// Equipment is shown at the level that it has in the player's chapter; null for a piece without a row.
GoodsInfoPtr AsShown(const GoodsInfoPtr& entry) {
  if (entry->type != GoodsType::Equip) return entry;
  return GameFunction::GetChapterLevelEquip(UserModel::Instance->mChapterId, entry->ID);
}

}  // namespace

void SevenDaySignInDialog::Describe(Schema<SevenDaySignInDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mSignItem", &SevenDaySignInDialog::mSignItem);
  s.Field("mMaxReveiveCount", &SevenDaySignInDialog::mMaxReveiveCount);
  s.Field("mAnimator", &SevenDaySignInDialog::mAnimator);
  s.Field("ReveiveButton", &SevenDaySignInDialog::ReveiveButton);
  s.Field("NextDayButton", &SevenDaySignInDialog::NextDayButton);
  s.Field("mDayTimeSprite", &SevenDaySignInDialog::mDayTimeSprite);
  s.Field("mDay", &SevenDaySignInDialog::mDay);
  s.Action("ButtonClick", &SevenDaySignInDialog::ButtonClick);
}

void SevenDaySignInDialog::Init() {
  const UserModel& user = *UserModel::Instance;
  // Both buttons follow the same flag in opposite senses, so exactly one of them shows.
  ReveiveButton->SetActive(!user.mIs7DayGiftBagReveive);
  NextDayButton->SetActive(user.mIs7DayGiftBagReveive);
  Animate(user.mIs7DayGiftBagReveive);
  ShowDay(user.m7DayGiftBagIndex);
  SetItem(user.m7DayGiftBagIndex);
}

void SevenDaySignInDialog::Animate(bool isTaken) {
  const bool isIdle = mAnimator->CurrentState() == kIdleState;
  // A trigger is set only when the animator is on the wrong side: taken but not idle gives "Idle",
  // untaken but idle gives "Start".
  if (isTaken != isIdle) mAnimator->SetTrigger(isTaken ? "Idle" : "Start");
}

void SevenDaySignInDialog::ShowDay(int day) {
  const int index = day - kFirstPicturedDay;
  // A day without a picture leaves mDay as it was.
  if (index < 0 || index >= Count(mDayTimeSprite)) return;
  mDay->picture = mDayTimeSprite[index];
  mDay->SetNativeSize();
}

void SevenDaySignInDialog::SetItem(int Index) {
  const auto* row = StaticSignInSeven::GetSignInSeven(Index);
  if (!row) return;
  GoodsList gift = GameFunction::GetTableGoods(row->GoodsType, row->GoodsID, row->GoodsCount);
  // Read before the transform, which may put another record or null in the first place.
  if (!gift.empty()) mMaxReveiveCount->text = std::to_string(gift.front()->count);
  std::ranges::transform(gift, gift.begin(), AsShown);
  // AsShown gives null for equipment without a row, and such entries must not reach the cells.
  std::erase(gift, nullptr);
  FillRewardCells(mSignItem, gift);
  for (PropRewardItem* cell : mSignItem) cell->HideLvObj();
}

void SevenDaySignInDialog::ButtonClick(const std::string& pamter) {
  if (pamter == "Close") CloseDialog();
  if (pamter == "Receive") Receive();
}

void SevenDaySignInDialog::Receive() {
  ApiHelper::Receive7DayGiftBag([this](ApiErrCode code, const GoodsList& goods) {
    if (code != ApiErrCode::Ok) return;
    PropsCommonDialog::Open(goods);
    // Tested inside the callback, so it uses the index that the model holds after the claim.
    if (StaticSignInSeven::Contains(UserModel::Instance->m7DayGiftBagIndex)) {
      MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_SEVENSIGNLN_ANIMATOR);
      Init();
    } else {
      MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_SEVENSIGNLN);
      CloseDialog();
    }
  });
}
