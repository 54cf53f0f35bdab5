#pragma once

#include <cstdint>
#include <string>

#include "data/rules/HeroRules.h"

class Image;
struct Static_Role_t;

/// What the hero screens have in common when they show a hero.
namespace HeroViews {

/// The player's record of a hero; for one not owned, a loose record at level 1.
RoleInfoPtr OwnedOrFresh(const std::string& roleID);

/// What a hero's next level costs: the unlock for one not owned, and the last level again at the maximum.
std::optional<GameFunction::RoleLevelCost> NextLevelCost(const Static_Role_t& role);

/// Whether the player has the fragments for that; gold is not looked at.
bool JudgeFragmentCountIsEnough(const Static_Role_t& role);

/// The row of the hero on duty; null when there is none.
const Static_Role_t* OnDutyRow();

int64_t FightPowerOf(const std::string& roleID);

/// The attribute parts of a hero with the pieces that it is rated with.
AttributeMap RatedAttributes(const RoleInfo& hero);

/// An attribute kind composed from its parts and cut to a whole number.
std::string WholeValue(AttributeType kind, const AttributeMap& parts);

/// A fraction as a percentage without its sign, in seven digits at most so that 0.3 reads "30".
std::string Percent(float fraction);

/// A talent's description with its bonus; empty for an unknown id.
std::string TalentText(const std::string& basicsID);

/// Toasts the new fight power with the change from the old one.
void ToastFightPower(int64_t before, int64_t now);

void ShowHeadIcon(const Static_Role_t& role, Image* image);
void ShowWeaponName(int weaponType, Image* image);
void ShowWeaponIcon(int weaponType, Image* image);
void OpenWeaponTypes(const std::string& roleID);

}  // namespace HeroViews
