#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

/// A call that a layout wired up: a described action of a component, or "SetActive" of a node.
struct Binding {
  Ref<Object> target;
  std::string action;
  /// Without one, the action receives the event's own value.
  std::optional<std::string> argument;
};

class EventBase {
 public:
  std::vector<Binding> bindings;

 protected:
  void CallBindings(const std::string& value) const;
};

/// Something that happens to a component, such as a click, with at most one value. Layouts bind actions to it
/// (`click="OnClick:Close"`) and code listens to it. A listener that throws is logged and the others still run.
template <class... Value>
class Event : public EventBase {
 public:
  /// `callback` is called for as long as `owner` lives.
  void Listen(Object* owner, std::function<void(Value...)> callback) {
    std::erase_if(mListeners, [](const Listener& listener) { return !listener.owner; });
    mListeners.push_back({owner, std::move(callback)});
  }
  /// Drops what `owner` added with `Listen`.
  void Forget(const Object* owner) {
    std::erase_if(mListeners, [&](const Listener& listener) { return listener.owner.Target() == owner; });
  }
  /// Drops all that was added with `Listen`; the layout's bindings stay.
  void ClearListeners() { mListeners.clear(); }
  size_t ListenerCount() const { return bindings.size() + mListeners.size(); }

  void Invoke(const Value&... value) const {
    if (!bindings.empty()) CallBindings((std::string() + ... + AsText(value)));
    for (const Listener& listener : std::vector(mListeners)) {
      if (listener.owner) Log::Catch("event: ", [&] { listener.callback(value...); });
    }
  }

 private:
  struct Listener {
    Ref<Object> owner;
    std::function<void(Value...)> callback;
  };

  template <class T>
  static std::string AsText(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      return fmt::format("{}", value);
    } else if constexpr (requires { value.y; }) {
      return fmt::format("{} {}", value.x, value.y);
    } else {
      return {};
    }
  }

  std::vector<Listener> mListeners;
};
