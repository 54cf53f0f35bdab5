#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "battle/objects/BattleTypes.h"
#include "engine/core/Math.h"

/// One entry of a wave script: a stream of random enemies, or one enemy at an appointed place.
class BattleWaveExecuteData {
 public:
  /// `enemies` is the wave's enemy list, which the script numbers from 1.
  BattleWaveExecuteData(const nlohmann::json& script, const std::vector<std::string>& enemies);

  /// `waveTime` is how long its wave has run.
  void BattleUpdate(float dt, float waveTime);
  /// Spawns one enemy at the appointed place and finishes. Null when there is no such enemy.
  BattleViewPtr UpdateExecuteAppointEnemy();
  /// How many enemies it plans; a stream may fall one short of that.
  int GetAllEnemyNum() const;
  bool IsFinish() const { return mIsFinish; }

 private:
  enum class Type { Unknown, RandomEnemy, AppointEnemy };

  void ReadCandidates(const nlohmann::json& script, const std::vector<std::string>& enemies);
  void ReadStream(const nlohmann::json& script);
  void UpdateExecuteRandomEnemy(float dt);
  Vec2 StreamPosition() const;
  BattleViewPtr Spawn(Vec2 position) const;

  Type mExecuteType = Type::Unknown;
  float mExecuteStartTime = 0;
  float mExecuteTimer = 0;
  bool mIsFinish = false;
  std::vector<std::string> mEnemyIdList;
  std::vector<int> mEnemyIdWeightList;

  float mCreateEnemyInterval = 0;
  float mCreateEnemyTimer = 0;
  float mExecuteDurationTime = 0;
  std::string mEnemyCreatePosStandard;
  std::string mEnemyCreatePosType;
  float mEnemyCreatePosRange = 0;
  Vec2 mEnemyCreatePos;
};

/// One wave of a battle. Once started it keeps running its script, also when the battle has moved on to later waves.
class BattleWaveData {
 public:
  /// `enemies` is the ';'-separated enemy list of the wave's row.
  BattleWaveData(const nlohmann::json& script, const std::string& enemies);

  void WaveStart() { mIsStart = true; }
  void BattleUpdate(float dt);
  /// A boss wave does not run by time: the boss's entrance asks for its first spawn.
  bool IsBoss() const { return mIsBoss; }
  BattleViewPtr CreateBoss();
  bool IsReachMaxDurationTime() const { return mMaxDurationTime != 0 && mMaxDurationTime <= mWaveTimer; }
  bool IsAllExecuteFinish() const;
  int GetAllEnemyNum() const;

  /// The chapter or tower stage that it belongs to, and its number there, from 1.
  int mChapterId = 0;
  int mSecondWaveId = 1;
  float mWaveTimer = 0;
  /// After this long the wave may end with enemies left; 0 for no limit.
  float mMaxDurationTime = 0;

 private:
  bool mIsBoss = false;
  bool mIsStart = false;
  std::vector<BattleWaveExecuteData> mBattleWaveExecuteDataList;
};
