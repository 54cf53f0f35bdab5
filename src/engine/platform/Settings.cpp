/*
 * Holds all settings as texts in one map and converts them to numbers only on reading. Load passes
 * the file's entries through Set, so the last writer of a key wins: overrides must be set after
 * loading.
 */
#include "engine/platform/Settings.h"

#include <fmt/core.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Singleton.h"
#include "engine/platform/DataFile.h"

namespace Settings {
namespace {

Singleton<std::map<std::string, std::string>> values;

}  // namespace

std::string Get(const std::string& key, const std::string& fallback) {
  const auto found = values->find(key);
  return found == values->end() ? fallback : found->second;
}

int GetInt(const std::string& key, int fallback) {
  const std::string text = Get(key);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must use up the whole text: "12" gives 12, while "12px", "1.5" and a missing key's
  // empty text give the fallback.
  return error == std::errc() && end == text.data() + text.size() ? number : fallback;
}

void Set(const std::string& key, std::string value) { (*values)[key] = std::move(value); }

void Load(const std::filesystem::path& file) {
  RequireFileOrNothing(file);
  if (!std::filesystem::exists(file)) return;
  std::ifstream stream(file);
  const auto unreadable = [&file] { return std::runtime_error(fmt::format("{}: {}", file.string(), std::strerror(errno))); };
  if (!stream) throw unreadable();
  nlohmann::json json;
  try {
    // With exceptions off, malformed text yields a discarded value, which the object check below
    // turns away.
    json = nlohmann::json::parse(stream, nullptr, false);
  } catch (const std::ios_base::failure&) {
    // The file buffer throws when the system fails a read.
    throw unreadable();
  }
  if (!json.is_object()) throw std::runtime_error(file.string() + " does not hold a JSON object");
  for (const auto& [key, value] : json.items()) {
    if (value.is_structured() || value.is_null()) {
      throw std::runtime_error(fmt::format("{}: \"{}\" must be a text, a number or a flag", file.string(), key));
    }
    // Texts are stored without their quotes; the number 3 becomes "3" and a flag "true" or
    // "false".
    Set(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
}

}  // namespace Settings
