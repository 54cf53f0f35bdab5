/*
 * Turns a wave's JSON script into timed entries and plays them to put enemies on the field. A wave
 * parses its enemy list once and hands it to each entry, which resolves its candidates to ids and
 * weights while it is built. After the start, each step advances the wave's clock and passes it
 * on, and an entry waits for its own start time before it spawns through the battle manager. Boss
 * waves skip this clock and spawn on request. An entry marks itself finished, and the wave is
 * finished when its entries all are.
 */
#include "battle/flow/BattleWaveData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "engine/core/Log.h"
#include "util/Utils.h"

namespace {

using Json = nlohmann::json;

constexpr float kSecondsPerMinute = 60;
// Bounds the search for a free spot, which could otherwise run forever when scene objects cover
// the whole square.
constexpr int kPlacingAttempts = 20;

/// Scripts may write a number as a text; a missing one is 0.
float NumberAt(const Json& object, const char* key) {
  // On a value that is not an object, find yields end(), so a malformed entry reads as 0 instead
  // of throwing.
  const auto value = object.find(key);
  if (value == object.end()) return 0;
  if (value->is_string()) return Utils::FloatParseByString(value->get<std::string>());
  return value->is_number() ? value->get<float>() : 0;
}

std::string TextAt(const Json& object, const char* key) {
  const auto value = object.find(key);
  return value != object.end() && value->is_string() ? value->get<std::string>() : "";
}

// Returns a copy, which a range-based for keeps alive for the whole loop; a missing list gives an
// empty one and no iterations.
Json ListAt(const Json& object, const char* key) {
  const auto value = object.find(key);
  return value != object.end() && value->is_array() ? *value : Json::array();
}

}  // namespace

BattleWaveExecuteData::BattleWaveExecuteData(const Json& script, const std::vector<std::string>& enemies)
    : mExecuteStartTime(NumberAt(script, "ExecuteStartTime")) {
  const std::string type = TextAt(script, "ExecuteType");
  if (type == "RandomEnemy") {
    mExecuteType = Type::RandomEnemy;
    ReadStream(script);
  } else if (type == "AppointEnemy") {
    mExecuteType = Type::AppointEnemy;
    mEnemyCreatePos = {NumberAt(script, "EnemyCreatePosX"), NumberAt(script, "EnemyCreatePosY")};
  } else {
    return;
  }
  ReadCandidates(script, enemies);
}

void BattleWaveExecuteData::ReadCandidates(const Json& script, const std::vector<std::string>& enemies) {
  for (const Json& candidate : ListAt(script, "EnemyList")) {
    // With three enemies listed, number 3 takes enemies[2], while 0 and 4 are logged and skipped.
    // A missing number reads as 0 and is refused too.
    const int number = ToInt(NumberAt(candidate, "EnemyId"));
    if (number < 1 || number > Count(enemies)) {
      Log::Error("A wave script asks for enemy {} of a wave that lists {}", number, enemies.size());
      continue;
    }
    // Ids and weights are pushed together, because the draw in Spawn pairs them by index.
    mEnemyIdList.push_back(enemies[number - 1]);
    mEnemyIdWeightList.push_back(ToInt(NumberAt(candidate, "Weight")));
  }
}

void BattleWaveExecuteData::ReadStream(const Json& script) {
  mExecuteDurationTime = NumberAt(script, "ExecuteDurationTime");
  mEnemyCreatePosStandard = TextAt(script, "EnemyCreatePosStandard");
  mEnemyCreatePosType = TextAt(script, "EnemyCreatePosType");
  mEnemyCreatePosRange = NumberAt(script, "EnemyCreatePosRange");

  const float perMinute = NumberAt(script, "EnemyCreateSpeed");
  const float factor = BattleManager::Instance->GetCurDifficultyCreateSpeedCoefficient();
  if (perMinute > 0 && factor > 0) {
    // At 30 enemies a minute and a factor of 1.5 the interval is 60 / 30 * 1.5 = 3 seconds, so a
    // larger factor means a slower stream.
    mCreateEnemyInterval = kSecondsPerMinute / perMinute * factor;
  } else {
    Log::Error("A stream of enemies has no pace and is left out");
    // Finished from the outset, so that the wave does not wait for it; the interval stays 0, which
    // GetAllEnemyNum counts as no enemies.
    mIsFinish = true;
  }
}

void BattleWaveExecuteData::BattleUpdate(float dt, float waveTime) {
  if (mIsFinish || waveTime < mExecuteStartTime) return;
  mExecuteTimer += dt;
  if (mExecuteType == Type::RandomEnemy) UpdateExecuteRandomEnemy(dt);
  if (mExecuteType == Type::AppointEnemy) UpdateExecuteAppointEnemy();
}

