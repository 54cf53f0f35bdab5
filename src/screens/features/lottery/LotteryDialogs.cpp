/*
 * Collects the delivery address for a prize and shows the rules of the draw. SubmitButtonClick
 * checks the form and whether a prize still waits, and only then calls SendAddress. That asks for
 * a loading circle, and either answer goes through EndRequest, which takes it down and shows the
 * outcome.
 */
#include "screens/features/lottery/LotteryDialogs.h"

#include "data/Constant.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/UnlockRules.h"
#include "engine/widgets/TextInput.h"
#include "model/api/FeatureApi.h"
#include "model/state/UserModel.h"
#include "services/web/NetAPI.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

namespace {

constexpr const char* kThanks = "地址提交成功，静候礼物吧~";
constexpr float kSpinnerDelay = 1;

void EndRequest(const std::string& message) {
  DialogManager::Instance->RemoveLoadingCricle();
  DialogManager::Instance->AddPopDialog(message);
}

}  // namespace

void LotteryTipDialog::Describe(Schema<LotteryTipDialog>& s) {
  s.Base<BaseDialog>();
  s.Action("Close", &LotteryTipDialog::Close);
  s.Action("Rule", &LotteryTipDialog::Rule);
}

void LotteryTipDialog::Rule() { GameFunction::OpenUrl(Constant::LotteryRule_url()); }

void LotteryDialog::Describe(Schema<LotteryDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mNameInput", &LotteryDialog::mNameInput);
  s.Field("mPhoneInput", &LotteryDialog::mPhoneInput);
  s.Field("mAddressInput", &LotteryDialog::mAddressInput);
  s.Field("mQQNumInput", &LotteryDialog::mQQNumInput);
  s.Action("SubmitButtonClick", &LotteryDialog::SubmitButtonClick);
  s.Action("ButtonClick", &LotteryDialog::ButtonClick);
}

void LotteryDialog::SubmitButtonClick() {
  DialogManager& dialogs = *DialogManager::Instance;
  // The first empty field is reported and ends the check. The QQ number is not checked, so it may
  // stay empty.
  if (mNameInput->GetText().empty()) return dialogs.AddTipDialog("收件人不能为空");
  if (mPhoneInput->GetText().empty()) return dialogs.AddTipDialog("手机号不能为空");
  if (mAddressInput->GetText().empty()) return dialogs.AddTipDialog("收件人地址不能为空");
  // When the address was sent before, or no prize awaits one, the player gets the same thanks
  // without a request.
  if (UserModel::Instance->mIsCommitAddress || !GameFunction::IsLetteryReward()) return dialogs.AddPopDialog(kThanks);
  SendAddress();
}

void LotteryDialog::SendAddress() const {
  // Neither answer captures the dialog, so both work after it has been closed. The commit is
  // recorded only on success, so a failed submission can be repeated.
  const auto success = [] {
    EndRequest(kThanks);
    ApiHelper::CommitLotteryRewardAddress();
  };
  const auto fail = [] { EndRequest("信息更新失败，请稍后重试"); };
  DialogManager::Instance->AddLoadingCricle(kSpinnerDelay);
  // The QQ number goes before the address here, unlike the order of the fields in the class.
  NetAPI::CommitAddress(mNameInput->GetText(), mPhoneInput->GetText(), mQQNumInput->GetText(), mAddressInput->GetText(),
                        success, fail);
}

void LotteryDialog::ButtonClick() {
  PlayClickSound();
  if (UserModel::Instance->mIsCommitAddress) return CloseDialog();
  const auto stay = [] {};
  DialogManager::Instance->AddPopDialog("您还未提交个人信息，确定要关闭吗？", Guard([this] { CloseDialog(); }), stay);
}
