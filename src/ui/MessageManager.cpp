#include "ui/MessageManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

IMessageHandler::~IMessageHandler() {
  if (MessageManager::Instance.Exists()) MessageManager::Instance->RemoveListenerAll(this);
}

void MessageManager::AddListener(const std::string& route, IMessageHandler* handler) {
  auto& handlers = handlerLists[route];
  if (!std::ranges::count(handlers, handler, &Registration::handler)) handlers.push_back({handler, ++mLastSerial});
}

void MessageManager::RemoveListener(const std::string& route, IMessageHandler* handler) {
  const auto list = handlerLists.find(route);
  if (list == handlerLists.end()) return;
  std::erase_if(list->second, [&](const Registration& entry) { return entry.handler == handler; });
}

void MessageManager::RemoveListenerAll(IMessageHandler* handler) {
  for (const auto& [route, handlers] : handlerLists) RemoveListener(route, handler);
}

void MessageManager::EmitMessage(const std::string& route, const std::any& msg) {
  const auto list = handlerLists.find(route);
  if (list == handlerLists.end()) return;
  // Handlers may join and leave the route while it is being walked.
  for (const Registration& entry : std::vector(list->second)) {
    if (!std::ranges::count(list->second, entry)) continue;
    Log::Catch(route + ": ", [&] { entry.handler->MessageCallbackHandler(route, msg); });
  }
}

void LogWrongPayload(const std::any& msg, const std::type_info& wanted) {
  Log::Error("a message carries a {}, not a {}", NameOfType(msg.type()), NameOfType(wanted));
}
