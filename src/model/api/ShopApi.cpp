/*
 * Sells shop offers and opens the free, timed and advert boxes. Checks come before anything is
 * charged, recorded or granted, and the outcome goes to the callback. The three free boxes share
 * OpenFreeBox and differ only in the FreeBox values handed to it, among them the function that
 * grants the contents. Limits, cooldowns and counters live in the user state.
 */
#include "model/api/ShopApi.h"

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/RewardRules.h"
#include "data/rules/TaskRules.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/RewardTables.h"
#include "engine/core/Log.h"
#include "model/api/ApiSupport.h"
#include "model/api/ResourceApi.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "util/Utils.h"

namespace ApiHelper {
namespace {

/// Whether the tables still know what a stored offer sells.
bool CanDeliver(const ShopItemInfo& offer) {
  // Equipment needs a known quality too, because Deliver passes the stored one on. Kinds not
  // listed are refused before payment, which leaves only props for the default branch of Deliver.
  switch (offer.goodsType) {
    case GoodsType::Props: return StaticProp::Contains(offer.ID);
    case GoodsType::Role: return StaticRole::Contains(offer.ID);
    case GoodsType::Equip: return StaticEquip::Contains(offer.ID) && StaticQuality::Contains(offer.quality);
    default: return false;
  }
}

GoodsList Deliver(const ShopItemInfo& offer) {
  switch (offer.goodsType) {
    case GoodsType::Role: return UpdateGoods(GoodsType::Role, offer.ID, 1);
    // Bypasses UpdateGoods, which would take quality and level from the player's chapter instead
    // of from the offer.
    case GoodsType::Equip: return GrantEquipment(offer.ID, offer.quality, offer.level);
    default: return GrantProps(offer.ID, offer.count);
  }
}

int64_t DailyOpenLimit(ShopBoxType boxType) {
  switch (boxType) {
    case ShopBoxType::Gold: return StaticConfig::GetLongDataById("ShopGoldCount");
    case ShopBoxType::Draw: return StaticConfig::GetLongDataById("ShopDrawCount");
    case ShopBoxType::Diamond: return StaticConfig::GetLongDataById("ShopBoxDiamondCount");
    // A limit of 0 makes IsOpenShopBox refuse a recorded box of any other type.
    default: return 0;
  }
}

/// Every so many opens the quality is guaranteed instead of drawn.
GoodsList GrantDiamondBox() {
  const int64_t period = StaticConfig::GetLongDataById("ShopDiamondFloorsCount");
  // With a period of 10, open counts 10 and 20 are guaranteed and 11 is drawn by weight. A period
  // of 0 turns the guarantee off and must not reach the division. The box has to be on record,
  // because at() throws for a missing key.
  const bool isGuaranteed = period > 0 && User().mShopBoxs.at(ShopBoxType::Diamond)->openTimes % period == 0;
  const auto* quality = isGuaranteed ? StaticQuality::GetQuality(StaticConfig::GetIntDataById("ShopDiamondFloors"))
                                     : GameFunction::GetQualityByWeightName("ShopBoxDiamondWeight");
  if (!quality) {
    Log::Error("不存在的品质");
    return {};
  }
  return GrantProps(Constant::Diamond_ID, Utils::GetRandomLongByString(quality->DiamondQualityWeight));
}

GoodsList GrantGoldBox() {
  // The configured prop is only a measure: its row tells GrantIdleGold what the box is worth.
  const auto* worth = StaticProp::GetProps(StaticConfig::GetDataById("ShopGoldProp"));
  return worth ? GrantIdleGold(*worth) : GoodsList{};
}

GoodsList GrantDrawBox() {
  const auto* worth = StaticProp::GetProps(StaticConfig::GetDataById("ShopDrawingProp"));
  return worth ? GrantIdleDrawings(*worth) : GoodsList{};
}

/// What sets one of the free boxes apart.
struct FreeBox {
  ShopBoxType type;
  const char* name;
  TaskType event;
  GoodsList (*grant)();
};

void OpenFreeBox(const FreeBox& box, const GoodsCallback& callBack) {
  // IsOpenShopBox has already told the player the reason, so none is passed on.
  if (!IsOpenShopBox(box.type)) return Refuse(callBack);

  // Must come before the grant, because GrantDiamondBox reads the open count from the recorded
  // box.
  User().OpenShopBox(box.type);
  const GoodsList granted = box.grant();
  DataAnalyticsManager::Instance->BuyBox(box.name, 1);
  GameFunction::ExecTaskEvent(TaskType::ShopOpenBoxOnce);
  GameFunction::ExecTaskEvent(box.event);
  Accept(callBack, granted);
}

/// Grants an entry of the advert box and completes it with the affixes rolled. False when no piece could be made.
bool GrantAdsBoxEntry(GoodsInfo& entry) {
  const GoodsList granted = GrantRecord(entry);
  if (entry.type != GoodsType::Equip) return true;
  if (granted.empty()) return false;
  // The entry is the object that the box itself holds, so the goods reported later show the
  // affixes of the piece really made.
  entry.attachedAttributes = granted.front()->attachedAttributes;
  return true;
}

}  // namespace

void BuyShopItem(int64_t itemUID, const ItemCallback& callBack) {
  const ShopItemInfoPtr offer = User().mShopItems.Get(itemUID);
  // Tested before Pay, so that the player is not charged for an offer that the tables no longer
  // know.
  if (!offer || !CanDeliver(*offer)) return Refuse(callBack, "商品id不存在");
  if (offer->buyTimes > 0) return Refuse(callBack, "商品已售罄");
  if (!Pay(offer->costPropsID, offer->costPropsCount)) return Refuse(callBack);

  User().BuyShopItem(itemUID);
  const GoodsList granted = Deliver(*offer);
  GameFunction::ExecTaskEvent(TaskType::ShopBuyOnce);
  DataAnalyticsManager::Instance->BuyPropId(offer->ID);
  // An accepted purchase reports null when the grant returned no goods.
  Accept(callBack, granted.empty() ? nullptr : granted.front());
}

void RefreshShop(const Callback& callBack) {
  User().RefreshShopItem();
  Accept(callBack);
}

bool IsOpenShopBox(ShopBoxType boxType) {
  const ShopBoxInfoPtr box = User().mShopBoxs.Get(boxType);
  if (!box) return true;
  // With a limit of 3, day counts 0 to 2 pass and 3 is refused. Accumulated openings do not lift
  // this limit, as it is tested first.
  if (box->dayOpenTimes >= DailyOpenLimit(boxType)) {
    ShowTip("今日已达最大次数");
    return false;
  }
  // An accumulated opening overrides the cooldown: cumulativeTimes 1 with coolTime 30 opens, 0
  // with 30 does not.
  const bool isReady = box->cumulativeTimes > 0 || box->coolTime <= 0;
  if (!isReady) ShowTip("广告冷却中");
  return isReady;
}

void OpenShopDiamondBox(const GoodsCallback& callBack) {
  OpenFreeBox({ShopBoxType::Diamond, "喵玉宝匣", TaskType::OpenShopDiamondBoxOnce, GrantDiamondBox}, callBack);
}

void OpenShopGoldBox(const GoodsCallback& callBack) {
  OpenFreeBox({ShopBoxType::Gold, "金币宝匣", TaskType::OpenShopGoldBoxOnce, GrantGoldBox}, callBack);
}

void OpenShopDrawBox(const GoodsCallback& callBack) {
  OpenFreeBox({ShopBoxType::Draw, "道具宝匣", TaskType::OpenShopDrawBoxOnce, GrantDrawBox}, callBack);
}

void OpenShopOnHookBox(const GoodsCallback& callBack) {
  const auto* box = StaticTimeBox::GetBox(User().mShopOnHookBoxID);
  if (!box) return Refuse(callBack, "今日奖励已领完");
  if (User().mShopOnHookBoxCoolTime > 0) return Refuse(callBack, "冷却中，请稍后再来");

  const auto listed = ListedReward(box->RewardType, box->RewardID, box->RewardCount);
  // Refused before any change, so faulty table lists do not use up the box.
  if (!listed) return Refuse(callBack, kFaultyData);

  GrantAll(*listed);
  User().OpenShopOnHookBox();
  GameFunction::ExecTaskEvent(TaskType::OpenShopOnHookBoxOnce);
  Accept(callBack, *listed);
}

void ReceiveAdsBox(const GoodsCallback& callBack) {
  // A copy of the list, so that the loop and the report do not depend on what ReceiveAdsBox does
  // to the stored one. The entries themselves are shared.
  const GoodsList rolled = User().mAdsGoodsInfos;
  if (rolled.empty()) return Refuse(callBack, "当前没有奖励");

  GoodsList granted;
  for (const GoodsInfoPtr& entry : rolled) {
    if (GrantAdsBoxEntry(*entry)) granted.push_back(entry);
  }
  User().ReceiveAdsBox();
  // Looked up after ReceiveAdsBox, so the bonus goes by the count which that call leaves. A count
  // without a row earns none.
  if (const auto* bonus = StaticAdsCountReward::GetAdsReward(User().mAdsBoxReceiveTimes)) {
    Append(granted, UpdateGoods(static_cast<GoodsType>(bonus->RewardType), bonus->RewardId, bonus->RewardNum));
  }
  Accept(callBack, granted);
}

void RefreshAdsBoxStatus() { User().RefreshAdsBoxStatus(); }

void SetAdsBoxOpen() { User().SetAdsBoxOpen(); }

}  // namespace ApiHelper
