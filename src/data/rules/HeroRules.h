#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "model/state/BattleRoleInfo.h"
#include "model/state/Records.h"

struct Static_Role_t;

using AttributeMap = OrderedMap<AttributeType, float>;

/// Owned heroes, their attributes and their fight power.
namespace GameFunction {

/// The price of one hero level.
struct RoleLevelCost {
  int64_t fragments = 0;
  int64_t gold = 0;
};

/// What it costs to bring a hero to a level, level 1 being its unlock; none when the tables do not say.
std::optional<RoleLevelCost> GetRoleLevelCost(const Static_Role_t& role, int level);

/// The kind of weapon that the hero on duty holds.
WeaponType GetOnWarWeaponType();

/// The hero on duty; null when there is none.
RoleInfoPtr GetOnWarRole();

bool RoleIsUnlocked(const std::string& roleID);
bool RoleIsAllUnlock();

/// Whether the player has the fragments for some hero not yet owned.
bool RoleIsCanUnlock();

bool RoleIsAllMaxLevel();
std::vector<std::string> GetUnlokedRoles();

/// The UID of an owned hero; 0 when it is not owned.
int64_t GetRoleUIDByID(const std::string& id);

/// The row id of an owned hero; empty, with an error logged, for an unknown UID.
std::string GetIDByUID(int64_t uid);

/// A hero's base attack or health grown to a level.
float GetRoleAttribute(float baseAttribute, int roleLevel, int roleQuality);

/// The same value as a whole number for display.
std::string GetRoleStringAttribute(float baseAttribute, int roleLevel, int roleQuality);

/// The value of an affix or talent at a quality; 0 for an unknown id.
float GetBasicsAttribute(const std::string& basicsID, int quality);

/// A piece's main attribute, raised by the strengthening of the slot that it belongs in.
float GetEquipmentAttribute(const EquipmentInfo& equipment);

int64_t GetEquipmentScore(const EquipmentInfo& equipment);

/// The UID of the best owned piece for a slot; 0 when there is none. `weaponType` matters only for the weapon slot.
int64_t GetMaxScoreEquipment(EquipmentType equipType, WeaponType weaponType);

/// The pieces a hero is rated with: those worn, but with its best weapon where the worn one does not suit it.
std::vector<int64_t> GetRoleMathEquipments(const std::string& roleID);

/// Every attribute part of a hero at a level with the given pieces and all permanent bonuses.
AttributeMap GetRoleRealAttribute(const std::string& roleID, int level, const std::vector<int64_t>& equipmentUID);

/// The value of an attribute kind, composed from its five parts.
float GetRoleBattleInfoMaxAttribute(AttributeType aType, const AttributeMap& attributes);

int64_t GetRoleFightPower(const std::string& roleID, int level);

/// A fight power followed by a change: a gain in green, anything else in red.
std::string FightPowerChangeText(int64_t power, int64_t change);

/// Toasts a change in the fight power of the hero on duty and records the new value.
void ShowFightPowerTip();

/// What a battle needs to know of the hero on duty, with its equipment as worn.
BattleRoleInfoPtr GetRoleBattleInfo();

/// The same with the start buffs of a tower stage added.
BattleRoleInfoPtr GetRoleBattleIfnoOnTraise(int chapterID);

}  // namespace GameFunction
