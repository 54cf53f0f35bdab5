#include "battle/flow/BattleManager.h"

// PENDING: the talent offers.

void BattleManager::StartSelectTalent(bool /*isLevelUp*/) {}

BattleTalentList BattleManager::GetComplexCanObtainTalent(int /*num*/) { return {}; }

BattleTalentList BattleManager::GetGuideCanObtainTalent(int /*num*/) { return {}; }
