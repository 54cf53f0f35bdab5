/*
 * Reads game constants out of the config table as text, numbers or lists. The getters all go
 * through GetDataById, so a missing key looks the same to them as an empty cell. NumberOf and
 * NumbersOf convert the text and leave the logging to ParseValue.
 */
#include "data/StaticConfig.h"

#include "engine/core/Log.h"
#include "util/Utils.h"

namespace {

template <class Number>
std::optional<Number> ParseValue(const std::string& id, std::string_view text) {
  const std::optional<Number> number = Utils::TryParse<Number>(text);
  if (!number) Log::Error("CSV/Config.csv: {}: \"{}\" is not a valid number", id, text);
  return number;
}

// An empty text gives 0 before any parsing, so a missing key logs nothing; only a filled cell that
// fails to parse does.
template <class Number>
Number NumberOf(const std::string& id) {
  const std::string text = StaticConfig::GetDataById(id);
  return text.empty() ? 0 : ParseValue<Number>(id, text).value_or(0);
}

template <class Number>
std::vector<Number> NumbersOf(const std::string& id) {
  // The pieces are read as views, so the text is kept in a local that outlives the loop.
  const std::string text = StaticConfig::GetDataById(id);
  std::vector<Number> numbers;
  for (const std::string_view piece : Utils::Split(text)) {
    const std::optional<Number> number = ParseValue<Number>(id, piece);
    // One bad piece drops the whole list. Skipping just that piece would move the later values to
    // wrong positions for callers that pair lists by index.
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

std::string StaticConfig::GetDataById(const std::string& id) {
  const Row* row = Find(id);
  return row ? row->Value : std::string();
}

int StaticConfig::GetIntDataById(const std::string& id) { return NumberOf<int>(id); }

int64_t StaticConfig::GetLongDataById(const std::string& id) { return NumberOf<int64_t>(id); }

float StaticConfig::GetFloatDataById(const std::string& id) { return NumberOf<float>(id); }

std::vector<int> StaticConfig::GetIntArrayDataById(const std::string& id) { return NumbersOf<int>(id); }

std::vector<int64_t> StaticConfig::GetLongArrayDataById(const std::string& id) { return NumbersOf<int64_t>(id); }

std::vector<float> StaticConfig::GetFloatArrayDataById(const std::string& id) { return NumbersOf<float>(id); }

std::vector<std::string> StaticConfig::GetStringArrayDataById(const std::string& id) {
  return Utils::ParseList<std::string>(GetDataById(id));
}
