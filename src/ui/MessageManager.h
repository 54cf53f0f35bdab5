#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

/// A listener on the bus. One that is destroyed leaves all its routes by itself.
class IMessageHandler {
 public:
  IMessageHandler() = default;
  IMessageHandler(const IMessageHandler&) = delete;
  IMessageHandler& operator=(const IMessageHandler&) = delete;
  virtual ~IMessageHandler();

  /// `msg` is empty on most routes; read it with `MessagePayload`.
  virtual void MessageCallbackHandler(const std::string& route, const std::any& msg) = 0;
};

/// The in-process bus: whoever changes something shared announces it on a route, and the listeners refresh themselves.
class MessageManager {
 public:
  static inline Singleton<MessageManager> Instance;

  /// A handler that is already on the route keeps its place.
  void AddListener(const std::string& route, IMessageHandler* handler);
  void RemoveListener(const std::string& route, IMessageHandler* handler);
  void RemoveListenerAll(IMessageHandler* handler);
  /// Calls the route's handlers in the order of registration, before returning. One that throws is logged and skipped.
  /// A text payload is a `std::string`, a dictionary a `Params`.
  void EmitMessage(const std::string& route, const std::any& msg = {});

 private:
  struct Registration {
    bool operator==(const Registration&) const = default;

    IMessageHandler* handler;
    /// Tells it from a later one whose handler happens to have the same address.
    int64_t serial;
  };

  std::map<std::string, std::vector<Registration>> handlerLists;
  int64_t mLastSerial = 0;
};

void LogWrongPayload(const std::any& msg, const std::type_info& wanted);

/// The payload as a `T`; null, with an error in the log, when it is missing or something else.
template <class T>
const T* MessagePayload(const std::any& msg) {
  const T* payload = std::any_cast<T>(&msg);
  if (!payload) LogWrongPayload(msg, typeid(T));
  return payload;
}

/// The routes of the application's own events; the game's routes are in `Constant`.
namespace CommonEventType {

inline constexpr const char* COMMON_EVENT_TYPE_GAME_SHOW = "COMMON_EVENT_TYPE_GAME_SHOW";
inline constexpr const char* COMMON_EVENT_TYPE_GAME_HIDE = "COMMON_EVENT_TYPE_GAME_HIDE";
inline constexpr const char* COMMON_EVENT_TYPE_GAME_QUIT = "COMMON_EVENT_TYPE_GAME_QUIT";
inline constexpr const char* COMMON_EVENT_REFLASH_DATA = "COMMON_EVENT_REFLASH_DATA";
inline constexpr const char* COMMON_DIALOG_CHANGED = "COMMON_DIALOG_CHANGED";

}  // namespace CommonEventType
