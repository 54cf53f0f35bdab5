// The real battle scene with a crowd of enemies that walk and strike, and a thousand bullets that fly and hit.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/scene/BattleScene.h"
#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "tests/stage/BattleSandbox.h"
#include "tools/bench/Allocations.h"
#include "tools/drive/Driver.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kBulletCount = 1000;
/// Until the pools have grown, and bullets, effects and damage numbers come and go at an even rate.
constexpr int kWarmUpFrames = 300;
constexpr const char* kEnemyIds[] = {"gou1", "shu1", "gui1", "fu1"};

/// Nobody dies in it, and the bullets that end are replaced: half are the hero's and half an enemy's.
class Melee : BattleSandbox {
 public:
  /// Without `isFading`, nothing fades over the hero, to tell that work's share of the step.
  explicit Melee(int64_t enemyCount, bool isFading = true) {
    mDriver.Run("until button enterGame");
    EnterBattle(mDriver);
    MakeHeroPlain();
    Battle().mScene->Reveal().SetEnabled(isFading);
    for (int64_t i = 0; i < enemyCount; ++i) {
      mEnemies.push_back(SpawnEnemy(Anywhere(), kEnemyIds[i % std::size(kEnemyIds)]));
    }
    // `StepBattle` steps the scene, so that this can be timed apart from the engine's work.
    Battle().mScene->SetEnabled(false);
    for (int i = 0; i < kWarmUpFrames; ++i) {
      StepBattle();
      StepEngine();
    }
  }

  /// The models, the views and the HUD.
  void StepBattle() {
    for (int i = 0; i < kBulletCount; ++i) {
      if (!mBullets[i] || !mBullets[i]->mIsActive) mBullets[i] = Shoot(i % 2 == 0 ? Hero() : *mEnemies.front());
    }
    // Left alone, the crowd would end as one knot around the hero.
    BattleUnitObjectData& enemy = *mEnemies[mFrame++ % mEnemies.size()];
    enemy.SetPosWithOutZ(Anywhere());
    Set(enemy, AttributeType::Hp, kHp);
    Set(Hero(), AttributeType::Hp, kHp);
    Battle().mScene->OnUpdate();
  }

  /// Animators, particles, tweens and layout.
  void StepEngine() { mDriver.Step(); }

  static int ObjectCount() { return Count(Battle().mBattleObjectList); }

 private:
  static Vec2 Anywhere() {
    const Rect& field = Battle().mScene->Bounds();
    return field.min + field.Size() * Vec2{Random::Value(), Random::Value()};
  }

  static BattleBulletPtr Shoot(BattleUnitObjectData& caster) {
    const float direction = Random::Range(0.f, 360.f);
    // A contact that used a bullet up would have most of them replaced within a few frames.
    const CommonBulletConfig recipe{
        .mDurationTime = Random::Range(2.f, 4.f), .mStartSpeed = 2, .mBulletCanAttackEnemyNum = 3};
    const BattleBulletPtr bullet = FireBullet(caster, recipe, Anywhere(), direction);
    bullet->mBattleHurtData->mDamage = 1;
    return bullet;
  }

  Driver mDriver;
  std::vector<BattleUnitPtr> mEnemies;
  std::array<BattleBulletPtr, kBulletCount> mBullets;
  size_t mFrame = 0;
};

template <class Work>
double SecondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BattleStep(benchmark::State& state) {
  Melee melee(state.range(0), state.range(1) != 0);
  double engineSeconds = 0;
  const size_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    state.SetIterationTime(SecondsFor([&] { melee.StepBattle(); }));
    engineSeconds += SecondsFor([&] { melee.StepEngine(); });
  }
  state.counters["allocations"] = {1. * (AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations};
  state.counters["engine_ms"] = {engineSeconds * 1000, benchmark::Counter::kAvgIterations};
  state.counters["objects"] = Melee::ObjectCount();
}

void BattleFrame(benchmark::State& state) {
  Melee melee(state.range(0));
  const auto window = Window::OpenOffScreen({kWidth, kHeight});
  Renderer renderer;
  const auto frame = [&] {
    melee.StepBattle();
    melee.StepEngine();
    renderer.Draw(kWidth, kHeight);
    glFinish();
  };
  for (int i = 0; i < Engine::kFramesPerSecond; ++i) frame();
  for (auto _ : state) frame();
  state.counters["draw_calls"] = renderer.DrawCalls();
}

BENCHMARK(BattleStep)
    ->Name("battle_step")
    ->ArgNames({"enemies", "fading"})
    ->Args({300, 1})
    ->Args({300, 0})
    ->Args({1200, 1})
    ->Args({1200, 0})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BattleFrame)->Name("battle_frame")->Arg(300)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
