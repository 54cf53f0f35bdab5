#pragma once

#include "combat/executions/ExecutionEntity.h"

namespace Vy::Combat {

struct DamageRangeConfig;
struct EventData;
struct SkillConfig_ActionList;

/// One release of a skill: what every release does (sound, effect, cool-down), around the work of a subclass, which
/// also ends it. Its creator sets the input and begins it.
class SkillExecution : public ExecutionEntity {
 public:
  /// As a child of `executor`.
  static SkillExecution* CreateFor(Class<SkillExecution> type, UnitEntity* executor, SkillAbilityEntity* skill);

  void Awake(const std::any& initData) override;
  void OnDestroy() override;

  /// For the player's input during the release.
  virtual void InputAttack() {}
  virtual void InputSkill(const SkillDataObject& /*skill*/) {}

  /// Ends it after `WaitSkillAfter`; further calls do nothing.
  Task EndExecuteWithSkillAfter();
  /// Lets whoever awaits the release go on, with true, while the execution continues.
  void FinishedAction() { Complete(true); }

  Ref<UnitEntity> mInputTarget;
  Vec3 mInputPoint;
  SkillAbilityEntity* mSkillAbility = nullptr;

 protected:
  void Executing() override { Release(); }

  virtual void PlayAnimation() {}
  virtual Task WaitSkillBefore() { return Task::Completed(); }
  /// The skill's own work, after `WaitSkillBefore`.
  virtual void SkillExecuting() {}
  virtual Task WaitSkillAfter() { return Task::Completed(); }

  const SkillDataObject& SkillData() const;
  /// A run of the list for this release, not yet begun; null for an empty list.
  ExecutionEntity* CreateEventExecution(const EventData& eventData, UnitEntity* executor, UnitEntity* target,
                                        const Vec3& position);
  void ShowDamageRange(const Vec3& position, float rotation, const DamageRangeConfig& area);

 private:
  Task Release();
  void ScheduleSound();
  void ShowReleaseEffect();

  bool mIsInSkillAfter = false;
};

/// The release of a `SkillConfig_ActionList`: it runs the list and ends with it.
class SkillExecution_ActionList : public SkillExecution {
 public:
  void Awake(const std::any& initData) override;

  /// Null when the skill's template is of another class, which is an authoring error.
  const SkillConfig_ActionList* mSkillConfig = nullptr;

 protected:
  void SkillExecuting() override;
};

}  // namespace Vy::Combat
