/*
 * Builds reward records, shop offers and decomposing yields from table rows, random draws and the
 * player's state. Records come from GetGoodsInfo, which fills in the quality, except for shop
 * offers, which Price completes with level, currency and cost. Random equipment takes two
 * independent draws, a slot and a quality, and then looks for a piece that fits both, so callers
 * must expect null. Drawings from idling and decomposing pass through Tally, which keeps one entry
 * for each prop.
 */
#include "data/rules/RewardRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/IdleRates.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "model/state/UserModel.h"
#include "util/RandomHelper.h"
#include "util/Utils.h"

namespace GameFunction {
namespace {

constexpr float kBreakYieldPerLevel = 1.1f;

/// A roll from 0 to 100 decides how an offer is paid: up to 50, with gold.
constexpr int kPaymentRolls = 101;
// Rolls 0 to 50 are 51 of the 101, so gold is slightly more likely than diamonds.
constexpr int kLastGoldRoll = 50;
constexpr float kGoldPriceGrowth = 1.4f;
constexpr float kPriceStepsPerLevel = 3;

template <class Row>
int QualityOf(const Row* row) {
  // Goods without a table row get quality 0 instead of failing.
  return row ? row->Quality : 0;
}

template <class Enumeration>
Enumeration RandomMember(Enumeration first, Enumeration last) {
  // RandomRange leaves out its upper end, hence the + 1. The members from first to last must have
  // consecutive values, or the cast could give a value that is no member.
  return static_cast<Enumeration>(RandomHelper::RandomRange(static_cast<int>(first), static_cast<int>(last) + 1));
}

EquipmentType RandomSlot() { return RandomMember(EquipmentType::Weapon, EquipmentType::Shoes); }

/// Adds to the list's entry of that prop, making one at the end if need be.
void Tally(GoodsList& goods, const std::string& propsID, int64_t count) {
  // GetRandomDraw returns an empty id when a slot has no row; such a drawing is dropped here.
  if (propsID.empty()) return;
  // A count stops at INT64_MAX instead of overflowing: an entry 5 short of it gains 5 when 9 are
  // added.
  const auto entry = std::ranges::find(goods, propsID, &GoodsInfo::ID);
  if (entry == goods.end()) {
    goods.push_back(GetGoodsInfo(GoodsType::Props, propsID, count));
  } else {
    (*entry)->count += std::min(count, INT64_MAX - std::max<int64_t>((*entry)->count, 0));
  }
}

/// Gold buys a piece one level below the chapter's, diamonds one of its level.
void Price(ShopItemInfo& offer, const Static_Equip_t& equip, int chapterLevel) {
  if (RandomHelper::RandomRange(0, kPaymentRolls) <= kLastGoldRoll) {
    offer.level = chapterLevel - 1;
    offer.costPropsID = Constant::Gold_ID;
    // The price grows by three steps of 1.4 for each level above 1, which is about 2.74 times a
    // level. A chapter level of 3 offers level 2, so the factor is 1.4 cubed.
    const float growth = std::pow(kGoldPriceGrowth, kPriceStepsPerLevel * (offer.level - 1));
    offer.costPropsCount = ToInt64(int64_t{offer.quality} * equip.GoldPrice * growth);
  } else {
    offer.level = chapterLevel;
    offer.costPropsID = Constant::Diamond_ID;
    // Widening the quality first makes the product 64-bit, so a large price does not overflow an
    // int.
    offer.costPropsCount = int64_t{offer.quality} * equip.DiamondPrice;
  }
}

}  // namespace

GoodsInfoPtr GetGoodsInfo(GoodsType goodsType, const std::string& ID, int64_t count, int quality, int level,
                          const std::vector<BasicsAttributeInfo>& attachedAttributes) {
  GoodsInfoPtr goods = MakeGoods(goodsType, ID, count);
  switch (goodsType) {
    case GoodsType::Props: goods->quality = QualityOf(StaticProp::GetProps(ID)); break;
    case GoodsType::Role: goods->quality = QualityOf(StaticRole::GetRole(ID)); break;
    case GoodsType::Treasure: goods->quality = QualityOf(StaticChapterTreasure::GetChapterTreasure(ID)); break;
    case GoodsType::Equip:
      goods->quality = quality;
      goods->level = level;
      goods->attachedAttributes = attachedAttributes;
      break;
    default: break;
  }
  return goods;
}

GoodsList GetTableGoods(const std::string& types, const std::string& ids, const std::string& counts) {
  const auto typeList = Utils::ParseList<int>(types);
  const auto idList = Utils::ParseList<std::string>(ids);
  const auto countList = Utils::ParseList<int64_t>(counts);
  // The types list sets the number of rewards. Longer id or count lists are cut to it, but a
  // shorter one voids the whole reward, so no partial reward is handed out.
  if (idList.size() < typeList.size() || countList.size() < typeList.size()) {
    Log::Error("the reward lists \"{}\", \"{}\" and \"{}\" do not match", types, ids, counts);
    return {};
  }
  GoodsList goods;
  for (size_t i = 0; i < typeList.size(); ++i) {
    goods.push_back(GetGoodsInfo(static_cast<GoodsType>(typeList[i]), idList[i], countList[i]));
  }
  return goods;
}

int GetFixedEquipLevel(std::string_view cell, int chapterLevel) {
  // At chapter level 10, "{+}2" gives 12 and "{-}3" gives 7. The number is read from behind the
  // marker.
  for (const auto& [marker, sign] : {std::pair<std::string_view, int>{"{+}", 1}, {"{-}", -1}}) {
    const size_t at = cell.find(marker);
    if (at != cell.npos) return chapterLevel + sign * Utils::IntParseByString(cell.substr(at + marker.size()));
  }
  return Utils::IntParseByString(cell);
}

GoodsInfoPtr GetChapterLevelEquip(int chapter, const std::string& equipID) {
  const auto* chapterRow = StaticChapter::GetChapter(chapter);
  const auto* equip = StaticEquip::GetEquip(equipID);
  if (!chapterRow || !equip) return nullptr;
  // A random piece draws its quality from the cell and takes the chapter's box level. A fixed
  // piece reads its quality as a number and its level from its own cell.
  const bool isRandom = equip->IsRandom == 1;
  const int quality = isRandom ? Utils::GetRandomIntByString(equip->Quality) : Utils::IntParseByString(equip->Quality);
  const int level = isRandom ? chapterRow->BoxEquipLevel : GetFixedEquipLevel(equip->Level, chapterRow->BoxEquipLevel);
  return GetGoodsInfo(GoodsType::Equip, equipID, 1, quality, level);
}

std::string GetRandomDraw() {
  const EquipmentType slot = RandomSlot();
  if (const auto* position = StaticEquipPosition::GetEquipmentSlot(slot)) return position->Drawing;
  Log::Error("the equipment slot {} has no row", EnumName(slot));
  return {};
}

EquipSlot GetRandomEquipSlot() {
  EquipSlot slot{RandomSlot()};
  // Other slots keep WeaponType::None, which is then passed on to the equipment lookup.
  if (slot.equipType == EquipmentType::Weapon) slot.weaponType = RandomMember(WeaponType::Sword, WeaponType::Staff);
  return slot;
}

GoodsList GetMyEquipBrokenGoods(const std::vector<int64_t>& euipmentUIDs) {
  GoodsList yield;
  for (const int64_t uid : euipmentUIDs) {
    const EquipmentInfoPtr piece = UserModel::Instance->mEquipmentInfos.Get(uid);
    const auto* equip = piece ? StaticEquip::GetEquip(piece->ID) : nullptr;
    const auto* position = equip ? StaticEquipPosition::Find(equip->Position) : nullptr;
    // An unknown UID, or a piece without an equipment or slot row, is skipped and the rest still
    // count.
    if (!position) continue;
    const float perLevel = static_cast<float>(position->EquipBrokenCount) * piece->quality;
    // With an EquipBrokenCount of 2, a piece of quality 3 and level 5 yields 2 * 3 * 5.5 = 33
    // drawings.
    Tally(yield, position->Drawing, ToInt64(perLevel * (piece->level * kBreakYieldPerLevel)));
  }
  return yield;
}

GoodsInfoPtr GetOnHookGoldReward(int chapterLevel, int waveIndex, int64_t offTime) {
  const int64_t count = IdleRates::Earned(IdleRates::At(chapterLevel, waveIndex).gold, offTime);
  return count < 1 ? nullptr : GetGoodsInfo(GoodsType::Props, Constant::Gold_ID, count);
}

GoodsList GetOnHookGoodsReward(int chapterLevel, int waveIndex, int64_t offTime, bool isSample) {
  const int64_t count = IdleRates::Earned(IdleRates::At(chapterLevel, waveIndex).drawings, offTime);
  GoodsList drawings;
  if (isSample) {
    // One slot is drawn for the whole count, while the other branch draws anew for each drawing,
    // so its work grows with the count.
    Tally(drawings, GetRandomDraw(), count);
  } else {
    for (int64_t i = 0; i < count; ++i) Tally(drawings, GetRandomDraw(), 1);
  }
  return drawings;
}

const Static_Equip_t* GetRandomEquipOfSlot(int quality, EquipSlot slot) {
  const auto* equip = StaticEquip::GetRandomEquip(quality, slot.equipType, slot.weaponType);
  if (!equip) {
    Log::Error("不存在的装备:品质：{0}，装备部位：{1}，武器类型：{2}", quality, EnumName(slot.equipType),
               EnumName(slot.weaponType));
  }
  return equip;
}

ShopItemInfoPtr GetRandomEquipmentByShop(const std::string& weightName, int chapterId) {
  const EquipSlot slot = GetRandomEquipSlot();
  const int quality = DrawQuality(weightName);
  const auto* equip = GetRandomEquipOfSlot(quality, slot);
  const auto* chapter = StaticChapter::GetChapter(chapterId);
  // A slot and quality that no piece fits are not drawn again; the caller gets null.
  if (!equip || !chapter) return nullptr;
  ShopItemInfo offer{.goodsType = GoodsType::Equip, .ID = equip->Id, .count = 1, .quality = quality};
  Price(offer, *equip, chapter->BoxEquipLevel);
  return std::make_shared<ShopItemInfo>(offer);
}

int DrawQuality(const std::string& weightName) {
  // Indexes start at 0 and qualities at 1: with weights 70, 20 and 10, index 2 is quality 3.
  return RandomHelper::RandomWeightsIndex(StaticConfig::GetIntArrayDataById(weightName)) + 1;
}

const Static_Quality_t* GetQualityByWeightName(const std::string& weightName) {
  return StaticQuality::GetQuality(DrawQuality(weightName));
}

int GetChapterBox() {
  // The boxes are tried in the map's order, and the first one not yet received gives its key.
  for (const auto& [levelWave, box] : UserModel::Instance->mChapterRewardBoxs) {
    if (box->taskStatue != TaskStatus::Received) return levelWave;
  }
  return 0;
}

GoodsInfoPtr GetChapterGoodsInfo(int /*chapterID*/, int /*waveIndex*/) { return nullptr; }

int GetGameLevelBoxQuality(int quality) {
  constexpr std::array kGrades = {"BattleOrdinaryBoxQuality", "BattleSeniorBoxQuality", "BattleSuperBoxQuality"};
  for (int i = 0; i < Count(kGrades); ++i) {
    // Grades are tried from low to high, so a quality listed in two of them belongs to the lower.
    if (std::ranges::count(StaticConfig::GetIntArrayDataById(kGrades[i]), quality) > 0) return i + 1;
  }
  return 0;
}

}  // namespace GameFunction
