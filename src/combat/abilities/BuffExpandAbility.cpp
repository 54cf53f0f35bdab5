/*
 * Creates a buff's extensions and limits how often they react to events. The config names the
 * entity class to create, and the new entity keeps a pointer to that config, which must therefore
 * outlive it.
 */
#include "combat/abilities/BuffExpandAbility.h"

#include "combat/abilities/BuffAbilityEntity.h"

namespace Vy::Combat {

void BuffExpandAbilityConfigBase::Describe(Schema<BuffExpandAbilityConfigBase>& s) {
  s.Field("mTriggerIntervalTime", &BuffExpandAbilityConfigBase::mTriggerIntervalTime);
}

BuffExpandAbilityEntity* BuffExpandAbilityConfigBase::CreateExecution(UnitEntity* executor,
                                                                      BuffAbilityEntity* buff) const {
  BuffExpandAbilityEntity* extension = Entity::CreateWithParent(Attribute().ExcutionType, executor, this);
  // Set after creation, so Awake cannot use the buff yet; ActivateAbility can, and reads its
  // level.
  extension->mBuffAbility = buff;
  return extension;
}

void BuffExpandAbilityEntity::Awake(const std::any& initData) {
  mConfig = InitDataAs<const BuffExpandAbilityConfigBase*>(initData);
}

void BuffExpandAbilityEntity::Update(float dt) {
  AbilityEntity::Update(dt);
  if (mTriggerIntervalTime > 0) mTriggerIntervalTime -= dt;
}

void BuffExpandAbilityEntity::ActivateAbility() { mLevel = mBuffAbility->mLevel; }

void BuffExpandAbilityEntity::EventHandler(const std::string& eventType, const TriggerDataBase& triggerData) {
  // Events that come during the wait are dropped, not queued. With an interval of 0.5, those in
  // the next half second are ignored; with 0 there is no wait.
  if (IsBeingDestroyed() || mTriggerIntervalTime > 0) return;
  ExecEventHandler(eventType, triggerData);
  mTriggerIntervalTime = mConfig->mTriggerIntervalTime;
}

void BuffExpandAbilityEntity::ExecEvent(const EventData& eventData) {
  mBuffAbility->ExecEventUnder(OwnerUnit(), eventData);
}

}  // namespace Vy::Combat
