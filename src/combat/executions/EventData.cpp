/*
 * Describes an authored action list and serves its editing, with the labels to choose from and the
 * adding of the chosen action. Both build a fresh set of samples with `NewActions`, so a kind
 * added there can be both offered and appended.
 */
#include "combat/executions/EventData.h"

#include <algorithm>

#include "combat/executions/Actions.h"

namespace Vy::Combat {

namespace {

/// One of each kind of action of the framework, by their order and, within one order, as they are declared.
std::vector<std::shared_ptr<ActionBase>> NewActions(ActionExcutionReason reason) {
  // `Action_WaitTime` takes no reason, as its constructor sets `Behavior` itself.
  std::vector<std::shared_ptr<ActionBase>> actions{
      std::make_shared<ActionTag>(reason), std::make_shared<ActionGotoTag>(reason),
      std::make_shared<ActionDelayTime>(reason), std::make_shared<Action_WaitTime>()};
  // The jump and the wait share one type, so it takes a stable sort to keep them in the order
  // above.
  std::ranges::stable_sort(actions, {}, &ActionBase::GetActionType);
  return actions;
}

}  // namespace

void EventData::Describe(Schema<EventData>& s) {
  s.Base<ExcutionReason>();
  s.Field("IsEventTrigger", &EventData::IsEventTrigger);
  s.Field("EventExecType", &EventData::EventExecType);
  s.Field("ExecInterval", &EventData::ExecInterval);
  s.Field("EventTriggerType", &EventData::EventTriggerType);
  s.Field("ActionList", &EventData::ActionList);
  s.Field("ActionTypeName", &EventData::ActionTypeName);
}

std::vector<std::string> EventData::ActionTypeSelect() {
  std::vector<std::string> labels;
  for (const auto& action : NewActions(ActionExcutionReason::None)) labels.emplace_back(action->Attribute().Type);
  return labels;
}

void EventData::AddAction() {
  // The choice is reset before the search, so it is taken back even when no kind matches.
  const std::string chosen = std::exchange(ActionTypeName, kNoActionChosen);
  const std::vector<std::shared_ptr<ActionBase>> actions = NewActions(mReason);
  const auto action = std::ranges::find(actions, chosen, [](const auto& kind) { return kind->Attribute().Type; });
  // The sample was made in this call, so the list gets an object of its own with a new `UniqueId`.
  if (action != actions.end()) ActionList.push_back(*action);
}

}  // namespace Vy::Combat
