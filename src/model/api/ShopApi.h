#pragma once

#include "data/Enums.h"
#include "model/api/ApiTypes.h"

/// The shop's offers and boxes, and the home screen's advert box. Where an advert pays, the caller shows it first.
namespace ApiHelper {

/// Receives the item bought; null after a refusal.
using ItemCallback = std::function<void(ApiErrCode, const GoodsInfoPtr&)>;

void BuyShopItem(int64_t itemUID, const ItemCallback& callBack = {});

/// Rolls all offers anew.
void RefreshShop(const Callback& callBack = {});

/// Whether a free box (diamond, gold or drawing) may open now; tells the player why not.
bool IsOpenShopBox(ShopBoxType boxType);

void OpenShopDiamondBox(const GoodsCallback& callBack = {});
void OpenShopGoldBox(const GoodsCallback& callBack = {});
void OpenShopDrawBox(const GoodsCallback& callBack = {});

/// Draws 1 or 10 times from the mystery box, paid by advert, else with keys, else with diamonds.
/// With `isGuide` the guaranteed hero is the one that the tutorial goes on to unlock.
void OpenShopGoodsBox(int openTimes, bool isAdsFree, bool isGuide, const GoodsCallback& callBack = {});

/// The diamonds that `openTimes` draws from the mystery box cost.
int64_t GetShopGoodsBoxPrice(int openTimes);

/// Opens the timed box once its cooldown is over. Reports its contents as the table lists them.
void OpenShopOnHookBox(const GoodsCallback& callBack = {});

/// Grants what the advert box holds, plus the bonus for the number of boxes received, and hides the box.
void ReceiveAdsBox(const GoodsCallback& callBack = {});

/// Brings a hidden advert box back, freshly filled, when its countdown is over.
void RefreshAdsBoxStatus();

void SetAdsBoxOpen();

}  // namespace ApiHelper
