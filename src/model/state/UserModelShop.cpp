// The shop's offers and boxes, and the advert box of the home screen.

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/IdleWorth.h"
#include "data/rules/RewardRules.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/RewardTables.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "model/state/ListHelpers.h"
#include "model/state/UserModel.h"
#include "util/Utils.h"

namespace {

using RandomHelper::RandomItem;

enum class OfferKind { Equipment, Fragments };
/// The advert box holds these in turn.
enum class AdsBoxKind { Gold, Fragments, Equipment, Count };

constexpr int kLowestAdsBoxQuality = 5;
constexpr int kHighestAdsBoxQuality = 6;

/// Null when the tables hold no fragment of the drawn quality.
ShopItemInfoPtr RollFragmentOffer() {
  // Two independent draws: the first picks which quality of fragment is offered, the second picks
  // the row whose weights decide how many.
  const Static_Quality_t* quality = GameFunction::GetQualityByWeightName("ShopQualityWeightFragment");
  const Static_Quality_t* size = GameFunction::GetQualityByWeightName("ShopBoxQualityWeightFragment");
  const Static_Prop_t* fragment =
      quality ? RandomItem(StaticProp::GetPropsByTypeAndQuality(PropType::RoleFragment, quality->Id)) : nullptr;
  if (!fragment || !size) {
    Log::Error("The shop found no hero fragment to offer");
    return nullptr;
  }
  // The multiple is applied before the conversion to a whole number, so a fraction in either
  // factor still counts: 1.5 times 4 gives 6.
  const float amount = Utils::GetRandomFloatByString(size->FragmentQualityWeight);
  const int64_t count = ToInt(StaticConfig::GetFloatDataById("ShopFragmentMultiple") * amount);
  // The cost is for the whole offer, not for one fragment: 5 fragments at 20 diamonds each are
  // stored with a costPropsCount of 100.
  return std::make_shared<ShopItemInfo>(ShopItemInfo{.goodsType = GoodsType::Props,
                                                     .ID = fragment->Id,
                                                     .count = count,
                                                     .costPropsID = Constant::Diamond_ID,
                                                     .costPropsCount = fragment->DiamondPrice * count,
                                                     .quality = quality->Id});
}

/// The elements whose key is the least of all.
template <class T, class KeyOf>
std::vector<T> AllLeast(std::vector<T> list, KeyOf keyOf) {
  // std::ranges::min must not be given an empty range.
  if (list.empty()) return list;
  // Ties are all kept, so that the caller can draw among them: keys 3, 1, 1 leave the two elements
  // with key 1.
  const auto least = keyOf(std::ranges::min(list, {}, keyOf));
  std::erase_if(list, [&](const T& element) { return keyOf(element) != least; });
  return list;
}

GoodsInfoPtr RollAdsGold() {
  const Static_Prop_t* prop = StaticProp::GetProps(StaticConfig::GetDataById("AdsAddGoldProp"));
  return prop ? IdleWorth::Gold(*prop) : nullptr;
}

/// Fragments of one of the best heroes owned.
GoodsInfoPtr RollAdsFragments(const UserModel& user) {
  std::vector<const Static_Role_t*> heroes;
  for (const auto& [uid, role] : user.mRoleInfos) {
    if (const Static_Role_t* row = StaticRole::GetRole(role->ID)) heroes.push_back(row);
  }
  // Negating the quality turns the least key into the best hero: qualities 3, 5, 5 become -3, -5,
  // -5, and one of the two fives is drawn. Without any hero the draw gives null.
  const Static_Role_t* hero = RandomItem(AllLeast(heroes, [](const Static_Role_t* row) { return -row->Quality; }));
  if (!hero) return nullptr;
  return MakeGoods(GoodsType::Props, hero->Fragment, StaticConfig::GetLongDataById("AdsAddFragmentNum"), 1, 1);
}

/// One of the slots that wear the poorest piece; None when nothing is worn.
EquipmentType WeakestSlot(const UserModel& user) {
  std::vector<EquipmentType> worn;
  for (const auto& [type, slot] : user.mEquipmentSlotInfos) {
    // A slot whose UID belongs to no owned piece, such as the 0 of an empty slot, does not count
    // as worn. The at() calls below rely on this filter.
    if (user.mEquipmentInfos.contains(slot->equipmentUID)) worn.push_back(type);
  }
  return RandomItem(AllLeast(worn, [&](EquipmentType type) {
    const EquipmentInfo& piece = *user.mEquipmentInfos.at(user.mEquipmentSlotInfos.at(type)->equipmentUID);
    // Pairs compare quality first and level only on a tie, so quality 2 at level 9 is poorer than
    // quality 3 at level 1.
    return std::pair(piece.quality, piece.level);
  }));
}

GoodsInfoPtr RollAdsEquipment(const UserModel& user) {
  const EquipmentType slot = WeakestSlot(user);
  if (slot == EquipmentType::None) {
    Log::Warning("Nothing is worn, so the advert box holds no equipment");
    return nullptr;
  }
  // Only the weapon slot needs a weapon type; for the other slots None is passed on.
  const WeaponType weaponType = slot == EquipmentType::Weapon
                                    ? RandomItem(std::vector(std::begin(kWeaponTypes), std::end(kWeaponTypes)))
                                    : WeaponType::None;
  // The upper bound is passed as one past the highest quality, so the draw gives 5 or 6.
  const int quality = RandomHelper::RandomRange(kLowestAdsBoxQuality, kHighestAdsBoxQuality + 1);
  const Static_Equip_t* row = StaticEquip::GetRandomEquip(quality, slot, weaponType);
  const GoodsInfoPtr piece = row ? GameFunction::GetChapterLevelEquip(user.mChapterId, row->Id) : nullptr;
  if (!piece) {
    Log::Error("The advert box found no {} of quality {}", EnumName(slot), quality);
    return nullptr;
  }
  // Set after the piece is made, so that it carries the quality drawn above whatever the chapter's
  // roll gave it.
  piece->quality = quality;
  return piece;
}

}  // namespace

