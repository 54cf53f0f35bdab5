/*
 * Filters props, equipment, set bonuses and quality tiers; several lookups take the first or last
 * row as an end of the scale, so row order matters.
 */
#include "data/tables/ItemTables.h"

#include "engine/core/Log.h"
#include "util/Utils.h"

const Static_Prop_t* StaticProp::GetProps(const std::string& propsID) {
  const Row* row = Find(propsID);
  // The null still reaches the caller, who must check for it.
  if (!row) Log::Error("找不到道具id:" + propsID);
  return row;
}

std::vector<const Static_Prop_t*> StaticProp::GetPropsByTypeAndQuality(PropType type, int quality) {
  return Where([&](const Row& row) { return row.Type == static_cast<int>(type) && row.Quality == quality; });
}

std::vector<const Static_Prop_t*> StaticProp::GetAllDatasByType(PropType type) {
  return Where([&](const Row& row) { return row.Type == static_cast<int>(type); });
}

const Static_Equip_t* StaticEquip::GetEquip(const std::string& equipID) {
  const Row* row = Find(equipID);
  if (!row) Log::Error("找不到装备id：" + equipID);
  return row;
}

const Static_Equip_t* StaticEquip::GetRandomEquip(int quality, EquipmentType equipmentType, WeaponType weaponType) {
  return RandomHelper::RandomItem(Where([&](const Row& row) {
    const bool fitsWeapon = weaponType == WeaponType::None || row.WeaponType == static_cast<int>(weaponType);
    // The quality list is parsed last, so text is split only for rows that pass the cheaper tests.
    return row.IsRandom == 1 && row.Position == static_cast<int>(equipmentType) && fitsWeapon &&
           std::ranges::count(Utils::ParseList<int>(row.Quality), quality) > 0;
  }));
}

// Takes the last row as the highest level, so rows must be in ascending order.
bool StaticEquipStrengthen::EquipIsMaxLevel(int level) {
  // Without rows there is no level to rise to.
  const Row* top = Last();
  return !top || level >= top->Level;
}

const Static_Suit_t* StaticSuit::GetSuit(const std::string& suitID, int suitCount) {
  const auto reached = Where([&](const Row& row) { return row.SuitID == suitID && row.SuitCount <= suitCount; });
  // The last match wins, so a set's steps must stand in ascending `SuitCount`: with steps at 2 and
  // 4, three pieces give the step at 2 and one piece gives null.
  return reached.empty() ? nullptr : reached.back();
}

std::vector<const Static_Suit_t*> StaticSuit::BySuitIDGetDtat(const std::string& UID) {
  return Where([&](const Row& row) { return row.SuitID == UID; });
}

void StaticQuality::GetShopDiamondBoxCount(int& minDiamond, int& maxDianmond) {
  // `First` and `Last` are dereferenced below, which needs at least one row.
  if (GetCount() == 0) return;
  const auto readFirstAmount = [](const Row& row, int& amount) {
    const std::vector<int> amounts = Utils::ParseList<int>(row.DiamondQualityWeight);
    if (!amounts.empty()) amount = amounts.front();
  };
  readFirstAmount(*First(), minDiamond);
  readFirstAmount(*Last(), maxDianmond);
}
