#pragma once

#include "model/state/BattleData.h"

/// The fixed offers that lessons show in place of drawn ones. Each call makes fresh records.
namespace GuideOffers {

BattleTalentList GetGuideTalent();
BattleTalentList GetBeforeGuideRefreshTalent();
BattleTalentList GetGuideRefreshTalent();
/// The tutorial battle's three choices, which lead one talent from level 1 to 3.
BattleTalentList GetGuideBattleTalent1();
BattleTalentList GetGuideBattleTalent2();
BattleTalentList GetGuideBattleTalent3();

BattleTreasureList GetFirstRefreshGuideTreasureList();
BattleTreasureList GetSecondRefreshGuideTreasureList();

}  // namespace GuideOffers
