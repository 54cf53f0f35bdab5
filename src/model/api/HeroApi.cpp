/*
 * Spends the player's materials on heroes, equipment slots and talents, and decides what the hero
 * on duty wears. Paid operations look up their rows and limits first and take the payment as the
 * last step that can fail, so nothing is paid for an upgrade that is then refused. The state
 * change follows, and then the toast, task events and analytics, which rely on the new state.
 * Weapons depend on the hero on duty, so changing the hero, wearing a piece and wearing the best
 * set all consult that hero's weapon type.
 */
#include "model/api/HeroApi.h"

#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/HeroRules.h"
#include "data/rules/RewardRules.h"
#include "data/rules/TaskRules.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "model/api/ApiSupport.h"
#include "model/api/ResourceApi.h"
#include "model/state/ListHelpers.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "ui/MessageManager.h"

namespace ApiHelper {
namespace {

constexpr const char* kHeroNotOwned = "该角色未解锁";

/// Pays for a hero's level, or tells the player why not.
bool PayForLevel(const Static_Role_t& role, int level) {
  const auto cost = GameFunction::GetRoleLevelCost(role, level);
  if (!cost) ShowTip(fmt::format("角色数据等级不存在：{}", level));
  // A level without a cost stops here before any payment is tried. Callers then refuse without a
  // message, as the player has already been told.
  return cost && PayWithGold(role.Fragment, cost->fragments, cost->gold);
}

/// The inner-power points that all heroes have earned with their levels, spent or not.
int64_t EarnedInnerPower() {
  // The total is rebuilt from hero levels instead of being read from the balance, so spending
  // points never locks a talent again. With 30 points earned and 25 spent, an unlock price of 30
  // is still met. Heroes without a table row add nothing.
  int64_t points = 0;
  for (const auto& [uid, hero] : User().mRoleInfos) {
    const auto* role = StaticRole::GetRole(hero->ID);
    if (role) points += StaticRoleLevel::GetRoleAllCostNeiGongPoint(hero->level, role->Quality);
  }
  return points;
}

}  // namespace

void UnlockRole(const std::string& roleID, const Callback& callBack) {
  if (GameFunction::RoleIsUnlocked(roleID)) return Refuse(callBack, "该角色已经解锁");
  const auto* role = StaticRole::GetRole(roleID);
  if (!role) return Refuse(callBack, "当前角色不存在" + roleID);
  // A new hero is paid for as level 1 through the same cost lookup as later levels.
  if (!PayForLevel(*role, 1)) return Refuse(callBack);

  User().UnlockRole(role->Id);
  DataAnalyticsManager::Instance->RoleUpgrade(role->Id, 1);
  RunningManager::Instance->IsOpenFiveStar = true;
  Accept(callBack);
}

void UpgradeRoleLevel(int64_t roleUID, const Callback& callBack) {
  const RoleInfoPtr hero = User().mRoleInfos.Get(roleUID);
  if (!hero) return Refuse(callBack, kHeroNotOwned);
  if (hero->level >= StaticRoleLevel::GetRoleMaxLevel()) return Refuse(callBack, "角色已达到最大等级");
  const auto* role = StaticRole::GetRole(hero->ID);
  if (!role) return Refuse(callBack, "不存在的角色" + hero->ID);
  if (!PayForLevel(*role, hero->level + 1)) return Refuse(callBack);

  User().UpgradeRoleLevel(roleUID);
  GameFunction::ShowFightPowerTip();
  GameFunction::ExecTaskEvent(TaskType::RoleUpLevelOnce);
  // `hero->level` is read only after the upgrade, so this event and the analytics report the level
  // as it then stands.
  GameFunction::ExecTaskEvent(TaskType::RoleUpLevel, 1, hero->level);
  DataAnalyticsManager::Instance->RoleUpgrade(hero->ID, hero->level);
  Accept(callBack);
}

void OnWarRole(int64_t roleUID, const Callback& callBack) {
  if (!User().mRoleInfos.contains(roleUID)) return Refuse(callBack, kHeroNotOwned);

  // The type has to be noted before the switch, because the same query afterwards answers for the
  // new hero. If both heroes hold the same type, the worn weapon stays on.
  const WeaponType heldBefore = GameFunction::GetOnWarWeaponType();
  User().OnWarRole(roleUID);
  const WeaponType held = GameFunction::GetOnWarWeaponType();
  if (held != heldBefore) {
    User().UnDressEquipment(EquipmentType::Weapon);
    User().WearEquipment(EquipmentType::Weapon, GameFunction::GetMaxScoreEquipment(EquipmentType::Weapon, held));
  }
  GameFunction::ShowFightPowerTip();
  Accept(callBack);
}

void WearEquipment(int64_t equipmentUID, const Callback& callBack) {
  const EquipmentInfoPtr piece = User().mEquipmentInfos.Get(equipmentUID);
  if (!piece) return Refuse(callBack, "装备不存在");
  const auto* row = StaticEquip::GetEquip(piece->ID);
  if (!row) return Refuse(callBack, "装备数据不存在");
  // The slot comes from the piece's table row, so a caller cannot put a piece in the wrong place.
  // Only the weapon slot has the further test against the hero on duty.
  const auto slot = static_cast<EquipmentType>(row->Position);
  const bool isWeapon = slot == EquipmentType::Weapon;
  if (isWeapon && static_cast<WeaponType>(row->WeaponType) != GameFunction::GetOnWarWeaponType()) {
    return Refuse(callBack, "只能携带同类型武器");
  }

  User().WearEquipment(slot, equipmentUID);
  GameFunction::ShowFightPowerTip();
  // Sent after the piece is worn, so listeners that read the state find the new weapon.
  if (isWeapon) MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_CHANGE_WEAPON);
  Accept(callBack);
}

