/*
 * Holds the small rules that the boxes and purchases of the shop share, reading the player's state
 * and the configuration at each call.
 */
#include "screens/features/shop/ShopSupport.h"

#include <algorithm>

#include "data/StaticConfig.h"
#include "engine/widgets/Text.h"
#include "model/state/UserModel.h"
#include "services/sharing/QvGameShareManager.h"
#include "ui/DialogManager.h"

namespace ShopSupport {

void ShowDiamondShortage() { DialogManager::Instance->AddTipDialog("喵玉不足"); }

void PromptShareIfRare(const GoodsList& goods) {
  constexpr int kLowestRareQuality = 4;
  // Null entries are passed over, so callers may hand on a purchase result unchecked.
  const auto isRare = [](const GoodsInfoPtr& item) { return item && item->quality >= kLowestRareQuality; };
  if (std::ranges::any_of(goods, isRare)) QvGameShareManager::Instance->ShowGetGoodReward();
}

void ShowOpensToGuarantee(Text& label, ShopBoxType boxType, const char* periodName) {
  const int64_t period = StaticConfig::GetLongDataById(periodName);
  label.GetNode()->Parent()->SetActive(period > 0);
  if (period <= 0) return;
  const ShopBoxInfoPtr box = UserModel::Instance->mShopBoxs.Get(boxType);
  // With a period of 10, 23 opens leave 7, and 20 opens leave a full 10, never 0.
  label.text = std::to_string(period - (box ? box->openTimes : 0) % period);
}

}  // namespace ShopSupport
