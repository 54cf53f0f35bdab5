// Props, heroes, inner power, treasures and equipment.

#include "data/Constant.h"
#include "data/tables/BattleTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "model/state/ListHelpers.h"
#include "model/state/UserModel.h"
#include "util/Saturating.h"
#include "util/Utils.h"

namespace {

// Changes what the player owns: prop counts, heroes, talents, treasures, equipment pieces and the
// slots that wear them. Heroes and pieces are stored under UIDs from NewUID, and a slot refers to
// its piece by UID alone, with 0 for an empty slot. A new hero brings a weapon through
// AddEquipment, which rolls the affixes, and a hero's level-up pays talent points through
// UpdateProps. Changes raise mDataIsChanged, without which SaveData would not write them.
constexpr int kMaxAffixes = 4;
/// A recast value has three decimals.
constexpr float kRecastSteps = 1000;

// Draws up to min(quality.Id - 1, 4) affixes: none for quality 1, two for quality 3, four from
// quality 5 up.
AffixList RollAffixes(const Static_Quality_t& quality) {
  const auto qualityWeights = Utils::ParseList<int>(quality.BasicsQualityWeight);
  auto eligible = StaticBasicsAttribute::Where(
      [](const Static_BasicsAttribute_t& row) { return row.Type == StaticBasicsAttribute::kAffixPool; });
  AffixList affixes;
  while (Count(affixes) < std::min(quality.Id - 1, kMaxAffixes)) {
    const Static_BasicsAttribute_t* drawn = RandomHelper::RandomItem(eligible);
    if (!drawn) {
      Log::Error("BasicsAttribute has too few affixes for a piece of quality {}", quality.Id);
      break;
    }
    affixes.push_back({drawn->ID, 1 + RandomHelper::RandomWeightsIndex(qualityWeights)});
    // A row in group 0 excludes nothing and may be drawn again. Any other draw removes its whole
    // group, itself included, so two affixes of one such group never meet on a piece.
    if (drawn->MutexGroup == 0) continue;
    std::erase_if(eligible, [&](const Static_BasicsAttribute_t* row) { return row->MutexGroup == drawn->MutexGroup; });
  }
  return affixes;
}

/// The slot, made at level 0 when it is new.
EquipmentSlotInfo& SlotOf(UserModel& user, EquipmentType type) {
  EquipmentSlotInfoPtr& slot = user.mEquipmentSlotInfos[type];
  if (!slot) slot = std::make_shared<EquipmentSlotInfo>(EquipmentSlotInfo{.type = type});
  return *slot;
}

}  // namespace

void UserModel::UpdateProps(const std::string& propsID, int64_t count) {
  if (count == 0) return;
  // A negative count takes props away. The sum saturates instead of wrapping but is not held at 0,
  // so the caller must check first that the player has enough.
  mProps[propsID] = SaturatingAdd(mProps.Get(propsID), count);
  mDataIsChanged = true;
}

int64_t UserModel::UnlockRole(const std::string& roleID) {
  for (const auto& [uid, role] : mRoleInfos) {
    if (role->ID == roleID) return uid;
  }
  const int64_t uid = NewUID();
  // The hero is stored before the weapon is made, so that the NewUID call inside AddEquipment
  // finds this UID taken.
  mRoleInfos[uid] = std::make_shared<RoleInfo>(RoleInfo{.UID = uid, .ID = roleID, .level = 1});
  mDataIsChanged = true;
  if (const Static_Role_t* row = StaticRole::GetRole(roleID)) {
    const auto weaponType = static_cast<WeaponType>(row->WeaponType);
    if (const auto* weapon = StaticEquip::GetRandomEquip(1, EquipmentType::Weapon, weaponType)) {
      AddEquipment(weapon->Id, 1, 1);
    }
  }
  return uid;
}

void UserModel::OnWarRole(int64_t roleUID) {
  // An unknown UID must not reach the loop, which would take the flag from every hero and give it
  // to none.
  if (!mRoleInfos.contains(roleUID)) return;
  for (const auto& [uid, role] : mRoleInfos) role->isOnWar = uid == roleUID;
  mDataIsChanged = true;
}

