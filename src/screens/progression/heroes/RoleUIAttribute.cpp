/*
 * Shows a hero's attack, health, special-skill icon and weapon type, and opens the dialogs that
 * explain the last two. Init draws from the tables and the hero's record and keeps the skill and
 * hero ids; ButtonClick passes those on, so it needs an earlier Init with a known id.
 */
#include "screens/progression/heroes/RoleUIAttribute.h"

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/tables/BattleTables.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/progression/heroes/HeroViews.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

namespace {

constexpr float kUnlearnedSkillAlpha = 125 / 255.f;

}  // namespace

void RoleUIAttribute::Describe(Schema<RoleUIAttribute>& s) {
  s.Field("mAttackTxt", &RoleUIAttribute::mAttackTxt);
  s.Field("mHpTxt", &RoleUIAttribute::mHpTxt);
  s.Field("mUpRight", &RoleUIAttribute::mUpRight);
  s.Field("mWeaponTypeImg", &RoleUIAttribute::mWeaponTypeImg);
  s.Action("ButtonClick", &RoleUIAttribute::ButtonClick);
}

void RoleUIAttribute::Init(const std::string& id) {
  const auto* role = StaticRole::GetRole(id);
  // An unknown id changes nothing, so the buttons still belong to the hero last shown.
  if (!role) return;
  mCurrentRoleId = id;
  const RoleInfoPtr hero = HeroViews::OwnedOrFresh(id);
  const AttributeMap parts = HeroViews::RatedAttributes(*hero);
  mAttackTxt->text = HeroViews::WholeValue(AttributeType::Attack, parts);
  mHpTxt->text = HeroViews::WholeValue(AttributeType::MaxHp, parts);

  mStundId = role->Stunt;
  if (const auto* skill = StaticSkill::GetSkill(mStundId)) {
    EngineHelper::UpdateSprite("Common/Skill/" + skill->Icon, mUpRight);
  }
  // The unlock level itself counts as learned. Alpha is set both ways because the same image
  // serves one hero after another and would otherwise stay dim.
  mUpRight->color.a = hero->level < StaticConfig::GetIntDataById("RoleSkillUnlockLevel") ? kUnlearnedSkillAlpha : 1;
  HeroViews::ShowWeaponIcon(role->WeaponType, mWeaponTypeImg);
}

void RoleUIAttribute::ButtonClick(const std::string& type) {
  if (type == "StundBtn") {
    DialogManager::Instance->CreateDialog(Constant::StuntDialog, {{"id", mStundId}, {"roleID", mCurrentRoleId}});
  }
  if (type == "MainArmBtn") HeroViews::OpenWeaponTypes(mCurrentRoleId);
}
