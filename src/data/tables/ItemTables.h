#pragma once

#include "data/Enums.h"
#include "data/tables/StaticTable.h"

/// A currency, a material or the fragments of a hero.
struct Static_Prop_t : TableRow {
  COLUMN(std::string, Id);
  COLUMN(std::string, Name);
  COLUMN(int, Type);  ///< A `PropType`.
  COLUMN(int, Quality);
  COLUMN(int, Parameter);  ///< Minutes of idle income that a time prop is worth.
  COLUMN(int, DiamondPrice);
  COLUMN(int, ExistenceType);
  COLUMN(std::string, Icon);  ///< Under "Common/Prop/".
  COLUMN(std::string, Des);
  COLUMN(std::string, Remark);
  TABLE_KEY("Prop", Id)
};

class StaticProp : public StaticTable<Static_Prop_t, std::string> {
 public:
  /// Logs an error when there is no such prop.
  static const Row* GetProps(const std::string& propsID);
  static std::vector<const Row*> GetPropsByTypeAndQuality(PropType type, int quality);
  static std::vector<const Row*> GetAllDatasByType(PropType type);
};

/// A kind of equipment.
struct Static_Equip_t : TableRow {
  COLUMN(std::string, Id);
  COLUMN(std::string, Name);
  COLUMN(int, Position);         ///< An `EquipmentType`.
  COLUMN(int, WeaponType);       ///< 0 for anything but a weapon.
  COLUMN(std::string, Quality);  ///< The qualities a random piece can have, or the one of a fixed piece.
  COLUMN(std::string, SuitID);
  COLUMN(std::string, SpecialEffects);
  COLUMN(std::string, Icon);   ///< For a weapon also the name of its skin.
  COLUMN(int, IsRandom);       ///< 1: takes part in random rolls.
  COLUMN(std::string, Level);  ///< Of a fixed piece: a number, or "{+}" or "{-}" and an offset to the chapter's level.
  COLUMN(int, GainType);
  COLUMN(int, GoldPrice);
  COLUMN(int, DiamondPrice);
  COLUMN(std::string, Des);
  TABLE_KEY("Equip", Id)
};

class StaticEquip : public StaticTable<Static_Equip_t, std::string> {
 public:
  /// Logs an error when there is no such equipment.
  static const Row* GetEquip(const std::string& equipID);
  /// Any random piece that fits; `WeaponType::None` accepts every weapon type.
  static const Row* GetRandomEquip(int quality, EquipmentType equipmentType, WeaponType weaponType);
};

/// One of the six equipment slots.
struct Static_EquipPosition_t : TableRow {
  COLUMN(int, Id);  ///< An `EquipmentType`.
  COLUMN(std::string, Name);
  COLUMN(std::string, Drawing);  ///< The prop that strengthens the slot.
  COLUMN(int, AttributeType);    ///< Code of the main attribute.
  COLUMN(int, AttributeValue);
  COLUMN(int, EquipBrokenCount);  ///< Base yield of decomposing one piece.
  TABLE_KEY("EquipPosition", Id)
};

class StaticEquipPosition : public StaticTable<Static_EquipPosition_t, int> {
 public:
  static const Row* GetEquipmentSlot(EquipmentType equipType) { return Find(static_cast<int>(equipType)); }
};

/// What it costs to bring a slot to a level.
struct Static_EquipStrengthen_t : TableRow {
  COLUMN(int, Level);
  COLUMN(int, CostPaper);
  COLUMN(int, CostGold);
  TABLE_KEY("EquipStrengthen", Level)
};

class StaticEquipStrengthen : public StaticTable<Static_EquipStrengthen_t, int> {
 public:
  static const Row* GetEquipStrength(int level) { return Find(level); }
  static bool EquipIsMaxLevel(int level);
};

/// One bonus step of an equipment set.
struct Static_Suit_t : TableRow {
  COLUMN(std::string, ID);
  COLUMN(std::string, SuitName);
  COLUMN(std::string, SuitID);  ///< Shared by all steps of the set and by its pieces.
  COLUMN(int, SuitCount);       ///< Pieces that must be worn.
  COLUMN(std::string, Entry);   ///< A `BasicsAttribute` id.
  COLUMN(std::string, Des);
  TABLE_KEY("Suit", ID)
};

class StaticSuit : public StaticTable<Static_Suit_t, std::string> {
 public:
  /// The step reached by wearing that many pieces of a set.
  static const Row* GetSuit(const std::string& suitID, int suitCount);
  static const Row* GetSuit(const std::string& rowID) { return Find(rowID); }
  /// All steps of a set.
  static std::vector<const Row*> BySuitIDGetDtat(const std::string& UID);
};

/// A quality tier.
struct Static_Quality_t : TableRow {
  COLUMN(int, Id);
  COLUMN(std::string, Des);
  COLUMN(int, BasicsCount);
  COLUMN(std::string, BasicsQualityWeight);    ///< Weights of the quality of each affix of a new piece.
  COLUMN(std::string, DiamondQualityWeight);   ///< Amounts, not weights: what a diamond box can give.
  COLUMN(std::string, FragmentQualityWeight);  ///< Amounts, not weights: what a fragment reward can give.
  COLUMN(std::string, GoldQualityWeight);
  COLUMN(std::string, Remark);
  TABLE_KEY("Quality", Id)
};

class StaticQuality : public StaticTable<Static_Quality_t, int> {
 public:
  static const Row* GetQuality(int quality) { return Find(quality); }
  /// The range shown on the diamond box. An end that the table does not give is left as it is.
  static void GetShopDiamondBoxCount(int& minDiamond, int& maxDianmond);
};