void UserModel::UpgradeRoleLevel(int64_t roleUID) {
  const RoleInfoPtr role = mRoleInfos.Get(roleUID);
  if (!role) return;
  ++role->level;
  mDataIsChanged = true;
  if (const Static_Role_t* row = StaticRole::GetRole(role->ID)) {
    // Looked up with the level just reached: going from 4 to 5 pays the points of level 5.
    const int64_t points = StaticRoleLevel::GetRoleCostNeiGongPointByLevel(role->level, row->Quality);
    UpdateProps(Constant::NeiGongTalentPoint_ID, points);
  }
}

void UserModel::NeiGongTalentUpLevel(int id) {
  NeiGongTalentInfoPtr& talent = mNeiGongTalentInfos[id];
  if (!talent) talent = std::make_shared<NeiGongTalentInfo>(NeiGongTalentInfo{.ID = id});
  ++talent->level;
  mDataIsChanged = true;
}

void UserModel::AddNeiGongPointByAds() {
  ++mAddNeiGongPointAdsTimes;
  MarkToday(Constant::KEY_ADD_NEIGONG_POINT_ADS_TIMES);
}

void UserModel::AddTreasure(const std::string& treasureID) {
  AddOnce(mTreasureIds, treasureID);
  mDataIsChanged = true;
}

int64_t UserModel::AddEquipment(const std::string& equipmentID, int quality, int level) {
  const Static_Quality_t* qualityRow = StaticQuality::GetQuality(quality);
  if (!qualityRow) return 0;
  const int64_t uid = NewUID();
  mEquipmentInfos[uid] =
      std::make_shared<EquipmentInfo>(EquipmentInfo{uid, equipmentID, quality, level, RollAffixes(*qualityRow)});
  mDataIsChanged = true;
  return uid;
}

void UserModel::WearEquipment(EquipmentType equipType, int64_t equipmentUID) {
  const EquipmentInfoPtr piece = mEquipmentInfos.Get(equipmentUID);
  if (!piece || !StaticEquip::GetEquip(piece->ID)) return;
  // Only the UID changes: the piece worn before stays in mEquipmentInfos, and the slot keeps its
  // level.
  SlotOf(*this, equipType).equipmentUID = equipmentUID;
  mDataIsChanged = true;
}

void UserModel::UnDressEquipment(EquipmentType equipType) {
  if (const EquipmentSlotInfoPtr slot = mEquipmentSlotInfos.Get(equipType)) {
    slot->equipmentUID = 0;
    mDataIsChanged = true;
  }
}

void UserModel::UpgradeEquipmentSlot(EquipmentType equipType) {
  ++SlotOf(*this, equipType).level;
  mDataIsChanged = true;
}

void UserModel::RemoveEquipment(int64_t equipmentUID) {
  // Slots are not touched, so a worn piece has to be undressed first, or its slot goes on naming a
  // UID that is gone.
  if (mEquipmentInfos.erase(equipmentUID)) mDataIsChanged = true;
}

void UserModel::CastingEquipment(int64_t uid) {
  const EquipmentInfoPtr piece = mEquipmentInfos.Get(uid);
  if (!piece) return;
  // Cleared before the draw, so a piece holds at most one recast attribute, and none when no row
  // is drawn.
  piece->castingsAttributes.clear();
  mDataIsChanged = true;
  if (const Static_BasicsAttribute_t* row = StaticBasicsAttribute::GetRandomCatsingAttribute()) {
    // The range starts at one step, 0.001, so that truncation does not turn a tiny roll into 0. A
    // roll of 0.1278 becomes 127.8, then 127, and is stored as 0.127.
    const float value = RandomHelper::RandomRange(1 / kRecastSteps, row->BasicsValue);
    piece->castingsAttributes.push_back({row->ID, std::trunc(value * kRecastSteps) / kRecastSteps});
  }
}

void UserModel::HasEquipByQuality() {
  mIsHasEquipByQuality = true;
  mDataIsChanged = true;
}