void UpgradeEquipmentSlot(EquipmentType equipType, const Callback& callBack) {
  const EquipmentSlotInfoPtr slot = User().mEquipmentSlotInfos.Get(equipType);
  // A slot that was never strengthened has no record and starts at level 1, while one at level 4
  // aims for 5. The number is fixed before the upgrade and serves below as the level reached.
  const int level = slot ? slot->level + 1 : 1;
  const auto* cost = StaticEquipStrengthen::GetEquipStrength(level);
  if (!cost) return Refuse(callBack, fmt::format("不存在的装备等级{0}", level));
  const auto* position = StaticEquipPosition::GetEquipmentSlot(equipType);
  if (!position) return Refuse(callBack, fmt::format("不存在的装备部件{0}", EnumName(equipType)));
  // Two rows make up the price: the position names the drawing, and the level gives the amounts of
  // drawings and gold.
  if (!PayWithGold(position->Drawing, cost->CostPaper, cost->CostGold)) return Refuse(callBack);

  User().UpgradeEquipmentSlot(equipType);
  GameFunction::ShowFightPowerTip();
  GameFunction::ExecTaskEvent(TaskType::EquipmentStrengthOnce);
  GameFunction::ExecTaskEvent(TaskType::EquipmentStrengthLevel, 1, level);
  DataAnalyticsManager::Instance->EquipUpgrade(equipType, level);
  Accept(callBack);
}

void QuicklyOnEquipment(const UIDsCallback& callBack) {
  std::vector<int64_t> worn;
  for (const EquipmentType slot : kEquipmentSlots) {
    const int64_t best = GameFunction::GetMaxScoreEquipment(slot, GameFunction::GetOnWarWeaponType());
    // A UID of 0 means that no piece fits the slot. The slot is left as it is and is missing from
    // the reported list, which may end up empty and is still accepted.
    if (best == 0) continue;
    User().WearEquipment(slot, best);
    worn.push_back(best);
  }
  GameFunction::ShowFightPowerTip();
  Accept(callBack, worn);
}

void BreakEquipment(const std::vector<int64_t>& euipmentUIDs, const GoodsCallback& callBack) {
  if (euipmentUIDs.empty()) return Refuse(callBack, "当前没有可分解的装备");

  // A piece named twice is still broken, and pays, only once.
  std::vector<int64_t> pieces;
  for (const int64_t uid : euipmentUIDs) AddOnce(pieces, uid);
  // The yield must be worked out while the pieces still exist, since it is looked up by their
  // UIDs. For the input {7, 7, 9} it covers 7 and 9, and the task event counts 2.
  const GoodsList yield = GameFunction::GetMyEquipBrokenGoods(pieces);
  for (const GoodsInfoPtr& drawings : yield) UpdateProps(drawings->ID, drawings->count);
  for (const int64_t uid : pieces) User().RemoveEquipment(uid);
  GameFunction::ExecTaskEvent(TaskType::EquipmentBrokenOnce, Count(pieces));
  Accept(callBack, yield);
}

void CastingEquipemnt(int64_t equipmentUID, const Callback& callBack) {
  if (!User().mEquipmentInfos.contains(equipmentUID)) return Refuse(callBack, "不存在的装备");
  const int64_t hammers = StaticConfig::GetLongDataById("RecastingPropConsume");
  // `Pay` both tests and takes the hammers. It comes after the existence test so that an unknown
  // piece costs nothing.
  if (!Pay(Constant::CatingHammer_ID, hammers)) return Refuse(callBack, "重铸锤数量不足");

  User().CastingEquipment(equipmentUID);
  Accept(callBack);
}

void NeiGongTalentUpLevel(int neiGongID, const Callback& callBack) {
  const auto* talent = StaticNeigongTalent::GetNeiGongTalent(neiGongID);
  if (!talent) return Refuse(callBack, fmt::format("不存在的内功天赋{0}", neiGongID));
  const NeiGongTalentInfoPtr learned = User().mNeiGongTalentInfos.Get(neiGongID);
  // A talent not yet learned counts as level 0, so a maximum of 5 allows five purchases.
  const int level = learned ? learned->level : 0;
  if (level >= talent->MaxLevel) return Refuse(callBack, fmt::format("内功天赋{0}已经达到满级", neiGongID));
  // The unlock price is a threshold on points ever earned and is not deducted. Only `Price` is
  // taken, from the current balance, so a talent can be unlocked and still be unaffordable.
  if (EarnedInnerPower() < talent->UnlockPrice) {
    return Refuse(callBack, fmt::format("需要消耗{0}内功点才可以解锁", talent->UnlockPrice));
  }
  if (User().PropCount(Constant::NeiGongTalentPoint_ID) < talent->Price) return Answer(callBack, ApiErrCode::NotEnough);

  UpdateProps(Constant::NeiGongTalentPoint_ID, -talent->Price);
  User().NeiGongTalentUpLevel(neiGongID);
  Accept(callBack);
}

void AddNeiGongPointByAds(const Callback& callBack) {
  UpdateProps(Constant::NeiGongTalentPoint_ID, StaticConfig::GetLongDataById("AdsAddNeiGongNumber"));
  User().AddNeiGongPointByAds();
  Accept(callBack);
}

}  // namespace ApiHelper
