// Telling the shape of a drawn line, as the end of every drawing does.

#include <benchmark/benchmark.h>

#include "battle/objects/PointCloud.h"
#include "engine/scene/Resources.h"
#include "tools/drive/Driver.h"

namespace {

/// A wobbling loop with as many points as a slow hand gives one the size of the screen, gone round so many degrees.
std::vector<Vec2> ShakyLoop(int pointCount, float degrees) {
  std::vector<Vec2> stroke;
  for (int i = 0; i < pointCount; ++i) {
    const float angle = degrees * i / pointCount;
    stroke.push_back(UnitVector(angle) * Vec2(4, 3) * (1 + 0.04f * std::sin(angle * 0.3f)));
  }
  return stroke;
}

void ClassifyShape(benchmark::State& state) {
  Driver driver;
  driver.options.scene.clear();
  driver.Start();
  std::vector<Gesture> templates;
  for (const std::string& file : Resources::ListFiles("GestureSet/", ".xml")) {
    if (auto gesture = Gesture::FromXml(Resources::ReadFile(file).value_or(""))) templates.push_back(*gesture);
  }
  const std::vector<Vec2> stroke = ShakyLoop(state.range(0), state.range(1));
  // Led from where it ends, as a loop that the player closed at the hero's feet.
  const std::optional<Vec2> feet = state.range(2) ? std::optional(stroke.back()) : std::nullopt;
  for (auto _ : state) {
    const std::optional<Gesture> candidate = Gesture::FromStroke("", stroke, feet);
    benchmark::DoNotOptimize(ClassifyGesture(*candidate, templates));
  }
}

// Once round, short of the start, and twice round: as a quick hand draws a small loop, as a slow one draws the longest
// line in play, and the most points that a line can hold; and closed at the feet, too far short of its start to be
// closed there.
BENCHMARK(ClassifyShape)
    ->Name("shape")
    ->Args({100, 340, 0})
    ->Args({480, 340, 0})
    ->Args({600, 720, 0})
    ->Args({5000, 340, 0})
    ->Args({5000, 720, 0})
    ->Args({5000, 285, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
