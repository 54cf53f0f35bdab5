/*
 * Puts a question to the player and runs the opener's "confirm" or "cancel" action, closing the
 * dialog afterwards. A confirmation goes through an advert first when "adPosition" is given, and
 * runs directly when it is empty.
 */
#include "screens/features/adverts/AdsTipDialog.h"

#include "data/Constant.h"
#include "data/rules/AdvertRules.h"
#include "ui/AudioManager.h"

void AdsTipDialog::Describe(Schema<AdsTipDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mMaxFoodRoot", &AdsTipDialog::mMaxFoodRoot);
  s.Field("mAdvertMark", &AdsTipDialog::mAdvertMark);
  s.Action("ButtonClick", &AdsTipDialog::ButtonClick);
}

void AdsTipDialog::OnStart() {
  if (GetParameter<std::string>("titleName") == Constant::MaxFood_Add_Ads) mMaxFoodRoot->SetActive(true);
  mAdvertMark->SetActive(!GetParameter<std::string>("adPosition").empty());
}

void AdsTipDialog::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  if (GetDestroy()) return;
  if (parameter == "confirm") ConfirmCallBack();
  if (parameter == "cancle") CancleCallBack();
}

void AdsTipDialog::ConfirmCallBack() {
  // The lambda keeps its own copy of the parameters, so running the action after the advert does
  // not reach through the dialog.
  const auto confirm = [actions = parameters, close = Guard([this] { CloseDialog(); })] {
    actions.Run("confirm");
    close();
  };
  const auto placement = GetParameter<std::string>("adPosition");
  if (placement.empty()) return confirm();
  GameFunction::ShowRewardAd(placement, confirm);
}

void AdsTipDialog::CancleCallBack() {
  parameters.Run("cancel");
  CloseDialog();
}
