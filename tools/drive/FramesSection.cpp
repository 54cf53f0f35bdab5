// The `frames` section of `dump`.

#include <nlohmann/json.hpp>

#include "engine/core/FrameCost.h"
#include "tools/drive/Script.h"

namespace {

/// Rounds to a tenth of a millisecond.
double Tenths(double milliseconds) { return std::round(milliseconds * 10) / 10; }

/// The frames drawn since the last dump of them; only a run with `--window --debug` measures them.
const DumpSection kFramesSection("frames", [] {
  const FrameCost::Totals totals = FrameCost::TakeTotals();
  return nlohmann::ordered_json{{"count", totals.frames},
                                {"meanMs", Tenths(totals.Mean())},
                                {"longestMs", Tenths(totals.longest)},
                                {"slow", totals.slow},
                                {"sceneLoads", totals.sceneLoads}};
});

}  // namespace
