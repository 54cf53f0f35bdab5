/*
 * Matches an event of the owner against its skill slots, starts an execution for each slot that is
 * due, and only then lets the owner react to the event type.
 */
#include "battle/objects/EventComponent.h"

#include "battle/objects/BattleSkillData.h"
#include "battle/objects/BattleUnitObjectData.h"
#include "skills/executions/BattleSkillExecution.h"

namespace {

/// Also counts a dash step toward the slot's next firing.
bool IsDue(BattleSkillData& slot, EventTriggerBaseType type, const TriggerData& data) {
  if (slot.mTriggerType != type || !slot.CanUse()) return false;
  if (type == EventTriggerBaseType::GetItem) return slot.mNeedItemId == data.ItemId;
  // Asked last, so a slot of another type or one that cannot be used is not told of the step. An
  // event without a length counts as 0.
  if (type == EventTriggerBaseType::LineAttackMove) return slot.CheckFinishNeedMoveDis(data.MoveDis.value_or(0));
  return true;
}

}  // namespace

void EventComponent::TriggerEvent(EventTriggerBaseType type, TriggerData data) {
  CheckTriggerSkillList(type, std::make_shared<TriggerData>(std::move(data)));
  mOwner.CheckTrigger(type);
}

void EventComponent::CheckTriggerSkillList(EventTriggerBaseType type, const TriggerDataPtr& data) {
  for (const BattleSkillPtr& slot : mOwner.mBattleSkillDataList) {
    if (!IsDue(*slot, type, *data)) continue;
    mOwner.AddBattleExecution(slot->CreateExecution(data));
    slot->CoolDown();
  }
}
