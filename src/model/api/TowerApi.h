#pragma once

#include "model/api/ApiTypes.h"

/// Runs and rewards of the endless tower.
namespace ApiHelper {

/// Pays the stage's stamina and opens the fight. Any stage up to the one holding the best floor may be entered.
void StartClimbTower(int chapterID, const Callback& callBack = {});

/// Records a floor; `waveIndex` counts within the stage `climbTowerID`.
void UpdateClimbTowerWaveIndex(int climbTowerID, int waveIndex, const Callback& callBack = {});

/// Closes the open tower fight. The floors were recorded on the way, so `waveIndex` changes nothing.
void ExitClimTower(int waveIndex, const Callback& callBack = {});

/// Opens the next floor chest, when it has been reached. Reports the chest's contents as the table lists them.
void ReceiveClimbTowerReward(const GoodsCallback& callBack = {});

/// Collects the reward for the place held when the last season ended.
void ReceiveRankReward(const GoodsCallback& callBack = {});

}  // namespace ApiHelper
