#pragma once

#include "ui/BaseDialog.h"

class Text;

/// Offers battle coins for an advert, a few times a battle, when the treasure shop ("SelectTreasureDialog") is too
/// dear.
class AncientCoinsEnoughDialog : public BaseDialog {
 public:
  static void Describe(Schema<AncientCoinsEnoughDialog>& s);
  void OnStart() override;

  /// "NeedBtn" or "NoNeedBtn".
  void ButtonClick(const std::string& name);

 private:
  bool IsCanBuy() const;
  void Grant();

  Ref<Text> mEachAdsAddCountTxt;
  Ref<Text> mLookCountTxt;
  int mEachAdsAddCount = 0;
  int mCanLookCount = 0;
};
