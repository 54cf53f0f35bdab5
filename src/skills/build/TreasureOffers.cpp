#include "battle/flow/BattleManager.h"

// PENDING: the treasure shop's offers and trades.

BattleTreasureList BattleManager::GetRefreshTreasureList() { return {}; }
