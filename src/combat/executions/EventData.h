#pragma once

#include <string>
#include <vector>

#include "combat/CombatTypes.h"

namespace Vy::Combat {

/// When a buff runs a list. `HpP` and `DelayTime` never come.
DESCRIBED_ENUM(EventExecType, Now, Interval, Event, HpP, DelayTime);

/// An authored list of actions.
struct EventData : ExcutionReason {
  static constexpr char kNoActionChosen[] = "(添加动作)";

  using ExcutionReason::ExcutionReason;
  static void Describe(Schema<EventData>& s);

  // For authoring.

  /// The labels of the framework's actions, by their order.
  static std::vector<std::string> ActionTypeSelect();
  /// Appends an action with the label in `ActionTypeName`, if there is such a kind, and takes the choice back.
  void AddAction();
  bool IsShow_ExecInterval() const { return IsEventTrigger && EventExecType == Combat::EventExecType::Interval; }
  bool IsShow_EventTriggerType() const { return IsEventTrigger && EventExecType == Combat::EventExecType::Event; }

  /// It belongs to a buff, so the next three count.
  bool IsEventTrigger = false;
  Vy::Combat::EventExecType EventExecType{};
  float ExecInterval = 1;
  Vy::Combat::EventTriggerType EventTriggerType{};
  std::vector<std::shared_ptr<ActionBase>> ActionList;
  std::string ActionTypeName = kNoActionChosen;
};

}  // namespace Vy::Combat
