/*
 * Rates equipment: the main value of a piece, its score, and the pieces a hero is rated with.
 * GetEquipmentScore starts from GetEquipmentAttribute and multiplies in factors for attack,
 * affixes, recast and set. GetMaxScoreEquipment compares these scores over the player's pieces,
 * and GetRoleMathEquipments relies on it when the worn weapon does not suit the hero. Values also
 * depend on the slot levels in UserModel, so the score of an unchanged piece moves when its slot
 * is upgraded.
 */
#include <cmath>

#include "data/rules/HeroRules.h"
#include "data/tables/BattleTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/core/Math.h"
#include "model/state/UserModel.h"

namespace GameFunction {
namespace {

constexpr float kGrowthPerPieceLevel = 1.2f;
constexpr float kGrowthPerSlotStep = 1.05f;
// Steps are the exponent of kGrowthPerSlotStep, so one slot level multiplies by 1.05 twice, which
// is 1.1025.
constexpr int kStepsPerSlotLevel = 2;
// Added for each quality above 1: quality 3 gives a factor of 1.8.
constexpr float kBonusPerQuality = 0.4f;

// Lifts attack pieces to a scale on which they compare with the others; the fight power in
// HeroRules.cpp also weighs attack by 10.
constexpr float kAttackScoreFactor = 10;
/// The sum of affix qualities that doubles a score.
constexpr float kAffixQualityToDouble = 40;
/// The best possible recast adds one part in this many.
constexpr float kRecastShare = 10;
constexpr float kSetScoreFactor = 1.05f;

// Affixes of quality 3 and 5 sum to 8, and 8 / 40 + 1 gives 1.2. Without affixes the factor is 1.
float AffixFactor(const EquipmentInfo& equipment) {
  int qualities = 0;
  for (const BasicsAttributeInfo& affix : equipment.attachedAttributes) qualities += affix.quality;
  return qualities / kAffixQualityToDouble + 1;
}

// Only the first recast entry counts. A recast value of 5 on a table value of 10 gives 5 / 10 / 10
// + 1 = 1.05.
float RecastFactor(const EquipmentInfo& equipment) {
  if (equipment.castingsAttributes.empty()) return 1;
  const CastingAttributeInfo& recast = equipment.castingsAttributes.front();
  const auto* row = StaticBasicsAttribute::GetBasics(recast.ID);
  // The table value is the divisor below, so zero must leave here.
  if (!row || row->BasicsValue == 0) return 1;
  return recast.attribute / row->BasicsValue / kRecastShare + 1;
}

/// The weapon that a hero is rated with; none when the worn one is unknown to the tables.
std::optional<int64_t> RatedWeapon(const Static_Role_t& role, int64_t wornUID) {
  if (const EquipmentInfoPtr worn = UserModel::Instance->mEquipmentInfos.Get(wornUID)) {
    const auto* row = StaticEquip::GetEquip(worn->ID);
    if (!row) return std::nullopt;
    // A worn weapon of the right type is kept even if the player owns a better one.
    if (row->WeaponType == role.WeaponType) return wornUID;
  }
  return GetMaxScoreEquipment(EquipmentType::Weapon, static_cast<WeaponType>(role.WeaponType));
}

}  // namespace

// A piece of level 0 and quality 1 with a table value of 100, in a slot of level 5, has 10 slot
// steps: 100 * 1.05^10 + 9 is about 171.9. A piece or position unknown to the tables gives 0.
float GetEquipmentAttribute(const EquipmentInfo& equipment) {
  const auto* row = StaticEquip::GetEquip(equipment.ID);
  const auto* position = row ? StaticEquipPosition::Find(row->Position) : nullptr;
  if (!position) return 0;
  const auto slot = UserModel::Instance->mEquipmentSlotInfos.Get(static_cast<EquipmentType>(row->Position));
  const float slotSteps = slot ? kStepsPerSlotLevel * static_cast<float>(slot->level) : 0;
  const float grown = std::pow(kGrowthPerPieceLevel, static_cast<float>(equipment.level)) * position->AttributeValue;
  const float qualityFactor = (equipment.quality - 1) * kBonusPerQuality + 1;
  return grown * std::pow(kGrowthPerSlotStep, slotSteps) * qualityFactor + (slotSteps - 1);
}

// An attack value of 100 becomes 1000, an affix factor of 1.2 makes it 1200, and belonging to a
// set brings it to about 1260. ToInt comes once at the end, so fractions survive between the
// factors.
int64_t GetEquipmentScore(const EquipmentInfo& equipment) {
  const auto* row = StaticEquip::GetEquip(equipment.ID);
  const auto* position = row ? StaticEquipPosition::Find(row->Position) : nullptr;
  if (!position) return 0;
  float score = GetEquipmentAttribute(equipment);
  if (static_cast<AttributeType>(position->AttributeType) == AttributeType::AttackBase) score *= kAttackScoreFactor;
  score *= AffixFactor(equipment);
  score *= RecastFactor(equipment);
  if (!row->SuitID.empty()) score *= kSetScoreFactor;
  return ToInt(score);
}

// Returns 0 when no matching piece scores above 0. The weapon type matters for weapons only. On a
// tie the piece met first stays, since a later one must score strictly more.
int64_t GetMaxScoreEquipment(EquipmentType equipType, WeaponType weaponType) {
  int64_t bestUID = 0;
  int64_t bestScore = 0;
  for (const auto& [uid, piece] : UserModel::Instance->mEquipmentInfos) {
    const auto* row = StaticEquip::GetEquip(piece->ID);
    if (!row || static_cast<EquipmentType>(row->Position) != equipType) continue;
    if (equipType == EquipmentType::Weapon && static_cast<WeaponType>(row->WeaponType) != weaponType) continue;
    const int64_t score = GetEquipmentScore(*piece);
    if (score > bestScore) {
      bestScore = score;
      bestUID = uid;
    }
  }
  return bestUID;
}

// Slots belong to the player, not to a hero, so every hero is rated with the same pieces and only
// the weapon may need replacing. An unknown hero gets an empty list.
std::vector<int64_t> GetRoleMathEquipments(const std::string& roleID) {
  std::vector<int64_t> uids;
  const auto* role = StaticRole::GetRole(roleID);
  if (!role) return uids;
  for (const auto& [type, slot] : UserModel::Instance->mEquipmentSlotInfos) {
    if (type != EquipmentType::Weapon) {
      // Passes on whatever uid the slot holds; AddEquipment and GetRoleFightPower skip uids
      // without a piece.
      uids.push_back(slot->equipmentUID);
    } else if (const auto weapon = RatedWeapon(*role, slot->equipmentUID)) {
      uids.push_back(*weapon);
    }
  }
  return uids;
}

}  // namespace GameFunction
