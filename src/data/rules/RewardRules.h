#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "model/state/Records.h"

struct Static_Equip_t;
struct Static_Quality_t;

/// Turns table entries into concrete rewards. Nothing here grants anything.
namespace GameFunction {

/// An equipment slot and, for the weapon slot, a kind of weapon.
struct EquipSlot {
  EquipmentType equipType = EquipmentType::None;
  WeaponType weaponType = WeaponType::None;
};

/// A new reward record. Quality, level and affixes are used for equipment only: other goods have their row's quality.
GoodsInfoPtr GetGoodsInfo(GoodsType goodsType, const std::string& ID, int64_t count, int quality = 1, int level = 1,
                          const std::vector<BasicsAttributeInfo>& attachedAttributes = {});

/// One record for each entry of three parallel ';' lists of goods types, ids and counts, as the tables write rewards.
GoodsList GetTableGoods(const std::string& types, const std::string& ids, const std::string& counts);

/// The level of a fixed piece from its table cell: a plain number, or "{+}" or "{-}" and an offset from the chapter's
/// level.
int GetFixedEquipLevel(std::string_view cell, int chapterLevel);

/// The piece, with its quality and level, that an equipment id stands for at a chapter; null when a row is missing.
GoodsInfoPtr GetChapterLevelEquip(int chapter, const std::string& equipID);

/// The drawing prop of a random slot.
std::string GetRandomDraw();

EquipSlot GetRandomEquipSlot();

/// A random kind of equipment of that quality and slot; null, with an error logged, when there is none.
const Static_Equip_t* GetRandomEquipOfSlot(int quality, EquipSlot slot);

/// The drawings that decomposing the pieces would yield, one entry for each kind.
GoodsList GetMyEquipBrokenGoods(const std::vector<int64_t>& euipmentUIDs);

/// The idle gold of `offTime` seconds; null when it comes to less than one coin.
GoodsInfoPtr GetOnHookGoldReward(int chapterLevel, int waveIndex, int64_t offTime);

/// The idle drawings of `offTime` seconds, drawn one by one. With `isSample` they are all of one kind, in a single
/// entry whose count may be 0.
GoodsList GetOnHookGoodsReward(int chapterLevel, int waveIndex, int64_t offTime, bool isSample);

/// A priced offer of random equipment, its quality drawn by the constant `weightName`; null when no piece fits.
/// The caller gives it a UID.
ShopItemInfoPtr GetRandomEquipmentByShop(const std::string& weightName, int chapterId);

/// A quality, from 1, drawn by the weights of the constant `weightName`.
int DrawQuality(const std::string& weightName);

/// The row of a quality drawn that way; null when it has none.
const Static_Quality_t* GetQualityByWeightName(const std::string& weightName);

/// The progress code of the first chapter box still to be opened; 0 when there is none.
int GetChapterBox();

/// Chapters have no loot tied to a wave, so this is always null.
GoodsInfoPtr GetChapterGoodsInfo(int chapterID, int waveIndex);

/// The grade of battle box (1 ordinary, 2 senior, 3 super) that holds goods of a quality; 0 for none.
int GetGameLevelBoxQuality(int quality);

}  // namespace GameFunction
