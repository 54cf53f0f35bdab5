// Moving, turning sprites over a backdrop: once as scene objects, and once as the least that GL needs for that picture.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Arranger.h"
#include "tools/bench/Allocations.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSpriteSide = 28;
constexpr float kFrameTime = 1.f / 60;
constexpr int kWarmUpFrames = 10;

/// A sprite's flight, in pixels of the window.
struct Flight {
  // A flight moves 120 pixels a second, which is 2 a frame. It may pass an edge by less than one
  // step; the turned velocity then brings it back inside, so the sign does not flip again on the
  // next frame.
  void Step() {
    position += velocity * kFrameTime;
    angle += spin * kFrameTime;
    if (position.x < 0 || position.x > kWidth) velocity.x = -velocity.x;
    if (position.y < 0 || position.y > kHeight) velocity.y = -velocity.y;
  }

  // The initialisers draw from `Random` in the order of the fields, so flights built one after
  // another from the same seed repeat exactly.
  Vec2 position = Vec2{Random::Value(), Random::Value()} * Vec2(kWidth, kHeight);
  Vec2 velocity = UnitVector(Random::Range(0.f, 360.f)) * 120.f;
  float angle = Random::Range(0.f, 360.f);
  float spin = Random::Range(-180.f, 180.f);
};

Bitmap Backdrop() { return Bitmap(kWidth, kHeight, {200, 180, 130, 255}); }

Bitmap Disc() {
  constexpr float kRadius = kSpriteSide / 2.f;
  Bitmap disc(kSpriteSide, kSpriteSide);
  for (int y = 0; y < kSpriteSide; ++y) {
    for (int x = 0; x < kSpriteSide; ++x) {
      // Measured from the middle of each pixel. With a radius of 14, pixel (0, 0) lies about 19.1
      // from the centre and stays unpainted, while (14, 14) lies about 0.7 away and is painted.
      if (glm::length(Vec2(x, y) + 0.5f - kRadius) < kRadius) disc.At(x, y) = {240, 160, 60, 255};
    }
  }
  return disc;
}

/// Times frames to the moment their last pixel is drawn.
template <class Frame>
void Measure(benchmark::State& state, Frame frame) {
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  // Finishes the warm-up's drawing, so that none of it is charged to the first timed frame.
  glFinish();
  // Read after the warm-up, so that buffers which grow in the first frames do not count.
  const size_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    frame();
    glFinish();
  }
  const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
  // Shown per frame: 600 allocations over 300 frames read as 2.
  state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

// Flies in window pixels like the raw quads, and converts to scene units only when it places its
// node.
struct Flyer : Component {
  void OnUpdate() override {
    flight.Step();
    GetNode()->SetLocalPosition(flight.position / kPixelsPerUnit);
    GetNode()->SetAngle(flight.angle);
  }

  Flight flight;
};

void BuildScene(int64_t spriteCount) {
  // Half the window in scene units. At 100 pixels to a unit it would be (2.7, 4.8), and with 4.8
  // as the camera's half height one sprite pixel covers one window pixel.
  const Vec2 middle = Vec2(kWidth, kHeight) / (2 * kPixelsPerUnit);
  Node* stage = Node::Create("Stage");
  stage->SetLocalPosition(middle);
  stage->AddComponent<Camera>()->orthographicSize = middle.y;
  stage->AddComponent<SpriteRenderer>()->picture = Sprites::FromBitmap(Backdrop());

  // One picture serves all sprites, as one texture serves all discs in `RawQuads`.
  const SpritePtr disc = Sprites::FromBitmap(Disc());
  for (int64_t i = 0; i < spriteCount; ++i) {
    Node* node = Node::Create("Sprite");
    node->AddComponent<SpriteRenderer>()->picture = disc;
    node->AddComponent<Flyer>();
  }
}

void SceneSprites(benchmark::State& state) {
  const auto window = Window::OpenOffScreen({kWidth, kHeight});
  Renderer renderer;
  // The library may call this function several times to settle the number of iterations, so each
  // call starts from the same clock and seed.
  Clock::Reset();
  Random::Seed(1);
  BuildScene(state.range(0));
  Measure(state, [&] {
    Clock::BeginFrame(kFrameTime);
    for (const auto phase :
         {World::RunStarts, World::RunFixedSteps, World::RunUpdates, World::RunRoutines, World::RunAnimations,
          World::RunLateUpdates, World::RunDestruction, Arranger::ArrangeAll}) {
      phase();
    }
    renderer.Draw(kWidth, kHeight);
  });
  state.counters["draw_calls"] = renderer.DrawCalls();
  // Clears the scene for the next call, while `window` and its GL context still exist.
  World::Shutdown();
  Singletons::DestroyAll();
}

// `right` and `up` are whole edges, not halves: a middle of (100, 100) with edges (28, 0) and (0,
// 28) puts the first corner at (86, 86).
void AddQuad(Batch& batch, const Texture& texture, Vec2 middle, Vec2 right, Vec2 up) {
  const uint32_t first = batch.Prepare(&texture, false, 0);
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    batch.AddVertex({middle + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), uv, {255, 255, 255, 255}});
  }
  // Two triangles share the diagonal from corner 0 to corner 2. The indices count from `first`,
  // since the batch may already hold other quads.
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) batch.AddIndex(first + corner);
}

void RawQuads(benchmark::State& state) {
  const auto window = Window::OpenOffScreen({kWidth, kHeight});
  const Texture backdrop(Backdrop());
  const Texture disc(Disc());
  Batch batch;
  Random::Seed(1);
  // Built after the seeding, as each element draws its own flight.
  std::vector<Flight> flights(state.range(0));
  Measure(state, [&] {
    batch.Begin({0, 0, kWidth, kHeight}, Color::Black());
    // Added first, so that the discs lie over it.
    AddQuad(batch, backdrop, Vec2(kWidth, kHeight) / 2.f, {kWidth, 0}, {0, kHeight});
    for (Flight& flight : flights) {
      flight.Step();
      const Vec2 right = UnitVector(flight.angle) * static_cast<float>(kSpriteSide);
      // `up` is `right` turned by 90 degrees, so (28, 0) gives (0, 28) and the disc stays square
      // at any angle.
      AddQuad(batch, disc, flight.position, right, {-right.y, right.x});
    }
    batch.Flush();
  });
}

BENCHMARK(SceneSprites)->Name("sprites")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RawQuads)->Name("raw_quads")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
