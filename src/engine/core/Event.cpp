/*
 * Runs the calls that a layout bound to an event: a described action on a component, or switching
 * a node on or off, whatever the action's name.
 */
#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Parse.h"

void EventBase::CallBindings(const std::string& value) const {
  // Works on a copy, since an action may change the bindings.
  for (const Binding& binding : std::vector(bindings)) {
    const std::string argument = binding.argument.value_or(value);
    Log::Catch(binding.action + ": ", [&] {
      if (auto* component = dynamic_cast<Component*>(binding.target.Get())) {
        component->Call(binding.action, argument);
      } else if (auto* node = dynamic_cast<Node*>(binding.target.Get())) {
        node->SetActive(Parse::Bool(argument));
      }
    });
  }
}
