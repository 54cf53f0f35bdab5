/*
 * Runs the goods box: picks a currency, takes the payment, then makes the draws one at a time.
 * Each draw raises the stored open count, and that count alone decides whether the draw is a
 * normal one or falls on the hero guarantee. Goods are granted as they are drawn, and the haul
 * gathers them for a single answer along with the blanks that may be refunded. The first-time
 * marks for guaranteed qualities are kept in the player's state, so they last across calls.
 */
#include <algorithm>
#include <cmath>

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/HeroRules.h"
#include "data/rules/RewardRules.h"
#include "data/rules/TaskRules.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "model/api/ApiSupport.h"
#include "model/api/ResourceApi.h"
#include "model/api/ShopApi.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "util/RandomHelper.h"
#include "util/Utils.h"

namespace ApiHelper {
namespace {

constexpr int kDiscountedDraws = 10;

/// In the order of the weights "ShopBoxGoodsWeight".
enum class DrawKind { Fragments, Equipment, Hero };

// Fragments lose their use only when every hero is both unlocked and at the maximum level, so both
// tests are needed.
bool HasNoUseForHeroes() { return GameFunction::RoleIsAllUnlock() && GameFunction::RoleIsAllMaxLevel(); }

/// Null, with an error logged, when no hero has that quality.
const Static_Role_t* RandomHero(int quality) {
  const auto* role = StaticRole::GetRole(StaticRole::GetRandomRolesByQuality(quality));
  if (!role) Log::Error("the mystery box found no hero of quality {}", quality);
  return role;
}

GoodsList GrantHero(int quality) {
  const auto* role = RandomHero(quality);
  return role ? UpdateGoods(GoodsType::Role, role->Id, 1) : GoodsList{};
}

// Two separate quality draws are made: one selects the hero, the other selects the row for the
// amount. The two qualities need not match.
GoodsList GrantFragments() {
  const auto* role = RandomHero(GameFunction::DrawQuality("ShopBoxQualityWeightRoleFragment"));
  const auto* amounts = GameFunction::GetQualityByWeightName("ShopBoxQualityWeightFragment");
  if (!amounts) Log::Error("不存在的品质");
  if (!role || !amounts) return {};
  return GrantProps(role->Fragment, Utils::GetRandomLongByString(amounts->FragmentQualityWeight));
}

GoodsList GrantPiece() {
  const auto offer = GameFunction::GetRandomEquipmentByShop("ShopBoxQualityWeightEquip", User().mChapterId);
  return offer ? GrantEquipment(offer->ID, offer->quality, offer->level) : GoodsList{};
}

GoodsList NormalDraw() {
  if (HasNoUseForHeroes()) return GrantPiece();
  std::vector<int> weights = StaticConfig::GetIntArrayDataById("ShopBoxGoodsWeight");
  // Removing the last weight relies on `Hero` being the last kind. {60, 30, 10} becomes {60, 30},
  // so fragments and equipment keep their indexes and share the whole chance.
  if (GameFunction::RoleIsAllUnlock() && !weights.empty()) weights.pop_back();
  switch (static_cast<DrawKind>(RandomHelper::RandomWeightsIndex(weights))) {
    case DrawKind::Fragments: return GrantFragments();
    case DrawKind::Equipment: return GrantPiece();
    case DrawKind::Hero: return GrantHero(GameFunction::DrawQuality("ShopBoxQualityWeightRole"));
  }
  return {};
}

/// The highest quality whose period, in the list constant `periodsName`, divides the number of opens; 0 for none.
int QualityDue(const char* periodsName, int64_t opens) {
  const std::vector<int> periods = StaticConfig::GetIntArrayDataById(periodsName);
  // Searching from the top lets the better quality win when several periods fit. With periods {10,
  // 30, 90}, open 30 gives quality 2 and open 90 gives 3. A period below 1 switches its quality
  // off and is never used as a divisor.
  for (int quality = Count(periods); quality > 0; --quality) {
    const int period = periods[quality - 1];
    if (period >= 1 && opens % period == 0) return quality;
  }
  return 0;
}

/// Each quality comes sooner the first time. Uses that first time up; 0 when no quality is due.
int TakeGuaranteedQuality(int64_t opens) {
  const int quality = QualityDue("ShopBoxRoleQualityFloorsFirst", opens);
  if (quality == 0) return 0;
  // Say the first periods are {10, 30} and the regular ones {20, 60}. Open 30 gives quality 2 and
  // marks it; at open 90 quality 2 is already marked, and no regular period divides 90, so the
  // result is 0.
  if (std::ranges::count(User().mRoleQualityFloorTimes, quality) > 0)
    return QualityDue("ShopBoxRoleQualityFloors", opens);
  User().UpdateRoleQualityFloorTimes(quality);
  return quality;
}

GoodsList GuaranteedDraw(int64_t opens, bool isGuide) {
  const int quality = TakeGuaranteedQuality(opens);
  if (quality == 0) return {};
  if (isGuide) return UpdateGoods(GoodsType::Role, StaticConfig::GetDataById("ShopBoxFirstGoods10GetRole"), 1);
  // The chapter sets a lower bound: a due quality of 2 in a chapter with 3 gives a hero of quality
  // 3.
  return GrantHero(std::max(quality, StaticRoleQualityFloors::GetRoleQuality(User().mChapterId)));
}

/// What a number of draws came to.
struct Haul {
  GoodsList goods;
  /// Normal draws that found nothing to give, which only a gap in the tables can cause.
  int blanks = 0;
};

void Draw(Haul& haul, bool isGuide) {
  // Opening comes first, so the count read below includes this draw and the box's record is there
  // for `at`. With 7 earlier opens and a period of 10, the third draw of a batch is the guaranteed
  // one.
  User().OpenShopBox(ShopBoxType::Goods);
  GameFunction::ExecTaskEvent(TaskType::ShopOpenBoxOnce);
  const int64_t opens = User().mShopBoxs.at(ShopBoxType::Goods)->openTimes;
  const int64_t period = StaticConfig::GetLongDataById("ShopBoxGoodsFloorsCount");
  const bool isGuaranteed = period > 0 && opens % period == 0 && !HasNoUseForHeroes();
  const GoodsList drawn = isGuaranteed ? GuaranteedDraw(opens, isGuide) : NormalDraw();
  if (drawn.empty() && !isGuaranteed) ++haul.blanks;
  Append(haul.goods, drawn);
}

struct Price {
  const char* propsID;
  int64_t count;
};

/// Keys are used when there is one for every draw; they are never mixed with diamonds.
Price PriceOf(int openTimes) {
  // Nine keys for ten draws means that all ten are paid in diamonds.
  if (User().PropCount(Constant::BoxKey_ID) >= openTimes) return {Constant::BoxKey_ID, openTimes};
  return {Constant::Diamond_ID, GetShopGoodsBoxPrice(openTimes)};
}

bool IsDailyLimitReached() {
  const ShopBoxInfoPtr box = User().mShopBoxs.Get(ShopBoxType::Goods);
  // A box without a record has not been opened, so the limit cannot have been reached.
  return box && box->dayOpenTimes >= StaticConfig::GetLongDataById("ShopBoxGoodsCount");
}

}  // namespace

int64_t GetShopGoodsBoxPrice(int openTimes) {
  if (openTimes != kDiscountedDraws) return StaticConfig::GetLongDataById("ShopBoxGoods1Price") * openTimes;
  // The bundle price applies to exactly ten draws, and a fraction left by the discount is rounded
  // up, so 799.2 becomes 800.
  return ToInt64(std::ceil(Constant::Shop_Secret_Discount * StaticConfig::GetLongDataById("ShopBoxGoods10Price")));
}

void OpenShopGoodsBox(int openTimes, bool isAdsFree, bool isGuide, const GoodsCallback& callBack) {
  // Chosen before paying and kept for the refund: asking again afterwards could name the other
  // currency, because the keys would be gone.
  const Price price = PriceOf(openTimes);
  if (isAdsFree) {
    const int advertLimit = StaticConfig::GetIntDataById("ShopBoxADCount");
    if (User().mShopGoodsBoxAdsTimes >= advertLimit) return Refuse(callBack, "广告次数已用完");
  } else {
    if (IsDailyLimitReached()) return Refuse(callBack, "今日已达最大次数");
    if (!Pay(price.propsID, price.count)) return Refuse(callBack);
  }

  Haul haul;
  for (int i = 0; i < openTimes; ++i) Draw(haul, isGuide);
  const bool isRefundDue = haul.blanks > 0 && !isAdsFree;
  // Multiplying before dividing keeps the rounding loss small: 795 diamonds with 3 blanks in 10
  // return 238, not 237. Zero draws leave no blanks, so the division is not reached.
  if (isRefundDue) UpdateProps(price.propsID, price.count * haul.blanks / openTimes);
  DataAnalyticsManager::Instance->BuyBox("神秘宝匣", openTimes);
  GameFunction::ExecTaskEvent(TaskType::OpenShopGoodsBoxOnce, openTimes);
  // One advert is counted for the whole call, however many draws it made.
  if (isAdsFree) User().UpdateShopGoodsBoxAdsTimes();
  Accept(callBack, haul.goods);
}

}  // namespace ApiHelper
