/*
 * Answers questions about the player's heroes, from ownership and costs to fight power and the
 * data a battle starts with. Fight power adds the scores of the rated equipment to a strength
 * drawn from the combined attributes. GetRoleBattleInfo uses the equipment really worn instead, so
 * the two can differ when the worn weapon does not suit the hero. ShowFightPowerTip compares the
 * present power with the one held by RunningManager and announces a change.
 */
#include "data/rules/HeroRules.h"

#include <algorithm>
#include <limits>

#include "battle/flow/RunningManager.h"
#include "data/StaticConfig.h"
#include "data/rules/ListCells.h"
#include "data/rules/TaskRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "model/state/UserModel.h"
#include "ui/DialogManager.h"

namespace GameFunction {
namespace {

/// In the fight power, a point of attack is worth this many points of health.
constexpr float kAttackWeight = 10;

// Takes the uids straight from the slots, even one that matches no piece; AddEquipment skips
// those.
std::vector<int64_t> WornEquipment() {
  std::vector<int64_t> uids;
  for (const auto& [type, slot] : UserModel::Instance->mEquipmentSlotInfos) uids.push_back(slot->equipmentUID);
  return uids;
}

}  // namespace

// The cost cells are lists with one entry per quality, starting at quality 1, so a hero of quality
// 3 takes index 2. Without a row or an entry there is no cost at all, which callers must keep
// apart from a cost of 0.
std::optional<RoleLevelCost> GetRoleLevelCost(const Static_Role_t& role, int level) {
  const auto* row = StaticRoleLevel::GetRoleLevel(level);
  if (!row) return std::nullopt;
  const auto fragments = ListCells::At<int64_t>(row->CostFragment, role.Quality - 1);
  const auto gold = ListCells::At<int64_t>(row->CostGold, role.Quality - 1);
  if (!fragments || !gold) return std::nullopt;
  return RoleLevelCost{*fragments, *gold};
}

// Gives None when no hero is chosen or the chosen one has no table row.
WeaponType GetOnWarWeaponType() {
  const RoleInfoPtr hero = GetOnWarRole();
  const auto* role = hero ? StaticRole::GetRole(hero->ID) : nullptr;
  return role ? static_cast<WeaponType>(role->WeaponType) : WeaponType::None;
}

RoleInfoPtr GetOnWarRole() { return UserModel::Instance->OnWarRoleInfo(); }

bool RoleIsUnlocked(const std::string& roleID) {
  return std::ranges::any_of(UserModel::Instance->mRoleInfos,
                             [&](const auto& owned) { return owned.second->ID == roleID; });
}

// Compares counts only, so it relies on the player owning each hero of the table at most once.
bool RoleIsAllUnlock() { return Count(UserModel::Instance->mRoleInfos) == StaticRole::GetCount(); }

bool RoleIsCanUnlock() {
  return std::ranges::any_of(StaticRole::GetAllDatas(), [](const Static_Role_t& role) {
    if (RoleIsUnlocked(role.Id)) return false;
    // The fragments for level 1 are the price of unlocking. The gold of that cost is not looked at
    // here.
    const auto cost = GetRoleLevelCost(role, 1);
    return cost && UserModel::Instance->PropCount(role.Fragment) >= cost->fragments;
  });
}

bool RoleIsAllMaxLevel() {
  const int maxLevel = StaticRoleLevel::GetRoleMaxLevel();
  // Also true for a player without heroes, because all_of holds for an empty range.
  return std::ranges::all_of(UserModel::Instance->mRoleInfos,
                             [&](const auto& owned) { return owned.second->level >= maxLevel; });
}

std::vector<std::string> GetUnlokedRoles() {
  std::vector<std::string> ids;
  for (const auto& [uid, hero] : UserModel::Instance->mRoleInfos) ids.push_back(hero->ID);
  return ids;
}

// Gives the first match in map order, or 0 without a log entry when the hero is not owned.
int64_t GetRoleUIDByID(const std::string& id) {
  for (const auto& [uid, hero] : UserModel::Instance->mRoleInfos) {
    if (hero->ID == id) return uid;
  }
  return 0;
}

// Unlike the reverse lookup, this logs an unknown uid as an error before it returns an empty id.
std::string GetIDByUID(int64_t uid) {
  if (const RoleInfoPtr hero = UserModel::Instance->mRoleInfos.Get(uid)) return hero->ID;
  Log::Error("uid{}不存在", uid);
  return {};
}

// Scores of 1000 with 2000 health and 300 attack give 1000 + 2000 + 10 * 300 = 6000. One rated
// list feeds both halves, so a replaced weapon counts in the scores and in the attributes alike.
int64_t GetRoleFightPower(const std::string& roleID, int level) {
  const std::vector<int64_t> rated = GetRoleMathEquipments(roleID);
  int64_t scores = 0;
  for (const int64_t uid : rated) {
    if (const auto piece = UserModel::Instance->mEquipmentInfos.Get(uid)) scores += GetEquipmentScore(*piece);
  }
  const AttributeMap totals = GetRoleRealAttribute(roleID, level, rated);
  const int64_t strength = ToInt64(GetRoleBattleInfoMaxAttribute(AttributeType::MaxHp, totals) +
                                   kAttackWeight * GetRoleBattleInfoMaxAttribute(AttributeType::Attack, totals));
  // Limits the strength so that the sum cannot overflow int64. A negative score is taken as 0
  // here, since subtracting it from the maximum would itself overflow.
  const int64_t headroom = std::numeric_limits<int64_t>::max() - std::max<int64_t>(scores, 0);
  return scores + std::min(strength, headroom);
}

std::string FightPowerChangeText(int64_t power, int64_t change) {
  // The plus sign is written out, while a loss brings its own minus: 20 shows as +20 in green and
  // -30 as -30 in red. A change of 0 falls under red.
  const char* form = change < 1 ? "<color=#FF0000> {0}</color>" : "<color=#00FF00> +{0}</color>";
  return fmt::format("战斗力：{0}", power) + fmt::format(fmt::runtime(form), change);
}

void ShowFightPowerTip() {
  const RoleInfoPtr hero = GetOnWarRole();
  if (!hero) return;
  // Read before UpdateFightPower is called below, because the tip shows the old power followed by
  // the difference.
  const int64_t before = RunningManager::Instance->CurFightPower;
  const int64_t now = GetRoleFightPower(hero->ID, hero->level);
  if (now == before) return;
  DialogManager::Instance->AddTipDialog(FightPowerChangeText(before, now - before));
  RunningManager::Instance->UpdateFightPower();
  ExecTaskEvent(TaskType::FightPowerMax, ToInt(static_cast<double>(now)));
}

BattleRoleInfoPtr GetRoleBattleInfo() {
  // The caller gets an object in any case: without a chosen hero it holds the defaults, so there
  // is no null to test for.
  auto info = std::make_shared<BattleRoleInfo>();
  const RoleInfoPtr hero = GetOnWarRole();
  if (!hero) return info;
  info->roleID = hero->ID;
  info->roleLevel = hero->level;
  info->attributes = GetRoleRealAttribute(hero->ID, hero->level, WornEquipment());
  info->treasureIds = UserModel::Instance->mTreasureIds;
  const auto* role = StaticRole::GetRole(hero->ID);
  // The skill counts from the unlock level itself, not one above it. A missing config key reads as
  // 0, which any hero of level 0 or more meets.
  if (role && hero->level >= StaticConfig::GetIntDataById("RoleSkillUnlockLevel")) info->skillIDs = {role->Stunt};
  return info;
}

BattleRoleInfoPtr GetRoleBattleIfnoOnTraise(int chapterID) {
  BattleRoleInfoPtr info = GetRoleBattleInfo();
  const auto* stage = StaticChapter::GetChapter(chapterID);
  if (!stage) return info;
  const auto codes = Utils::ParseList<int>(stage->StartBuffAttributeType);
  const auto values = Utils::ParseList<float>(stage->StartBuffAttributeValue);
  // Codes and values pair by position, so lists of unequal length are dropped as a whole and the
  // hero enters without the stage's bonus.
  if (codes.size() != values.size()) return info;
  // The bonus lands on the separate parts, before GetRoleBattleInfoMaxAttribute joins them, so one
  // given to a percentage part scales the hero's whole base and not just the bonus.
  for (size_t i = 0; i < codes.size(); ++i) info->attributes[static_cast<AttributeType>(codes[i])] += values[i];
  return info;
}

}  // namespace GameFunction
