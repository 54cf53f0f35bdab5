/*
 * Gives battle coins for a watched advert, up to a configured number of times. OnStart reads the
 * amount and the limit, ButtonClick checks the limit and shows the advert, and Grant pays from the
 * advert's callback. The number already bought is kept in BattleManager, so opening the dialog
 * anew does not reset it.
 */
#include "battle/dialogs/AncientCoinsEnoughDialog.h"

#include "battle/flow/BattleManager.h"
#include "data/DataConstant.h"
#include "data/StaticConfig.h"
#include "data/rules/AdvertRules.h"
#include "engine/widgets/Text.h"
#include "skills/dialogs/SelectTreasureDialog.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

void AncientCoinsEnoughDialog::Describe(Schema<AncientCoinsEnoughDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mEachAdsAddCountTxt", &AncientCoinsEnoughDialog::mEachAdsAddCountTxt);
  s.Field("mLookCountTxt", &AncientCoinsEnoughDialog::mLookCountTxt);
  s.Action("ButtonClick", &AncientCoinsEnoughDialog::ButtonClick);
}

void AncientCoinsEnoughDialog::OnStart() {
  mEachAdsAddCount = StaticConfig::GetIntDataById("ADTreasureCoinsAwardNum");
  mCanLookCount = StaticConfig::GetIntDataById("ADTreasureCoinsCount");
  mEachAdsAddCountTxt->text = fmt::format("+{}", mEachAdsAddCount);
  // Shows what is left, not what is used: with a limit of 3 and 1 already bought, it reads 2/3.
  mLookCountTxt->text =
      fmt::format("{}/{}", mCanLookCount - BattleManager::Instance->mAlreadyBuyTreasureNum, mCanLookCount);
}

bool AncientCoinsEnoughDialog::IsCanBuy() const {
  return BattleManager::Instance->mAlreadyBuyTreasureNum < mCanLookCount;
}

void AncientCoinsEnoughDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  if (name == "NoNeedBtn") CloseDialog();
  if (name != "NeedBtn") return;
  if (IsCanBuy()) {
    GameFunction::ShowRewardAd(DataConstant::Battle_OldCoinAdd_Ads, Guard([this] { Grant(); }));
  } else {
    DialogManager::Instance->ShowTip("已达到购买上限！");
  }
}

void AncientCoinsEnoughDialog::Grant() {
  BattleManager::Instance->ChangeTreasureMoney(mEachAdsAddCount);
  ++BattleManager::Instance->mAlreadyBuyTreasureNum;
  // Refreshed after the coins are added, so that the shop works with the new sum. Without a shop
  // among the parameters this step is skipped.
  if (auto* shop = parameters.GetObject<SelectTreasureDialog>("SelectTreasureDialog")) shop->RefreshTreasure();
  CloseDialog();
}