void BattleWaveExecuteData::UpdateExecuteRandomEnemy(float dt) {
  if (mExecuteTimer >= mExecuteDurationTime) {
    mIsFinish = true;
    return;
  }
  mCreateEnemyTimer -= dt;
  if (mCreateEnemyTimer > 0) return;
  // The timer starts at 0, so the first enemy comes in the first step. Adding the interval instead
  // of assigning it keeps the overshoot, so uneven frames do not slow the stream.
  mCreateEnemyTimer += mCreateEnemyInterval;
  Spawn(StreamPosition());
  // Ends the stream early once another enemy cannot fit. With an interval of 3 and a duration of
  // 10, enemies come at about 0, 3, 6 and 9, and the 1 second left finishes it. With a duration of
  // 9 the fourth is planned, but the duration test above ends the stream first.
  mIsFinish = mCreateEnemyInterval > mExecuteDurationTime - mExecuteTimer;
}

Vec2 BattleWaveExecuteData::StreamPosition() const {
  const BattleManager& battle = *BattleManager::Instance;
  const Vec2 reference = mEnemyCreatePosStandard == "Player" ? battle.mPlayerData->Pos() : Vec2();
  if (mEnemyCreatePosType == "Appoint") return reference;
  if (mEnemyCreatePosType != "Random") return {};

  Vec2 point;
  for (int attempt = 0; attempt < kPlacingAttempts; ++attempt) {
    point.x = reference.x + RandomHelper::RandomRange(-mEnemyCreatePosRange, mEnemyCreatePosRange);
    point.y = reference.y + RandomHelper::RandomRange(-mEnemyCreatePosRange, mEnemyCreatePosRange);
    if (!battle.IsInSceneObjectRange(point)) break;
  }
  // When every attempt hit a scene object, the last point tried is used all the same.
  return point;
}

BattleViewPtr BattleWaveExecuteData::UpdateExecuteAppointEnemy() {
  mIsFinish = true;
  return Spawn(mEnemyCreatePos);
}

BattleViewPtr BattleWaveExecuteData::Spawn(Vec2 position) const {
  // Every candidate may have been refused while the script was read, and then there is nothing to
  // draw from.
  if (mEnemyIdList.empty()) return nullptr;
  const std::string id = RandomHelper::RandomItemByWeights(mEnemyIdList, mEnemyIdWeightList);
  return BattleManager::Instance->CreateEnemyUnitByConfig({id, position});
}

int BattleWaveExecuteData::GetAllEnemyNum() const {
  if (mExecuteType == Type::AppointEnemy) return 1;
  return mCreateEnemyInterval > 0 ? FloorToInt(mExecuteDurationTime / mCreateEnemyInterval + 1) : 0;
}

BattleWaveData::BattleWaveData(const Json& script, const std::string& enemies)
    : mMaxDurationTime(NumberAt(script, "MaxDurationTime")), mIsBoss(TextAt(script, "WaveTypeId") == "Boss") {
  const auto enemyList = Utils::ParseList<std::string>(enemies);
  for (const Json& execution : ListAt(script, "ExecuteList")) {
    mBattleWaveExecuteDataList.emplace_back(execution, enemyList);
  }
}

void BattleWaveData::BattleUpdate(float dt) {
  // A boss wave's timer does not advance here, so its time limit does not come any closer either.
  if (!mIsStart || mIsBoss) return;
  mWaveTimer += dt;
  for (BattleWaveExecuteData& execution : mBattleWaveExecuteDataList) execution.BattleUpdate(dt, mWaveTimer);
}

BattleViewPtr BattleWaveData::CreateBoss() {
  // Only the first entry is asked, and neither its start time nor its type is consulted.
  return mBattleWaveExecuteDataList.empty() ? nullptr : mBattleWaveExecuteDataList.front().UpdateExecuteAppointEnemy();
}

bool BattleWaveData::IsAllExecuteFinish() const {
  // A wave without entries counts as finished at once.
  return std::ranges::all_of(mBattleWaveExecuteDataList, &BattleWaveExecuteData::IsFinish);
}

int BattleWaveData::GetAllEnemyNum() const {
  // Summed as a double, since several large counts could overflow an int.
  double total = 0;
  for (const BattleWaveExecuteData& execution : mBattleWaveExecuteDataList) total += execution.GetAllEnemyNum();
  return ToInt(total);
}
