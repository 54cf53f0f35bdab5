// The talents that the hero owns in this run.
// PENDING: taking, levelling and evolving talents, and the owned treasures.

#include "battle/objects/BattlePlayerObjectData.h"

bool BattlePlayerObjectData::IsNotHaveCanLevelUpTalent() const {
  return std::ranges::all_of(mBattleTalentDataList, [](const BattleTalentPtr& talent) {
    return talent->mTalentType != static_cast<int>(BattleBaseSkillType::ACTIVE) || talent->IsMaxLevel();
  });
}

bool BattlePlayerObjectData::IsAlreadyEvolution(TalentClass talentClass) const {
  const int steps = static_cast<int>(talentClass) - static_cast<int>(TalentClass::Fire);
  return Attribute(static_cast<AttributeType>(static_cast<int>(AttributeType::FireSystemEvolution) + steps)) != 0;
}
