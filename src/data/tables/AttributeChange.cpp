/*
 * Turns two list cells into typed attribute changes by matching their entries by position.
 */
#include "data/tables/AttributeChange.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "util/Utils.h"

std::vector<AttributeChange> ParseAttributeChanges(std::string_view codes, std::string_view values) {
  std::vector<AttributeChange> changes;
  if (codes.empty() || codes == "0") return changes;
  const std::vector<int> types = Utils::ParseList<int>(codes);
  const std::vector<float> amounts = Utils::ParseList<float>(values);
  if (amounts.size() < types.size()) Log::Error("the attributes \"{}\" have too few values: \"{}\"", codes, values);
  // The shorter list sets the end: three codes with two values give two changes, and surplus
  // values are ignored without a log entry.
  for (size_t i = 0; i < std::min(types.size(), amounts.size()); ++i) {
    changes.push_back({static_cast<AttributeType>(types[i]), amounts[i]});
  }
  return changes;
}
