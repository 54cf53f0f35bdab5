/*
 * Runs a buff on the unit that carries it, from its asset's data to the undoing of its effects.
 * Activation works through the asset's lists and records what it changes; ending reads those
 * records back instead of the asset, so a buff that was stopped halfway undoes just the part it
 * had done. Action lists start at once, on a timer or on a unit event, and all go through
 * ExecEventUnder. The creator must set the caster before activation, since lists may run during
 * it.
 */
#include "combat/abilities/BuffAbilityEntity.h"

#include "combat/abilities/BuffExpandAbility.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/executions/EventExecution.h"
#include "skills/templates/CombatAssets.h"

namespace Vy::Combat {

void BuffAbilityEntity::Awake(const std::any& initData) {
  mBuffData = InitDataAs<std::shared_ptr<BuffDataObject>>(initData);
  mUnit = OwnerUnit();
  mLifeTime = mBuffData->DefaultContinueTime;
}

void BuffAbilityEntity::Update(float dt) {
  AbilityEntity::Update(dt);
  // Tested before the subtraction, so a buff that starts at 0 or less has no limit, while one that
  // crosses 0 here is destroyed.
  if (mLifeTime <= 0) return;
  mLifeTime -= dt;
  if (mLifeTime <= 0) Destroy(this);
}

template <class Item>
void BuffAbilityEntity::ApplyEach(const std::vector<Item>& items, void (BuffAbilityEntity::*apply)(const Item&)) {
  for (const Item& item : items) {
    // Asked again for each item, because the one before may have run an action list or changed an
    // attribute that ended the buff.
    if (!IsBeingDestroyed()) (this->*apply)(item);
  }
}

void BuffAbilityEntity::ActivateAbility() {
  Log::Debug("添加buff:{}", mBuffData->Name);
  // Remembered before it is counted, so that EndAbility gives back this status, or None if
  // activation was never reached.
  mHeldStatus = mBuffData->StatusType;
  mUnit->CountStatus(mHeldStatus, 1);
  ApplyEach(mBuffData->AttributeModifyList, &BuffAbilityEntity::ApplyChange);
  ApplyEach(mBuffData->ChildBuffList, &BuffAbilityEntity::AddChildBuff);
  ApplyEach(mBuffData->BuffExpandAbilityList, &BuffAbilityEntity::AddExtension);
  ApplyEach(mBuffData->EventDataList, &BuffAbilityEntity::ArmList);
}

void BuffAbilityEntity::EndAbility() {
  if (IsDisposed()) return;
  DestroyAll(mChildBuffs);
  mUnit->CountStatus(std::exchange(mHeldStatus, StatusType::None), -1);
  // The list is emptied before the changes are undone, so none of them can be taken back twice.
  for (const AttributeModify& change : std::exchange(mAppliedChanges, {})) ChangeAttribute(change, -1);
  DestroyAll(mBuffExpandAbilityList);
  mUnit->mEventComponent->RemoveAllListener(this);
  mUnit->UnAttackBuffAbility(this);
  Log::Debug("移除buff:{}", mBuffData->Name);
}

void BuffAbilityEntity::ApplyChange(const AttributeModify& change) {
  // Recorded first: if the change itself sets off the end of the buff, EndAbility still finds it
  // to take back.
  mAppliedChanges.push_back(change);
  ChangeAttribute(change, 1);
}

// Reduce by 30 adds -30 when made and 30 when taken back. The amount is 64 bits wide so that
// negating the lowest int cannot overflow. Other operators change nothing and log a warning both
// times.
void BuffAbilityEntity::ChangeAttribute(const AttributeModify& change, int sign) {
  const int64_t amount = int64_t{change.Value} * sign;
  switch (change.OperatorType) {
    case OperatorType::Increase: mUnit->mAttributeComponent->Add(change.NumericType, amount); break;
    case OperatorType::Reduce: mUnit->mAttributeComponent->Add(change.NumericType, -amount); break;
    default: Log::Warning("属性修改只支持加减: buff={}", mBuffData->Name);
  }
}

void BuffAbilityEntity::AddChildBuff(const std::shared_ptr<BuffDataObject>& asset) {
  if (!asset) return;
  // Refuses an asset that is already among this buff and its ancestors, which would otherwise nest
  // without end.
  if (ComesFrom(asset.get())) return Log::Error("buff {} contains itself", asset->Id);
  BuffAbilityEntity* child = mUnit->AttachBuffAbility(asset);
  child->mCasterUnit = mCasterUnit;
  // The parent link, the caster and the list entry must be in place before activation: the child
  // adds its own children there, and their check climbs these links.
  child->mParentBuff = this;
  mChildBuffs.push_back(child);
  child->ActivateAbility();
}

// Climbs from this buff to the outermost one. If A holds B and B holds A, the second A is refused;
// two equal siblings are allowed, as they are not each other's ancestors.
bool BuffAbilityEntity::ComesFrom(const BuffDataObject* asset) const {
  return mBuffData.get() == asset || (mParentBuff && mParentBuff->ComesFrom(asset));
}

void BuffAbilityEntity::AddExtension(const std::shared_ptr<BuffExpandAbilityConfigBase>& config) {
  if (!config) return Log::Error("buff {} skips an empty extension", mBuffData->Id);
  BuffExpandAbilityEntity* extension = config->CreateExecution(mUnit, this);
  mBuffExpandAbilityList.push_back(extension);
  extension->ActivateAbility();
}

void BuffAbilityEntity::ArmList(const EventData& eventData) {
  switch (eventData.EventExecType) {
    case EventExecType::Now: ExecEvent(eventData); break;
    case EventExecType::Interval:
      // The list is captured by copy, so the timer does not depend on the reference passed in.
      StartScheduler([this, eventData] { ExecEvent(eventData); }, eventData.ExecInterval, kForever);
      break;
    case EventExecType::Event: mUnit->mEventComponent->AddListener(eventData.EventTriggerType, this); break;
    case EventExecType::HpP:
    case EventExecType::DelayTime: break;
  }
}

void BuffAbilityEntity::EventHandler(const std::string& eventType, const TriggerDataBase&) {
  for (const EventData& list : mBuffData->EventDataList) {
    if (IsBeingDestroyed()) return;
    // Events arrive by name, so the list's trigger is compared through its enum name.
    if (list.EventExecType == EventExecType::Event && EnumName(list.EventTriggerType) == eventType) ExecEvent(list);
  }
}

// The parent sets how long the run may last; the data still names this buff, its carrier and its
// caster.
void BuffAbilityEntity::ExecEventUnder(Entity* parent, const EventData& eventData) {
  const auto execData = std::make_shared<ExecData>();
  execData->mBuffAbilityEntity = this;
  execData->mBuffBindUnit = mUnit;
  execData->mBuffTriggerUnit = mCasterUnit;
  EventExecution::CreateFor(eventData, execData, parent)->BeginExecute();
}

}  // namespace Vy::Combat
