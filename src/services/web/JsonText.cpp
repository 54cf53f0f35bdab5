/*
 * Reads one member of a JSON object as text, so a caller can treat 5 and "5" alike.
 */
#include "services/web/JsonText.h"

#include <nlohmann/json.hpp>

std::optional<std::string> JsonText(const nlohmann::json& object, const std::string& key) {
  const auto member = object.find(key);
  if (member == object.end()) return std::nullopt;
  if (member->is_string()) return member->get<std::string>();
  if (member->is_number()) return member->dump();
  return std::nullopt;
}
