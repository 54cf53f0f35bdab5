#pragma once

#include "model/state/BattleData.h"

/// The talents that the running battle may offer. Each pool is a new list of fresh records: the new talents in table
/// order, then the next levels of the owned ones.
namespace TalentPools {

bool IsUnLockTalent(const Static_ChapterAbility_t& row);

BattleTalentList GetAllCanObtainTalent();
/// With no more new talents than there are free active slots.
BattleTalentList GetAllCanObtainTalentByClass(int talentClass);
/// What fills up the offers when too few others are left. It holds no next levels.
BattleTalentList GetAllReplaceTalent();
/// Its new talents are all of high quality.
BattleTalentList GetAllCanObtainGuideTalent();

}  // namespace TalentPools
