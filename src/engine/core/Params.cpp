/*
 * Entries sit in a vector searched from the front, so iteration follows first insertion and
 * replacing a value keeps its place.
 */
#include "engine/core/Params.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

void Params::Run(std::string_view key) const {
  // A copy, because the callback may replace these parameters.
  if (const Action callback = Get<Action>(key)) callback();
}

Params& Params::Put(Entry entry) {
  const auto existing = std::ranges::find(mEntries, entry.key, &Entry::key);
  if (existing == mEntries.end()) {
    mEntries.push_back(std::move(entry));
  } else {
    *existing = std::move(entry);
  }
  return *this;
}

// The result points into the vector, so a later Put may leave it dangling.
const std::any* Params::Lookup(std::string_view key) const {
  const auto found = std::ranges::find(mEntries, key, &Entry::key);
  return found == mEntries.end() ? nullptr : &found->value;
}

const std::any* Params::Lookup(std::string_view key, const std::type_info& wanted) const {
  const std::any* value = Lookup(key);
  // An absent key passes silently as null; only a type mismatch goes on to be logged.
  if (!value || value->type() == wanted) return value;
  Log::Error("parameter \"{}\" is a {}, not a {}", key, NameOfType(value->type()), NameOfType(wanted));
  return nullptr;
}
