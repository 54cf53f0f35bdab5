// A crowd of running enemies: the time to advance their animators and to pose them, without the drawing.

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Skeleton.h"
#include "engine/scene/Resources.h"
#include "tools/drive/Driver.h"

namespace {

void RunningSkeletons(benchmark::State& state) {
  Driver driver;
  driver.options.scene = "";
  driver.Start();
  std::vector<Skeleton*> crowd;
  for (int64_t i = 0; i < state.range(0); ++i) {
    const Node* unit = Instantiate(Resources::LoadTemplate("Battle/Unit/EnemyDog"));
    crowd.push_back(unit->GetComponentInChildren<Skeleton>());
    crowd.back()->GetComponent<Animator>()->SetBool("Moving", true);
  }
  driver.Step(2);
  for (auto _ : state) {
    World::RunAnimations();
    for (Skeleton* skeleton : crowd) benchmark::DoNotOptimize(skeleton->BonePosition("head"));
  }
}

BENCHMARK(RunningSkeletons)->Name("skeletons")->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
