#include "ui/MessageManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

IMessageHandler::~IMessageHandler() {
  if (MessageManager::Instance.Exists()) MessageManager::Instance->RemoveListenerAll(this);
}

void MessageManager::AddListener(const std::string& route, IMessageHandler* handler) {
  auto& handlers = handlerLists[route];
  if (!std::ranges::count(handlers, handler)) handlers.push_back(handler);
}

void MessageManager::RemoveListener(const std::string& route, IMessageHandler* handler) {
  if (const auto list = handlerLists.find(route); list != handlerLists.end()) std::erase(list->second, handler);
}

void MessageManager::RemoveListenerAll(IMessageHandler* handler) {
  for (auto& [route, handlers] : handlerLists) std::erase(handlers, handler);
}

void MessageManager::EmitMessage(const std::string& route, const std::any& msg) {
  const auto list = handlerLists.find(route);
  if (list == handlerLists.end()) return;
  // Handlers may join and leave the route while it is being walked.
  for (IMessageHandler* handler : std::vector(list->second)) {
    if (!std::ranges::count(list->second, handler)) continue;
    Log::Catch(route + ": ", [&] { handler->MessageCallbackHandler(route, msg); });
  }
}

void LogWrongPayload(const std::any& msg, const std::type_info& wanted) {
  Log::Error("a message carries a {}, not a {}", NameOfType(msg.type()), NameOfType(wanted));
}
