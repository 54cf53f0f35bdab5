/*
 * Loads a skill by id and decides whether a battle can run it. LoadForBattle fetches the asset,
 * asks FindFault for a reason against it, and either logs that reason and returns null or stamps
 * the id on the template. FindFault goes from the asset to the registry of executions and then to
 * the template's own virtual check.
 */
#include "skills/templates/SkillDataObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "skills/templates/CombatAssets.h"

namespace Vy::Combat {

void SkillDataObject::Describe(Schema<SkillDataObject>& s) {
  s.Base<CustomSerializedAsset>();
  s.Field("SkillIcon", &SkillDataObject::SkillIcon);
  s.Field("Description", &SkillDataObject::Description);
  s.Field("AwakeColdTime", &SkillDataObject::AwakeColdTime);
  s.Field("ColdTime", &SkillDataObject::ColdTime);
  s.Field("SkillCheckRange", &SkillDataObject::SkillCheckRange);
  s.Field("TriggerType", &SkillDataObject::TriggerType);
  s.Field("mTriggerNeedMoveDis", &SkillDataObject::mTriggerNeedMoveDis);
  s.Field("mNeedRage", &SkillDataObject::mNeedRage);
  s.Field("mNeedItemId", &SkillDataObject::mNeedItemId);
  s.Field("mSkillUsePriority", &SkillDataObject::mSkillUsePriority);
  s.Field("mSkillAudioClip", &SkillDataObject::mSkillAudioClip);
  s.Field("mIsSkillUnique", &SkillDataObject::mIsSkillUnique);
  s.Field("SkillTemplateConfig", &SkillDataObject::SkillTemplateConfig);
  s.Field("TriggerProbability", &SkillDataObject::TriggerProbability);
  s.Field("mBattleBaseSkillType", &SkillDataObject::mBattleBaseSkillType);
  s.Field("mBattleSkillLabel", &SkillDataObject::mBattleSkillLabel);
  s.Field("SkillTypeName", &SkillDataObject::SkillTypeName);
  s.Field("ChildBuffs", &SkillDataObject::ChildBuffs);
  s.Field("mAudioDelay", &SkillDataObject::mAudioDelay);
  s.Field("mSkillReleaseEffect", &SkillDataObject::mSkillReleaseEffect);
  s.Field("IsAICheckAffectTarget", &SkillDataObject::IsAICheckAffectTarget);
  s.Field("SpecialAICondition", &SkillDataObject::SpecialAICondition);
  s.Field("AIConditionBaseList", &SkillDataObject::AIConditionBaseList);
}

std::shared_ptr<const SkillDataObject> SkillDataObject::LoadForBattle(const std::string& id) {
  std::shared_ptr<SkillDataObject> skill;
  // If the load throws, the assignment does not happen and skill stays null, which the next line
  // treats like a missing asset.
  Log::Catch("skill: ", [&] { skill = Resources::LoadAsset<SkillDataObject>("Data/Skill/Skill_" + id); });
  const std::string fault = skill ? skill->FindFault() : "it has no asset";
  if (!fault.empty()) {
    Log::Error("skill \"{}\" is left out: {}", id, fault);
    return nullptr;
  }
  // Must follow the fault check, which has ruled out a null template. It is also the last write
  // here, as callers receive the skill as const.
  skill->SkillTemplateConfig->Name = id;
  return skill;
}

// The order matters: both later steps dereference the template, so the null check comes first. The
// first reason found is returned, so a template without an execution is reported as such even if
// its numbers are wrong too.
std::string SkillDataObject::FindFault() const {
  if (!SkillTemplateConfig) return "it has no template";
  if (!SkillAttribute::Of(*SkillTemplateConfig)) return "no battle execution runs its template";
  return SkillTemplateConfig->FindFault();
}

}  // namespace Vy::Combat
