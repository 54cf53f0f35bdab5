/*
 * Drives one skill release from the deferred `Executing` to its end. `Release` plays the common
 * parts, starts the cool-down, waits out `WaitSkillBefore` and only then calls the subclass's
 * `SkillExecuting`. A subclass finishes through `EndExecuteWithSkillAfter` or, as the action list
 * does, by handing over to an event execution that carries the release's caster, target and point.
 */
#include "combat/executions/SkillExecution.h"

#include "combat/abilities/SkillAbilityEntity.h"
#include "combat/context/ShowBattleInfo.h"
#include "combat/effects/EffectEntity.h"
#include "combat/executions/EventExecution.h"
#include "skills/templates/CombatAssets.h"
#include "ui/AudioManager.h"

namespace Vy::Combat {

SkillExecution* SkillExecution::CreateFor(Class<SkillExecution> type, UnitEntity* executor, SkillAbilityEntity* skill) {
  SkillExecution* execution = CreateWithParent(type, executor, skill);
  execution->mExecutor = executor;
  return execution;
}

void SkillExecution::Awake(const std::any& initData) {
  ExecutionEntity::Awake(initData);
  // Set before the log line, because `SkillData` reads through this pointer without a check.
  mSkillAbility = std::any_cast<SkillAbilityEntity*>(initData);
  Log::Debug("创建技能执行器:{}", SkillData().Name);
}

void SkillExecution::OnDestroy() {
  ExecutionEntity::OnDestroy();
  Log::Debug("销毁技能执行器:{}", SkillData().Name);
}

const SkillDataObject& SkillExecution::SkillData() const { return *mSkillAbility->mSkillData; }

Task SkillExecution::Release() {
  ScheduleSound();
  ShowReleaseEffect();
  // The cool-down starts before the wait, so a release cut short during `WaitSkillBefore` has
  // already spent it.
  mSkillAbility->mCooldownTime = SkillData().ColdTime;
  PlayAnimation();
  co_await WaitSkillBefore();
  // The execution may have been ended while this coroutine was suspended, and the skill's work
  // must not start then.
  if (!IsBeingDestroyed()) SkillExecuting();
}

void SkillExecution::ScheduleSound() {
  if (SkillData().mSkillAudioClip.empty()) return;
  StartSchedulerOnce(
      [this] {
        if (AudioManager::Instance) AudioManager::Instance->PlaySound(SkillData().mSkillAudioClip);
      },
      SkillData().mAudioDelay);
}

void SkillExecution::ShowReleaseEffect() {
  const EffectConfig& config = SkillData().mSkillReleaseEffect;
  if (!config.Enable) return;
  // An attached effect is a child of the caster; otherwise it is created without that parent. Both
  // start at the caster's position.
  auto* effect = config.IsAttachUnit ? mExecutor->CreateChild<EffectEntity>() : Create<EffectEntity>();
  effect->InitEffect(config, mExecutor, mExecutor, mExecutor->Position());
}

Task SkillExecution::EndExecuteWithSkillAfter() {
  // The flag covers the wait, during which `mIsInited` is still true: a second call would
  // otherwise wait and end it again.
  if (mIsInSkillAfter || !mIsInited) co_return;
  mIsInSkillAfter = true;
  co_await WaitSkillAfter();
  EndExecute();
}

ExecutionEntity* SkillExecution::CreateEventExecution(const EventData& eventData, UnitEntity* executor,
                                                      UnitEntity* target, const Vec3& position) {
  const auto execData = std::make_shared<ExecData>();
  execData->mSkillReleaseUnit = executor;
  execData->mSkillAttackedUnit = target;
  execData->mInputPoint = position;
  execData->mSkillAbilityEntity = mSkillAbility;
  return EventExecution::CreateShortest(eventData, execData, executor);
}

void SkillExecution::ShowDamageRange(const Vec3& position, float rotation, const DamageRangeConfig& area) {
  ShowBattleInfo::ShowDamageRange(position, rotation, area, 0);
}

void SkillExecution_ActionList::Awake(const std::any& initData) {
  SkillExecution::Awake(initData);
  mSkillConfig = dynamic_cast<const SkillConfig_ActionList*>(SkillData().SkillTemplateConfig.get());
}

void SkillExecution_ActionList::SkillExecuting() {
  if (!mSkillConfig) Log::Error("skill {} has no action list", SkillData().Id);
  // A wrong template or an empty list gives null here, and `HandOverTo` then ends the release at
  // once.
  HandOverTo(mSkillConfig ? CreateEventExecution(mSkillConfig->mEventData, mExecutor, mInputTarget, mInputPoint)
                          : nullptr);
}

}  // namespace Vy::Combat
