#pragma once

#include <string>
#include <vector>

#include "tools/bake/Files.h"

namespace bake {

struct BakeOptions {
  fs::path source;
  fs::path output;
  /// The sources that `source` is an addition to. Its sheets may use their shapes, and no resource lists are written,
  /// since they would hide those of the base.
  fs::path base;
};

/// Brings the output folder up to date. Returns a message for each source that failed; the others are still baked.
std::vector<std::string> BakeAssets(const BakeOptions& options);

}  // namespace bake
