// Encoding and decoding a late-game state: 300 pieces, 200 rivals and the snapshot of a battle.

#include <benchmark/benchmark.h>

#include "data/tables/ItemTables.h"
#include "model/save/SerializeHelper.h"
#include "model/state/AttributeComponent.h"
#include "model/state/UserModel.h"
#include "tools/drive/Driver.h"

namespace {

constexpr size_t kPieces = 300;
constexpr int kQuality = 5;
constexpr int kLevel = 40;

// The caller owns the driver, so that the game it started is still there while the returned
// reference is in use.
const UserModel& LateGameState(Driver& driver) {
  driver.Run("until button enterGame\nreach 10");
  UserModel& user = *UserModel::Instance;
  // The loop below fills up to `kPieces`, counting those that the script already gave, and takes
  // each new piece from this one row.
  const std::string& piece = StaticEquip::GetAllDatas().front().Id;
  while (user.mEquipmentInfos.size() < kPieces) user.CastingEquipment(user.AddEquipment(piece, kQuality, kLevel));
  // Puts in a new battle snapshot with initialised attributes, so that this part of the state is
  // encoded too.
  auto& hero = user.mBattleData.mBattlePlayerSaveData = std::make_shared<BattlePlayerSaveData>();
  hero->mAttributeComponent = std::make_shared<AttributeComponent>();
  hero->mAttributeComponent->Init();
  return user;
}

void Save(benchmark::State& state) {
  Driver driver;
  const UserModel& user = LateGameState(driver);
  for (auto _ : state) state.counters["bytes"] = SerializeHelper::BinarySerilizeToString(user).size();
}

void Load(benchmark::State& state) {
  Driver driver;
  // Encoded once outside the loop, so that only decoding is timed.
  const std::string text = SerializeHelper::BinarySerilizeToString(LateGameState(driver));
  // The decoded state is a temporary, so the time includes destroying it.
  for (auto _ : state) benchmark::DoNotOptimize(SerializeHelper::BinaryDeSerilalizeByString<UserModel>(text));
}

BENCHMARK(Save)->Name("save")->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Name("load")->Unit(benchmark::kMillisecond);

}  // namespace
