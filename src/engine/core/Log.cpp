/*
 * Sends each line to standard error, if the console is on, and then to the listeners in the order
 * in which they were added.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace Log {
namespace {

bool consoleEnabled = false;
int lastListenerId = 0;
std::map<int, Listener> listeners;

const char* Label(Level level) {
  switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Write(Level level, std::string_view line) {
  if (consoleEnabled) fmt::print(stderr, "{}{}\n", Label(level), line);
  // Goes through a copy, so a listener may add or remove listeners. One removed meanwhile still
  // hears this line.
  for (const auto& [id, listener] : std::map(listeners)) listener(level, line);
}

void SetEnabled(bool enabled) { consoleEnabled = enabled; }
bool IsEnabled() { return consoleEnabled; }

int AddListener(Listener listener) {
  listeners[++lastListenerId] = std::move(listener);
  return lastListenerId;
}

void RemoveListener(int id) { listeners.erase(id); }

}  // namespace Log
