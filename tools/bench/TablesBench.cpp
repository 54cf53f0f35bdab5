// Reading and parsing all tables, as start-up does.

#include <benchmark/benchmark.h>

#include "data/StaticDataInterface.h"
#include "tools/drive/Driver.h"

namespace {

void LoadTables(benchmark::State& state) {
  Driver driver;
  driver.options.scene.clear();
  driver.Start();
  for (auto _ : state) {
    // Each turn loads everything again. `SkipWithError` does not leave the loop by itself, hence
    // the `break`.
    if (const auto error = StaticDataInterface::Init()) {
      state.SkipWithError(error->c_str());
      break;
    }
  }
}

BENCHMARK(LoadTables)->Name("tables")->Unit(benchmark::kMillisecond);

}  // namespace
