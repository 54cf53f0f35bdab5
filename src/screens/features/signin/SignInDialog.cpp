/*
 * Draws a page of sign-in days and claims today's reward. SignInDialog hands consecutive days to
 * its cells, and each cell looks up its reward in SignInCycle and its state in UserModel. A
 * successful claim redraws the cell, calls back to the dialog for the rooster's line and emits the
 * message on which TomorrowReward refreshes.
 */
#include "screens/features/signin/SignInDialog.h"

#include "data/Constant.h"
#include "data/rules/ContentRules.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/DailyApi.h"
#include "model/rewards/GoodsLook.h"
#include "model/rewards/PropItem.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "screens/features/signin/SignInCycle.h"
#include "ui/AudioManager.h"
#include "ui/EngineHelper.h"

namespace {

// The f matters: 180 / 255.f is about 0.71, while the integer division would give 0.
constexpr Color kReceivedTint = Color::Hex(0x808080, 180 / 255.f);
constexpr float kModelScale = 0.8f;

}  // namespace

void SignInItem::Describe(Schema<SignInItem>& s) {
  s.Field("mDayTxt", &SignInItem::mDayTxt);
  s.Field("mBtnRecieveObj", &SignInItem::mBtnRecieveObj);
  s.Field("mHaveRecievedObj", &SignInItem::mHaveRecievedObj);
  s.Field("mLineObj", &SignInItem::mLineObj);
  s.Field("mBgIcon", &SignInItem::mBgIcon);
  s.Field("mIcon", &SignInItem::mIcon);
  s.Field("mGoodCount", &SignInItem::mGoodCount);
  s.Field("mEquipObj", &SignInItem::mEquipObj);
  s.Field("mLvTxt", &SignInItem::mLvTxt);
  s.Field("mRoleTransform", &SignInItem::mRoleTransform);
  s.Action("ReceiveBtnClick", &SignInItem::ReceiveBtnClick);
}

void SignInItem::Init(int day, std::function<void()> onSigned) {
  mDayCount = day;
  mOnSigned = std::move(onSigned);
  mCurrentInfo = SignInCycle::RewardOf(day);
  // A day without a reward hides the cell, and the return keeps ShowReward from dereferencing
  // null.
  if (!mCurrentInfo) return SetActive(false);
  mDayTxt->text = fmt::format("第{}天", day);
  ShowReward();
  ShowState();
}

void SignInItem::ShowReward() {
  const GoodsInfo& goods = *mCurrentInfo;
  // Only a hero on a page's last day stands as a model: 14 % 7 is 0, but 10 % 7 is 3, so a hero on
  // day 10 keeps the framed icon.
  const bool asModel = goods.type == GoodsType::Role && mDayCount % SignInCycle::kDaysPerPage == 0;
  mBgIcon->SetActive(!asModel);
  if (asModel) CreateModel(goods.ID);
  ShowQualityFrame(goods.quality, mBgIcon);
  EngineHelper::UpdateSprite(GoodsLook::Of(goods.type, goods.ID).icon, mIcon);
  mGoodCount->text = std::to_string(goods.count);
  mEquipObj->SetActive(goods.type == GoodsType::Equip);
  mLvTxt->text = std::to_string(goods.level * PropItem::kShownPerLevel);
}

void SignInItem::CreateModel(const std::string& roleID) {
  GameFunction::InitRoleUISkin(*mRoleTransform, roleID, 0);
  // Scales the children and not the mount, whose own scale stays as the layout set it.
  for (Node* model : mRoleTransform->Children()) model->SetScale(kModelScale);
}

void SignInItem::ShowState() {
  // With today at 10 and unsigned, day 9 counts as received, day 10 is claimable and day 11 is
  // neither. Once today is signed, day 10 fails IsClaimable and turns received as well.
  const bool isReceived = mDayCount <= SignInCycle::Today() && !IsClaimable();
  mHaveRecievedObj->SetActive(isReceived);
  mBtnRecieveObj->SetActive(!isReceived);
  mLineObj->SetActive(IsClaimable());
  mIcon->color = isReceived ? kReceivedTint : Color::White();
}

bool SignInItem::IsClaimable() const { return !UserModel::Instance->mIsSignIn && mDayCount == SignInCycle::Today(); }

void SignInItem::ReceiveBtnClick() {
  PlayClickSound();
  // Past and coming days only open the detail, so no sign-in request leaves from them.
  if (!IsClaimable()) return ShowDetail(mCurrentInfo);
  ApiHelper::SignIn([this](ApiErrCode error, const GoodsList& goods) { ReceiveCallBack(error, goods); });
}

void SignInItem::ReceiveCallBack(ApiErrCode error, const GoodsList& goods) {
  // A failed claim changes nothing here, so the cell stays as it was and can be tapped again.
  if (error != ApiErrCode::Ok) return;
  ShowState();
  if (mOnSigned) mOnSigned();
  MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_REFRESH_TOMORROWREWARD);
  PropsCommonDialog::Open(goods);
}

void SignInItem::ShowDetail(const GoodsInfoPtr& goodsInfo) {
  // The detail may convert the record for display, so it gets a copy.
  PropRewardItem::OpenDetail(std::make_shared<GoodsInfo>(*goodsInfo));
}

void SignInDialog::Describe(Schema<SignInDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("inItem", &SignInDialog::inItem);
  s.Field("mRoosterTalk", &SignInDialog::mRoosterTalk);
  s.Action("ButtonClick", &SignInDialog::ButtonClick);
}

void SignInDialog::Init() {
  // The page may run past the table. With 30 days and today at 30, it starts at (30 - 1) / 7 * 7 +
  // 1 = 29, and the cells for 31 to 35 find no row and hide themselves.
  int day = SignInCycle::FirstDayOfPage(SignInCycle::Today());
  // Days are dealt out in list order, so inItem must be in reading order.
  for (SignInItem* cell : inItem) cell->Init(day++, [this] { ShowRoosterTalk(); });
  ShowRoosterTalk();
}

void SignInDialog::ShowRoosterTalk() {
  mRoosterTalk->text = UserModel::Instance->mIsSignIn ? "喔喔！签好啦，明天再来" : "喔喔！点一下今天的日历";
}

void TomorrowReward::Describe(Schema<TomorrowReward>& s) { s.Field("rewardItem", &TomorrowReward::rewardItem); }

void TomorrowReward::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_REFRESH_TOMORROWREWARD) ShowTomorrowGet();
}

void TomorrowReward::ShowTomorrowGet() {
  // Signing moves the stored index and the flag together, which cancels out: in a longer table,
  // index 10 unsigned gives 10 - 0 + 1 = 11, and index 11 signed gives 11 - 1 + 1 = 11.
  const GoodsInfoPtr reward = SignInCycle::RewardOf(SignInCycle::Tomorrow());
  if (!reward) return SetActive(false);
  rewardItem->Init(reward, false);
}
