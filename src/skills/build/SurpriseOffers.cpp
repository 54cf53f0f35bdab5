#include "battle/flow/BattleManager.h"

// PENDING: the surprise offers.

void BattleManager::EnemyDropMysticalTreasureData(EnemyBaseType /*enemyType*/, Vec2 /*pos*/) {}
