#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Pointer.h"

/// What the guide attaches to a target to hear its tap, beside the target's own handlers.
class EventTriggerListener : public Component, public PointerClickHandler {
 public:
  /// Switches the node on and returns its live listener, or a new one.
  static EventTriggerListener* GetListener(Node& go);

  void OnPointerClick(const PointerEvent& event) override;

  Event<> onClick;
  /// The tap also goes to the next node under the pointer.
  bool enablePass = false;
};
