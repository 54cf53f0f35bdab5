#pragma once

// Short names for code that runs only while a battle does.

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/scene/BattleScene.h"

inline BattleManager& Battle() { return *BattleManager::Instance; }
inline BattleScene& Scene() { return *Battle().mScene; }
inline BattlePlayerObjectData& Hero() { return *Battle().mPlayerData; }