// Replaces every offer, bought or not. The bag fixes how many places each kind gets and the draw
// only their order. A roll that fails uses up its place without a second try, so the shop may hold
// fewer offers than places.
void UserModel::RefreshShopItem() {
  mShopItems.clear();
  std::vector<OfferKind> bag(Constant::Shop_Equipment_Slot_Number, OfferKind::Equipment);
  bag.insert(bag.end(), Constant::Shop_Role_Fragment_Number, OfferKind::Fragments);
  while (!bag.empty()) {
    const ShopItemInfoPtr offer = TakeRandom(bag) == OfferKind::Equipment
                                      ? GameFunction::GetRandomEquipmentByShop("ShopQualityWeightEquip", mChapterId)
                                      : RollFragmentOffer();
    if (!offer) continue;
    // The UID has to be set before the insertion, as it is also the key by which BuyShopItem finds
    // the offer.
    offer->UID = NewUID();
    mShopItems[offer->UID] = offer;
  }
  mDataIsChanged = true;
}

// Only counts the purchase; payment and delivery are the caller's. An unknown UID changes nothing.
void UserModel::BuyShopItem(int64_t shopItemUID) {
  if (const ShopItemInfoPtr offer = mShopItems.Get(shopItemUID)) {
    ++offer->buyTimes;
    mDataIsChanged = true;
  }
}

void UserModel::OpenShopBox(ShopBoxType boxType) {
  // A reference into the map: a type not opened before gets an empty entry here, which the next
  // branch fills through it.
  ShopBoxInfoPtr& box = mShopBoxs[boxType];
  if (!box) {
    box = std::make_shared<ShopBoxInfo>(ShopBoxInfo{.boxType = boxType});
    // The first opening of a charged box starts its cooldown and takes nothing from
    // cumulativeTimes; each later one spends a stored opening. Whether one is left is not checked,
    // so the caller must do that.
    if (box->IsCharged()) box->coolTime = StaticConfig::GetLongDataById("ShopBoxCoolTime");
  } else if (box->IsCharged()) {
    --box->cumulativeTimes;
  }
  ++box->openTimes;
  ++box->dayOpenTimes;
  MarkToday(Constant::KEY_SHOP_BOX);
}

