#pragma once

#include <memory>

#include "battle/objects/BattleUnitObjectData.h"
#include "battle/objects/Spawning.h"
#include "skills/executions/BattleExecution.h"
#include "skills/templates/SkillTemplates.h"

enum class BattleBaseSkillState { BEHIND_SHAKE = 1, EXECUTE, AFTER_SHAKE };

/// One firing of a skill: a wind-up, the act and a recovery. As it stands it is the generic bullet skill, which fires
/// each recipe of a `SkillConfig_Common` once; every other skill overrides `ExecuteUpdate`.
class BattleSkillExecution : public BattleExecution {
 public:
  void StartExecution() override;
  void BattleUpdate(float dt) override;

  /// Shared by every firing of the skill.
  std::shared_ptr<const PhasedSkillConfig> mSkillConfig;
  int mSkillLevel = 1;
  /// The slot that fired. Its fighter may have dropped it since.
  BattleSkillPtr mBattleSkillData;
  BattleBaseSkillState mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;

 protected:
  /// One frame of the act, which ends with `Recover` or `FinishExecution`.
  virtual void ExecuteUpdate(float dt);
  virtual float GetDamageRate() const { return Template().mDefaultDamageRate; }
  virtual bool WarnsOfAttack() const { return true; }

  /// The template, as the class that this execution is registered for.
  template <class Config = SkillConfig_Common>
  const Config& Template() const {
    return static_cast<const Config&>(*mSkillConfig);
  }

  void Recover() { EnterState(BattleBaseSkillState::AFTER_SHAKE); }
  /// Fires the animation trigger `mActionName`, the first time only.
  void PlayActionOnce();
  /// Shows the speech bubble once its time has come.
  void UpdateTalk();

  /// The trigger's direction. Without one it logs the lack and gives `fallback`.
  float TriggerDirection(float fallback) const;
  /// A point that the trigger should have given. Without it, it logs the lack and gives the caster's position.
  Vec2 TriggerPoint(const std::optional<Vec2>& point, const char* name) const;

  // For templates that fire bullets

  /// The trigger's direction or the template's own, as the template says.
  float BulletDirection() const;
  /// At the caster, at the trigger's target or at a fixed point, as the template says; without a recipe's offset.
  Vec2 BulletStartPos() const;
  /// With `BulletDirection`, the caster's camp and a fresh hit at `GetDamageRate`. It names no creator.
  BulletLaunch LaunchFrom(Vec2 position);
  BattleBulletObjectData& Fire(CommonBulletConfig recipe, BulletLaunch launch) const;
  /// Fires a recipe as it was written, from `origin` plus its offset: with creator, aim and the mark on the ground.
  BattleBulletObjectData& FireAsAuthored(const CommonBulletConfig& recipe, Vec2 origin);

  /// Seconds spent in the act, for those who count them.
  float mSkillTimer = 0;

 private:
  void EnterState(BattleBaseSkillState state);
  void UpdateWindUp();
  void ReportMissing(const char* parameter) const;

  float mStateTimer = 0;
  bool isAlreadySetAnim = false;
  bool isAlreadyCreateBullet = false;
  bool isAlreadyAttackWarningAnim = false;
  bool mIsAlreadyTalk = false;
};

/// Makes `Execution` run the skills whose template is exactly a `Config`. Each execution's file has one:
///
///     const RegisterExecution<SkillConfig_JianQi, BattleJianQiExecution> kRegistration;
template <std::derived_from<PhasedSkillConfig> Config, std::derived_from<BattleSkillExecution> Execution>
struct RegisterExecution {
  RegisterExecution() {
    Vy::Combat::SkillAttribute::Attach(
        typeid(Config), {[]() -> std::shared_ptr<BattleSkillExecution> { return std::make_shared<Execution>(); }});
  }
};
