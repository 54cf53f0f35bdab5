#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

/// The text form of a member of a reply: a text without its quotes, a number as its digits. None when the member is
/// missing or of any other type.
inline std::optional<std::string> JsonText(const nlohmann::json& object, const std::string& key) {
  const auto member = object.find(key);
  if (member == object.end()) return std::nullopt;
  if (member->is_string()) return member->get<std::string>();
  if (member->is_number()) return member->dump();
  return std::nullopt;
}