// Covers only boxes that have a record, meaning those opened at least once. CheckSafeData runs it
// a single time for a save with an older repair version.
void UserModel::FillShopBoxes() {
  for (const auto& [type, box] : mShopBoxs) {
    if (!box->IsCharged()) continue;
    box->cumulativeTimes = StaticConfig::GetLongDataById("ShopBoxCDMaxHoarding");
    box->coolTime = StaticConfig::GetLongDataById("ShopBoxCoolTime");
  }
}

// The ID moves on even after the last box; the cooldown then keeps its old value, as there is no
// next row to take it from.
void UserModel::OpenShopOnHookBox() {
  ++mShopOnHookBoxID;
  if (const Static_TimeBox_t* next = StaticTimeBox::GetBox(mShopOnHookBoxID)) mShopOnHookBoxCoolTime = next->Time;
  MarkToday(Constant::KEY_SHOP_ONHOOK_BOX);
}

// Goes back to the first box of the table, which RefreshNextDayData does on a new day. An empty
// table leaves both fields as they are.
void UserModel::ResetShopOnHookBox() {
  if (const Static_TimeBox_t* first = StaticTimeBox::GetFirstBox()) {
    mShopOnHookBoxID = first->Id;
    mShopOnHookBoxCoolTime = first->Time;
  }
}

void UserModel::UpdateShopGoodsBoxAdsTimes() {
  ++mShopGoodsBoxAdsTimes;
  MarkToday(Constant::KEY_SHOP_GOODS_OPEN_BOX_TIMES);
}

void UserModel::UpdateRoleQualityFloorTimes(int quality) {
  AddOnce(mRoleQualityFloorTimes, quality);
  mDataIsChanged = true;
}

void UserModel::SetAdsBoxOpen() {
  mAdsBoxIsOpen = true;
  mDataIsChanged = true;
}

// Ends a box's turn whether or not it was collected. The raised number makes GetAdsReward choose
// the next kind, and the countdown now measures the wait until the next box.
void UserModel::HideAdsBox() {
  mAdsBoxStatus = AdsBoxStatus::Hide;
  mAdsBoxDownTime = StaticConfig::GetLongDataById("AdsDownTime");
  ++mAdsBoxNumber;
  mDataIsChanged = true;
}

// The goods are cleared without being paid out, so the caller must have taken them before.
// HideAdsBox has already set mDataIsChanged.
void UserModel::ReceiveAdsBox() {
  HideAdsBox();
  ++mAdsBoxReceiveTimes;
  mAdsGoodsInfos.clear();
}

// Acts only on a hidden box whose wait is over, so it can be called repeatedly.
void UserModel::RefreshAdsBoxStatus() {
  if (mAdsBoxStatus != AdsBoxStatus::Hide || mAdsBoxDownTime > 0) return;
  mAdsBoxStatus = AdsBoxStatus::Appear;
  // The same field now counts how long the box stays; HideAdsBox turns it back into the wait.
  mAdsBoxDownTime = StaticConfig::GetLongDataById("AdsStayTime");
  mAdsBoxIsOpen = false;
  // Drawn once as the box appears and then stored, so looking at the box again shows the same
  // goods.
  mAdsGoodsInfos = GetAdsReward();
  mDataIsChanged = true;
}

GoodsList UserModel::GetAdsReward() const {
  GoodsInfoPtr reward;
  // Count is the number of kinds and must stay last in the enum. The kinds follow one another by
  // remainder: box number 4 gives 4 % 3 = 1, which is Fragments, and number 6 starts again with
  // Gold.
  switch (static_cast<AdsBoxKind>(mAdsBoxNumber % static_cast<int>(AdsBoxKind::Count))) {
    case AdsBoxKind::Gold: reward = RollAdsGold(); break;
    case AdsBoxKind::Fragments: reward = RollAdsFragments(*this); break;
    case AdsBoxKind::Equipment: reward = RollAdsEquipment(*this); break;
    default: break;
  }
  // A roll that found nothing gives an empty list rather than a list holding null.
  return reward ? GoodsList{reward} : GoodsList{};
}
