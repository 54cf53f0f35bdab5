/*
 * Builds fixed lists of three talents or treasures from their table ids, so a lesson's choices do
 * not depend on chance.
 */
#include "skills/build/GuideOffers.h"

#include "data/StaticConfig.h"
#include "skills/build/RunBuild.h"

namespace GuideOffers {

BattleTalentList GetGuideTalent() {
  // The first id comes from the static configuration, the other two are set here.
  return {MakeTalent(StaticConfig::GetDataById("GuideSelectAbility")), MakeTalent("101"), MakeTalent("104")};
}

BattleTalentList GetBeforeGuideRefreshTalent() { return {MakeTalent("3001"), MakeTalent("3102"), MakeTalent("3302")}; }

BattleTalentList GetGuideRefreshTalent() { return {MakeTalent("3201"), MakeTalent("3202"), MakeTalent("3203")}; }

BattleTalentList GetGuideBattleTalent1() { return {MakeTalent("3102"), MakeTalent("3201"), MakeTalent("3001")}; }

// Talent 3102 is offered at level 2 here and at 3 in the next list. SelectOneTalent copes if it
// was not picked earlier.
BattleTalentList GetGuideBattleTalent2() { return {MakeTalent("3302"), MakeTalent("3102", 2), MakeTalent("3001")}; }

BattleTalentList GetGuideBattleTalent3() { return {MakeTalent("3302"), MakeTalent("3201"), MakeTalent("3102", 3)}; }

BattleTreasureList GetFirstRefreshGuideTreasureList() {
  return {MakeTreasure("6003"), MakeTreasure("601"), MakeTreasure("602")};
}

BattleTreasureList GetSecondRefreshGuideTreasureList() {
  return {MakeTreasure("501"), MakeTreasure("6003"), MakeTreasure("119")};
}

}  // namespace GuideOffers
