#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "util/RandomHelper.h"
#include "util/Utils.h"

/// Reading the ';' lists of table cells.
namespace ListCells {

/// One entry of a list. A list that is too short is a content fault: it is logged and gives none.
template <class T>
std::optional<T> At(const std::vector<T>& list, int index) {
  if (index >= 0 && index < Count(list)) return list[index];
  Log::Error("the table list \"{}\" has no entry {}", fmt::format("{}", fmt::join(list, ";")), index + 1);
  return std::nullopt;
}

template <class T>
std::optional<T> At(std::string_view cell, int index) {
  return At(Utils::ParseList<T>(cell), index);
}

/// An index drawn by a cell of weights.
inline int DrawIndex(std::string_view weights) {
  return RandomHelper::RandomWeightsIndex(Utils::ParseList<int>(weights));
}

}  // namespace ListCells
