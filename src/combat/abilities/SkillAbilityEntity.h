#pragma once

#include "combat/abilities/AbilityEntity.h"

namespace Vy::Combat {

class SkillExecution;

/// A skill that a unit holds: its cool-down, and the buffs that come with it. It does not release itself.
class SkillAbilityEntity : public AbilityEntity {
 public:
  void Awake(const std::any& initData) override;
  void Update(float dt) override;
  void ActivateAbility() override;
  void EndAbility() override;

  /// One release, not yet begun. Null, and logged, when the skill has no template that the framework can run.
  SkillExecution* CreateExecution();

  std::shared_ptr<SkillDataObject> mSkillData;
  /// The seconds left; it may end below 0.
  float mCooldownTime = 0;

 private:
  std::vector<BuffAbilityEntity*> mChildBuffList;
};

}  // namespace Vy::Combat
