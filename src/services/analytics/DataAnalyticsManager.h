#pragma once

#include <cstdint>
#include <string>

#include "data/Enums.h"
#include "engine/core/Singleton.h"
#include "services/adverts/AdTypes.h"

struct GoodsInfo;

/// The steps of start-up.
enum class DataGameInitSetp { Open = 1, InitTime, LoadData, LoadRes, LoadSaveData, EnterMain };

/// Reports what the player does to the statistics service, one operation for each event.
/// Events are fire-and-forget: nothing in the game depends on them.
class DataAnalyticsManager {
 public:
  enum class BattleMapStep { Start, Pause, Continue, Win, Lose, Reborn };

  static inline Singleton<DataAnalyticsManager> Instance;

  /// An advert button has become visible. This is the only advert event that a screen reports itself.
  void OnRewardVideoButtonShow(const std::string& adPosition);
  void OnRewardVideoButtonClick(const std::string& adPosition);
  void OnRewardVideoShow(const std::string& adPosition);
  void OnRewardVideoShowEnd(const std::string& adPosition, AdCloseType closeType);
  void OnRewardVideoRequest();
  void OnRewardVideoSend(const std::string& errCode, bool isSuccess);

  void OnGameInit(DataGameInitSetp setp);

  /// A tutorial step has finished.
  void OnGuideEvent(int groupId, int index, const std::string& desc);

  void LevelEnter(int levelId);
  void LevelFinished(int levelId, bool isWin, int waveIndex);

  /// A chapter battle has been settled after `time` seconds.
  void Level(int levelId, int wave, int time, const std::string& roleId, int64_t fightPower);

  /// A new wave has begun.
  void BattleWave(int levelId, int wave, int time, const std::string& roleId, int64_t fightPower);

  /// `passed` is true for a chapter below the one that the player has reached.
  void BattleMap(int mapIndex, int wave, BattleMapStep step, bool passed, int costtime);
  void SelectTalent(const std::string& talentId, int wave);

  /// A paid refresh of the treasure shop is reported as treasure "-1" at level -1.
  void BuyTreasure(const std::string& treasureId, int level, int wave);
  void EndlessEnter(int startFloor, int maxFloor);
  void KeyButtonClick(const std::string& buttonname);

  void RoleUpgrade(const std::string& roleId, int level);
  void EquipUpgrade(EquipmentType equipmentType, int level);
  void BuyPropId(const std::string& propId);
  void BuyBox(const std::string& boxName, int times);
  void Task(TaskKind taskKind, const std::string& taskId, const std::string& des);
  void BattlePassExpChanged(const std::string& type, int64_t exp);
  void Fishing(const GoodsInfo& goodsInfo);
  void WoodLevelUp(int curLevelIndex);
  void AdventureSelectType(const std::string& typeId);
};
