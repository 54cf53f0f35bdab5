// The battle's list of waves, and the enemies that they ask for.

#include <nlohmann/json.hpp>

#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleWaveData.h"
#include "battle/objects/BattleUnitObjectData.h"
#include "battle/scene/BattleScene.h"
#include "data/rules/ContentRules.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "util/Utils.h"

namespace {

constexpr int kFirstTowerStage = 1001;
constexpr int kLastTowerStage = 1023;
// The tower's starting index is computed from this number, so it must match the waves that each
// stage really adds to the list.
constexpr int kWavesPerStage = 10;

/// Null, and logged, when its row or its script is missing.
std::shared_ptr<BattleWaveData> LoadWave(const std::string& id) {
  const Static_ChapterWave_t* row = StaticChapterWave::GetChapterWave(id);
  // A missing row gives a JSON null, which fails the is_object test just as a missing script does,
  // so one branch handles both.
  const nlohmann::json script = row ? GameFunction::GetJsonObject(row->WaveMod) : nullptr;
  if (script.is_object()) return std::make_shared<BattleWaveData>(script, row->Enemys);
  Log::Error("Wave {} has no row or no script and is left out", id);
  return nullptr;
}

}  // namespace

// Rebuilds the list from nothing, and counts it only after the last append. In a mode other than
// these two the list stays empty and mMaxWave is 0.
void BattleManager::InitBattleProcessData() {
  mBattleWaveDataList.clear();
  mCurWave = 0;
  if (CurBattleMode == ChapterLevelType::Level) AppendWaves(mCurSelectChapter);
  if (CurBattleMode == ChapterLevelType::ClimbTower) {
    for (int stage = kFirstTowerStage; stage <= kLastTowerStage; ++stage) AppendWaves(stage);
    // The list holds the whole tower, so the start is an offset into it: stage 1003 gives (1003 -
    // 1001) * 10 = 20, the index from 0 of the third stage's first wave.
    mCurWave = (mCurSelectChapter - kFirstTowerStage) * kWavesPerStage;
    mIsContinueBattleWave = true;
  }
  mMaxWave = Count(mBattleWaveDataList);
}

void BattleManager::AppendWaves(int chapterId) {
  const Static_Chapter_t* chapter = StaticChapter::GetChapter(chapterId);
  if (!chapter) return;
  int number = 0;
  for (const std::string& id : Utils::ParseList<std::string>(chapter->Waves)) {
    std::shared_ptr<BattleWaveData> wave = LoadWave(id);
    if (!wave) continue;
    wave->mChapterId = chapterId;
    // The number rises only for waves that loaded, so it has no gaps: if the second of three ids
    // is left out, the third becomes wave 2.
    wave->mSecondWaveId = ++number;
    mBattleWaveDataList.push_back(std::move(wave));
  }
}

BattleWaveData* BattleManager::GetWaveDataById(int id) const {
  // Ids count from 1 and the list from 0, so id 1 is the first element; 0 or an id past the end
  // gives null.
  return id >= 1 && id <= Count(mBattleWaveDataList) ? mBattleWaveDataList[id - 1].get() : nullptr;
}

int BattleManager::WaveInChapter() const {
  const BattleWaveData* wave = GetCurWaveData();
  return wave ? wave->mSecondWaveId : 0;
}

BattleViewPtr BattleManager::CreateEnemyUnitByConfig(const EnemySpawn& config) {
  // The row is looked up before the model is built, so an unknown id leaves nothing behind in the
  // registry.
  if (StaticEnemy::GetEnemy(config.EnemyId)) return mScene->AddEnemyUnitByData(CreateEnemyDataByConfig(config));
  Log::Error("There is no enemy {}", config.EnemyId);
  return nullptr;
}

BattleUnitPtr BattleManager::CreateEnemyDataByConfig(const EnemySpawn& config) {
  auto enemy = std::make_shared<BattleUnitObjectData>();
  enemy->mUnitId = config.EnemyId;
  enemy->mChapterValueScale = 0;
  // The difficulty is that of the battle's current wave at the moment of spawning. An older wave
  // that is still running therefore sends out enemies of the current strength.
  enemy->mChapterAttackValueScale = GetCurDifficultyAttackCoefficient();
  enemy->mChapterHpValueScale = GetCurDifficultyHpCoefficient();
  enemy->mChapterSpeedValueScale = GetCurDifficultySpeedCoefficient();
  enemy->Init();
  enemy->mCampType = BattleObjectCampType::ENEMY;
  enemy->DealAllBattlefielsEffect();
  // A script may place an enemy outside the field, so the position is clamped before the enemy is
  // registered.
  enemy->SetPos({mScene->ClampToBattlefield(config.Position), 0});
  AddBattleObjectData(enemy);
  return enemy;
}

// In the tower the initial value is that of the wave's own stage, but the factors stay those of the starting stage.
float BattleManager::Difficulty(float Static_Chapter_t::*initial, std::string Static_Chapter_t::*perWave) const {
  const BattleWaveData* wave = GetCurWaveData();
  if (!wave) return Chapter().*initial;

  const auto factors = Utils::ParseList<float>(Chapter().*perWave);
  if (Count(factors) < wave->mSecondWaveId) Log::Error("Chapter {} has too few difficulty factors", mCurSelectChapter);
  // The row exists, because AppendWaves gives a wave its chapter id only after finding that
  // chapter.
  float difficulty = StaticChapter::GetChapter(wave->mChapterId)->*initial;
  // The factors accumulate: with an initial value of 2 and factors 1.1, 1.2 and 1.5, the second
  // wave gets 2 * 1.1 * 1.2 = 2.64. When the list is too short, the factors that exist are
  // applied.
  for (int i = 0; i < std::min(wave->mSecondWaveId, Count(factors)); ++i) difficulty *= factors[i];
  return difficulty;
}

float BattleManager::GetCurDifficultyAttackCoefficient() const {
  return Difficulty(&Static_Chapter_t::EnemyInitialAtkPower, &Static_Chapter_t::EnemyWavesAtkPower);
}

float BattleManager::GetCurDifficultyHpCoefficient() const {
  return Difficulty(&Static_Chapter_t::EnemyInitialHPkPower, &Static_Chapter_t::EnemyWavesHPkPower);
}

float BattleManager::GetCurDifficultySpeedCoefficient() const {
  return Difficulty(&Static_Chapter_t::EnemyInitialSpeedPower, &Static_Chapter_t::EnemyWavesSpeedPower);
}

float BattleManager::GetCurDifficultyCreateSpeedCoefficient() const {
  return Difficulty(&Static_Chapter_t::EnemyInitialCreateSpeedPower, &Static_Chapter_t::EnemyWavesCreateSpeedPower);
}
