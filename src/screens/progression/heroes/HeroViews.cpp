/*
 * Gathers the lookups, texts and icon calls that the hero screens share. The functions hold no
 * state of their own and read the player's data and the static tables afresh. OwnedOrFresh
 * underlies those that depend on a level, so the screens can rate a hero not owned like any other.
 */
#include "screens/progression/heroes/HeroViews.h"

#include "data/Constant.h"
#include "data/tables/BattleTables.h"
#include "data/tables/HeroTables.h"
#include "model/state/UserModel.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

namespace HeroViews {

// Never returns null. The loose record is not put into the player's model, so changes made to it
// are not kept there.
RoleInfoPtr OwnedOrFresh(const std::string& roleID) {
  const RoleInfoPtr owned = UserModel::Instance->mRoleInfos.Get(GameFunction::GetRoleUIDByID(roleID));
  return owned ? owned : std::make_shared<RoleInfo>(RoleInfo{.ID = roleID, .level = 1});
}

std::optional<GameFunction::RoleLevelCost> NextLevelCost(const Static_Role_t& role) {
  // Level 0 stands for not owned, which makes the next level 1, the unlock. At the top, min()
  // holds the level: with a maximum of 60, a hero at 60 gets the cost of 60 again, not of 61.
  const int level = GameFunction::RoleIsUnlocked(role.Id) ? OwnedOrFresh(role.Id)->level : 0;
  return GameFunction::GetRoleLevelCost(role, std::min(level + 1, StaticRoleLevel::GetRoleMaxLevel()));
}

bool JudgeFragmentCountIsEnough(const Static_Role_t& role) {
  const auto cost = NextLevelCost(role);
  // A missing cost means false, not a free level.
  return cost && UserModel::Instance->PropCount(role.Fragment) >= cost->fragments;
}

const Static_Role_t* OnDutyRow() {
  const RoleInfoPtr hero = GameFunction::GetOnWarRole();
  return hero ? StaticRole::GetRole(hero->ID) : nullptr;
}

int64_t FightPowerOf(const std::string& roleID) {
  return GameFunction::GetRoleFightPower(roleID, OwnedOrFresh(roleID)->level);
}

AttributeMap RatedAttributes(const RoleInfo& hero) {
  return GameFunction::GetRoleRealAttribute(hero.ID, hero.level, GameFunction::GetRoleMathEquipments(hero.ID));
}

std::string WholeValue(AttributeType kind, const AttributeMap& parts) {
  return std::to_string(ToInt64(GameFunction::GetRoleBattleInfoMaxAttribute(kind, parts)));
}

std::string Percent(float fraction) { return fmt::format("{:.7g}", fraction * 100); }

std::string TalentText(const std::string& basicsID) {
  const auto* talent = StaticBasicsAttribute::Find(basicsID);
  if (!talent) return {};
  // The size of the bonus decides its form: 0 gives the description alone, 0.15 reads "+15%" and
  // 20 reads "+20". Exactly 1 is a flat "+1", not 100%.
  if (talent->BasicsValue == 0) return talent->Des;
  if (talent->BasicsValue < 1) return fmt::format("{}+{}%", talent->Des, Percent(talent->BasicsValue));
  return fmt::format("{}+{:.7g}", talent->Des, talent->BasicsValue);
}

void ToastFightPower(int64_t before, int64_t now) {
  DialogManager::Instance->AddTipDialog(GameFunction::FightPowerChangeText(now, now - before));
}

void ShowHeadIcon(const Static_Role_t& role, Image* image) {
  EngineHelper::UpdateSprite("Common/Role/icon_head_" + role.ModID, image);
}

void ShowWeaponName(int weaponType, Image* image) {
  EngineHelper::UpdateSpriteAtNativeSize(fmt::format("UI/EquipUI/wuqi_name_{}", weaponType), image);
}

void ShowWeaponIcon(int weaponType, Image* image) {
  EngineHelper::UpdateSpriteAtNativeSize(fmt::format("UI/EquipUI/wu_icon_{}", weaponType), image);
}

void OpenWeaponTypes(const std::string& roleID) {
  const auto* role = StaticRole::GetRole(roleID);
  if (role) DialogManager::Instance->CreateDialog(Constant::ArmsDialog, {{"WeaponType", role->WeaponType}});
}

}  // namespace HeroViews
