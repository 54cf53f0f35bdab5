/*
 * Makes every talent and treasure record anew and runs its Init, so no two calls share a record.
 */
#include "skills/build/RunBuild.h"

BattleTalentPtr MakeTalent(const std::string& id, int level) {
  auto talent = std::make_shared<BattleTalentData>();
  talent->Init(id);
  talent->mCurTalentLevel = level;
  return talent;
}

BattleTreasurePtr MakeTreasure(const std::string& id, int level) {
  auto treasure = std::make_shared<BattleTreasureData>();
  treasure->Init(id, level);
  return treasure;
}
