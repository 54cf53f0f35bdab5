/*
 * Lets the player type or roll a nickname and sends it to the server. The text colour tells the
 * stored name from a changed one, and both typing and the dice go through MarkChanged. Once the
 * name is final, OnStart leaves the dialog as a plain display without input, dice or confirm
 * button. A new name takes effect only through Confirm; closing drops it.
 */
#include "screens/features/settings/ChangeNameDialog.h"

#include "data/NicknameUtil.h"
#include "engine/widgets/TextInput.h"
#include "model/api/ApiHelper.h"
#include "model/state/UserModel.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "util/RandomHelper.h"

namespace {

constexpr int kGenders = 2;
constexpr float kRollDegrees = 540;
constexpr float kRollTime = 0.2f;

// Counts of 0 and 1 still allow a change; from 2 on the name is fixed.
bool IsNameFinal() { return UserModel::Instance->mChangeNickNameTimes > 1; }

}  // namespace

void ChangeNameDialog::Describe(Schema<ChangeNameDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mChangeBeforeColor", &ChangeNameDialog::mChangeBeforeColor);
  s.Field("mChangeAfterColor", &ChangeNameDialog::mChangeAfterColor);
  s.Field("mInputFieldName", &ChangeNameDialog::mInputFieldName);
  s.Field("mNameTxt", &ChangeNameDialog::mNameTxt);
  s.Field("mRandomTran", &ChangeNameDialog::mRandomTran);
  s.Field("mTrueBtnObj", &ChangeNameDialog::mTrueBtnObj);
  s.Action("ButtonClick", &ChangeNameDialog::ButtonClick);
}

void ChangeNameDialog::OnStart() {
  const std::string& nickName = UserModel::Instance->mNickName;
  mNameTxt->color = mChangeBeforeColor;
  mInputFieldName->SetText(nickName);
  // Listening starts after the stored name has been put in, so that filling the field cannot mark
  // it as changed.
  mInputFieldName->edited.Listen(this, [this](const std::string&) { MarkChanged(); });
  mInputFieldName->endEdit.Listen(this, [this](const std::string&) { MarkChanged(); });
  // A player without a name starts with a proposal, already in the changed colour.
  if (nickName.empty()) PutRandomName();
  if (!IsNameFinal()) return;
  mInputFieldName->interactable = false;
  mRandomTran->SetActive(false);
  mTrueBtnObj->SetActive(false);
}

void ChangeNameDialog::MarkChanged() { mNameTxt->color = mChangeAfterColor; }

void ChangeNameDialog::PutRandomName() {
  mInputFieldName->SetText(NicknameUtil::GetRandomNickname(RandomHelper::RandomRange(0, kGenders)));
  MarkChanged();
}

void ChangeNameDialog::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  if (parameter == "CloseBtn") CloseDialog();
  if (parameter == "TureBtn") Confirm();
  if (parameter == "RandomNameBtn") RollDice();
}

void ChangeNameDialog::RollDice() {
  if (IsNameFinal()) return DialogManager::Instance->AddTipDialog("昵称仅限修改一次");
  // A new tap replaces the roll under way instead of running beside it.
  sequence.Kill();
  // 540 degrees is one and a half turns and leaves the dice upside down, so each roll has to start
  // from 0 again.
  mRandomTran->SetAngle(0);
  // The name changes only when the roll has ended.
  sequence = Tweens::Rotate(mRandomTran, kRollDegrees, kRollTime).OnComplete([this] { PutRandomName(); });
}

void ChangeNameDialog::Confirm() {
  if (GetDestroy()) return;  // A double tap would use up the one change.
  ApiHelper::UpdateNickName(mInputFieldName->GetText(), [this](ApiErrCode code) {
    // On a failure the dialog stays open with the typed name, ready for another try.
    if (code != ApiErrCode::Ok) return;
    // The opener is told before the dialog closes, so it can show the new name.
    parameters.Run("refreshName");
    DialogManager::Instance->AddTipDialog("修改名字成功");
    CloseDialog();
  });
}
