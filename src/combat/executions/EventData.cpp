#include "combat/executions/EventData.h"

#include "combat/executions/Actions.h"

namespace Vy::Combat {

namespace {

/// One of each kind of action, by their order.
std::vector<std::shared_ptr<ActionBase>> NewActions(ActionExcutionReason reason) {
  return {std::make_shared<ActionTag>(reason), std::make_shared<ActionGotoTag>(reason),
          std::make_shared<Action_WaitTime>(), std::make_shared<ActionDelayTime>(reason)};
}

}  // namespace

void EventData::Describe(Schema<EventData>& s) {
  s.Base<ExcutionReason>();
  s.Field("IsEventTrigger", &EventData::IsEventTrigger);
  s.Field("EventExecType", &EventData::EventExecType);
  s.Field("ExecInterval", &EventData::ExecInterval);
  s.Field("EventTriggerType", &EventData::EventTriggerType);
  s.Field("ActionList", &EventData::ActionList);
}

std::vector<std::string> EventData::ActionTypeSelect() {
  std::vector<std::string> labels;
  for (const auto& action : NewActions(ActionExcutionReason::None)) labels.emplace_back(action->Attribute().Type);
  return labels;
}

void EventData::AddAction() {
  const std::string chosen = std::exchange(ActionTypeName, kNoActionChosen);
  for (const auto& action : NewActions(mReason)) {
    if (action->Attribute().Type == chosen) ActionList.push_back(action);
  }
}

}  // namespace Vy::Combat
