/*
 * Keeps a list of listeners for each event name and calls them newest first.
 */
#include "combat/units/EventComponent.h"

#include <algorithm>

namespace Vy::Combat {

void EventComponent::AddListener(const std::string& name, IEventHandler* listener) {
  if (!IsListening(name, listener)) mListen[name].push_back(listener);
}

void EventComponent::RemoveAllListener(IEventHandler* listener) {
  for (auto& [name, listeners] : mListen) std::erase(listeners, listener);
}

void EventComponent::TriggerEvent(const std::string& name, const TriggerDataBase& data) {
  // Handlers may change the list, so the loop walks a copy and checks each entry again. With A, B,
  // C listed, C runs first; if it removes A, only B follows.
  const std::vector<IEventHandler*> listeners = mListen[name];
  for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
    if (IsListening(name, *listener)) (*listener)->EventHandler(name, data);
  }
}

bool EventComponent::IsListening(const std::string& name, IEventHandler* listener) {
  return std::ranges::count(mListen[name], listener) > 0;
}

}  // namespace Vy::Combat
