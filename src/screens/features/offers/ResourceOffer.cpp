/*
 * Works out what one advert would give a player who lacks a given prop. For looks at the prop's
 * type first and then at its ID, and the first match decides. Drawings and gold get their amount
 * from a time prop, tree coins and hammers a fixed amount from the constants. The result is a
 * plain value that keeps no link to the user state it was read from.
 */
#include "screens/features/offers/ResourceOffer.h"

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/IdleWorth.h"
#include "data/rules/RewardRules.h"
#include "data/tables/ItemTables.h"
#include "model/state/UserModel.h"

namespace {

/// The time prop that a constant names.
const Static_Prop_t* TimeProp(const char* constant) {
  return StaticProp::GetProps(StaticConfig::GetDataById(constant));
}

GoodsList FixedAmount(const std::string& propsID, const char* constant) {
  return {GameFunction::GetGoodsInfo(GoodsType::Props, propsID, StaticConfig::GetLongDataById(constant))};
}

// Pairs the goods with their daily count: a limit of 5 with 2 taken leaves 3.
ResourceOffer Counted(std::string shownID, GoodsList goods, const char* limitConstant, int64_t taken) {
  // Total reads through each entry, so a null one must not get past here; an offer without its
  // time prop ends up with empty goods.
  std::erase(goods, nullptr);
  const int64_t limit = StaticConfig::GetLongDataById(limitConstant);
  return {std::move(shownID), std::move(goods), limit, limit - taken};
}

}  // namespace

ResourceOffer ResourceOffer::For(const std::string& propsID) {
  constexpr const char* kSharedLimit = "ADResourceIsNotEnoughMaxCount";
  const UserModel& user = *UserModel::Instance;
  const auto* prop = StaticProp::GetProps(propsID);
  if (!prop) return {};

  // Whatever equipment material is missing, the offer is shown as the one drawing prop. It draws
  // on the same limit and counter as gold, so taking one uses up the other.
  if (static_cast<PropType>(prop->Type) == PropType::EquipMaterial) {
    const auto* worth = TimeProp("ShopDrawingProp");
    const GoodsList drawings = worth ? IdleWorth::Drawings(*worth) : GoodsList{};
    return Counted(Constant::Drawing_ID, drawings, kSharedLimit, user.mNotRespurceAdsTimes);
  }
  if (propsID == Constant::Gold_ID) {
    const auto* worth = TimeProp("ShopGoldProp");
    const GoodsInfoPtr gold = worth ? IdleWorth::Gold(*worth) : nullptr;
    return Counted(propsID, {gold}, kSharedLimit, user.mNotRespurceAdsTimes);
  }
  if (propsID == Constant::TreasureTree_ID) {
    const GoodsList coins = FixedAmount(propsID, "AdsAddTreeCoin");
    return Counted(propsID, coins, "AdsAddTreeCoinIsNotEnoughMaxCount", user.mTreasureAdsTimes);
  }
  if (propsID == Constant::CatingHammer_ID) {
    // The limit and the times left stay 0 here, and isIgnoreTimes tells that apart from a used-up
    // offer.
    return {.shownID = propsID, .goods = FixedAmount(propsID, "AdsAddRecastingHammer"), .isIgnoreTimes = true};
  }
  return {};
}

int64_t ResourceOffer::Total() const {
  int64_t total = 0;
  for (const GoodsInfoPtr& entry : goods) total += entry->count;
  return total;
}
