/*
 * Shows one shop offer and buys it on confirmation. OnStart takes the offer from the dialog's
 * parameters and paints the price by whether the player can pay; Purchase checks again at the
 * press, sends the request and hands the result to ShowPurchase. That closes the dialog, lists the
 * goods and tells the shop page to update.
 */
#include "screens/features/shop/PurchaselDialog.h"

#include "data/Constant.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/ShopApi.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "screens/features/shop/ShopItem.h"
#include "screens/features/shop/ShopSupport.h"
#include "ui/DialogManager.h"

namespace {

constexpr Color kShortColor = Color::Hex(0xf44557);
constexpr Color kAffordableColor = Color::Hex(0xe4d2ac);

// Builds a goods record from the offer, as the detail view takes goods and not shop offers.
void OpenDetail(const ShopItemInfoPtr& offer) {
  PropRewardItem::OpenDetail(MakeGoods(offer->goodsType, offer->ID, offer->count, offer->quality, offer->level));
}

}  // namespace

void PurchaselDialog::Describe(Schema<PurchaselDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mPurchaseText", &PurchaselDialog::mPurchaseText);
  s.Field("mPurchaseImage", &PurchaselDialog::mPurchaseImage);
  s.Field("mPropItem", &PurchaselDialog::mPropItem);
  s.Action("ButtonClick", &PurchaselDialog::ButtonClick);
}

void PurchaselDialog::OnStart() {
  mShopItem = GetParameter<ShopItemInfoPtr>("Purchasel");
  // Without an offer nothing is filled in, and ButtonClick then ignores "Purchasel" but still
  // closes.
  if (!mShopItem) return;
  ShowOfferPrice(*mShopItem, *mPurchaseText, mPurchaseImage);
  mPurchaseText->color = CanAfford() ? kAffordableColor : kShortColor;
  mPropItem->InitItem(mShopItem, OpenDetail);
}

// Needs an offer. Holding exactly the price is enough: 300 held against a cost of 300 passes.
bool PurchaselDialog::CanAfford() const {
  return UserModel::Instance->PropCount(mShopItem->costPropsID) >= mShopItem->costPropsCount;
}

void PurchaselDialog::ButtonClick(const std::string& type) {
  if (type == "close") ClickClose();
  if (type == "Purchasel" && mShopItem) Purchase();
}

void PurchaselDialog::Purchase() {
  const std::string& currency = mShopItem->costPropsID;
  // Gold and diamonds are checked here because each has its own way of telling the player about a
  // shortage. An offer in another currency goes straight to the request.
  if (currency == Constant::Gold_ID && !CanAfford()) {
    return DialogManager::Instance->CreateDialog(Constant::GettheresourceDialog, {{"Gettheresource", currency}});
  }
  if (currency == Constant::Diamond_ID && !CanAfford()) return ShopSupport::ShowDiamondShortage();
  ApiHelper::BuyShopItem(mShopItem->UID, [this](ApiErrCode code, const GoodsInfoPtr& bought) {
    // A refused purchase leaves the dialog open.
    if (code == ApiErrCode::Ok) ShowPurchase(bought);
  });
}

void PurchaselDialog::ShowPurchase(const GoodsInfoPtr& bought) {
  CloseDialog();
  PropsCommonDialog::Open({bought});
  // ShoppingMallDialog listens for this message and fills its cards again, which is how the bought
  // offer comes to be shown as sold.
  MessageManager::Instance->EmitMessage(Constant::MsG_UPDATE_SHOP);
  ShopSupport::PromptShareIfRare({bought});
}
