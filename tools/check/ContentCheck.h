#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/check/Report.h"

/// Looks for the mistakes in the content that would be silent in play.
namespace ContentCheck {

/// A family of rules. To add one, write a file in topics/ and list it in ContentCheck.cpp.
struct Topic {
  std::string_view name;
  void (*check)(Report&);
};

std::span<const Topic> Topics();

/// Loads the tables from the current resource roots and runs the named topics, or all of them. When a table does not
/// load, only that is reported. Throws `std::invalid_argument` for a name that is no topic.
std::vector<Finding> Run(const std::vector<std::string>& only = {});

}  // namespace ContentCheck
