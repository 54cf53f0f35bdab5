#pragma once

#include <string>

#include "model/state/Records.h"
#include "ui/BaseDialog.h"

class Image;
class ShopItemPreview;
class Text;

/// Confirms the purchase of the offer in the parameter "Purchasel" (a `ShopItemInfoPtr`).
class PurchaselDialog : public BaseDialog {
 public:
  static void Describe(Schema<PurchaselDialog>& s);

  void OnStart() override;
  /// "close" or "Purchasel".
  void ButtonClick(const std::string& type);

 private:
  bool CanAfford() const;
  void Purchase();
  void ShowPurchase(const GoodsInfoPtr& bought);

  ShopItemInfoPtr mShopItem;
  Ref<Text> mPurchaseText;
  Ref<Image> mPurchaseImage;
  Ref<ShopItemPreview> mPropItem;
};
