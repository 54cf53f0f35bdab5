/*
 * Holds a skill's cool-down and the buffs it brings to its unit. Activation starts the cool-down
 * and attaches the buffs, and ending the skill destroys them. Releasing is left to the template,
 * which builds the execution.
 */
#include "combat/abilities/SkillAbilityEntity.h"

#include "combat/abilities/BuffAbilityEntity.h"
#include "skills/templates/SkillDataObject.h"

namespace Vy::Combat {

void SkillAbilityEntity::Awake(const std::any& initData) {
  mSkillData = InitDataAs<std::shared_ptr<SkillDataObject>>(initData);
}

void SkillAbilityEntity::Update(float dt) {
  AbilityEntity::Update(dt);
  if (mCooldownTime > 0) mCooldownTime -= dt;
}

void SkillAbilityEntity::ActivateAbility() {
  Log::Debug("添加技能:{}", mSkillData->Name);
  mCooldownTime = mSkillData->AwakeColdTime;
  for (const auto& asset : mSkillData->ChildBuffs) {
    // An earlier buff may have ended the skill, and attaching more would leave them without an
    // owner to remove them.
    if (IsBeingDestroyed()) return;
    BuffAbilityEntity* buff = OwnerUnit()->AttachBuffAbility(asset);
    if (!buff) continue;
    // The caster and the list entry come before activation, which may already run actions or end
    // the skill.
    buff->mCasterUnit = OwnerUnit();
    mChildBuffList.push_back(buff);
    buff->ActivateAbility();
  }
}

void SkillAbilityEntity::EndAbility() {
  Log::Debug("移除技能:{}", mSkillData->Name);
  DestroyAll(mChildBuffList);
}

SkillExecution* SkillAbilityEntity::CreateExecution() {
  if (mSkillData->SkillTemplateConfig && OwnerUnit()) {
    return mSkillData->SkillTemplateConfig->CreateExecution(OwnerUnit(), this);
  }
  Log::Error("skill {} cannot be released: it has no {}", mSkillData->Id, OwnerUnit() ? "template" : "unit");
  return nullptr;
}

}  // namespace Vy::Combat
