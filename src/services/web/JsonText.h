#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

/// The text form of a member of a reply: a text without its quotes, a number as its digits. None when the member is
/// missing or of any other type.
std::optional<std::string> JsonText(const nlohmann::json& object, const std::string& key);
