/*
 * Selects talents and attribute entries from the battle tables by filtering rows, then returns
 * their ids or one random row.
 */
#include "data/tables/BattleTables.h"

#include "data/Progress.h"
#include "util/RandomHelper.h"

LevelCells Static_ChapterAbility_t::AtLevel(int level) const { return LevelCells::Of(*this, level); }

std::vector<std::string> StaticChapterAbility::GetCurChapterUnlockSkillIDs(int levelWave) {
  const auto unlocked = Where([&](const Row& row) {
    // Only rows of the current chapter count, so talents of earlier chapters are not included. An
    // `UnlockWave` of 0 keeps a row out altogether.
    return row.SkillType == static_cast<int>(BattleBaseSkillType::ACTIVE) && row.IsUse == 1 &&
           row.UnlockChapter == ChapterOf(levelWave) && row.UnlockWave != 0 && row.UnlockWave <= WaveOf(levelWave);
  });
  return Column(unlocked, &Row::ID);
}

const Static_BasicsAttribute_t* StaticBasicsAttribute::GetRandomBasics() {
  return RandomHelper::RandomItem(Where([](const Row& row) { return row.Type == kAffixPool; }));
}

const Static_BasicsAttribute_t* StaticBasicsAttribute::GetRandomCatsingAttribute() {
  return RandomHelper::RandomItem(Where([](const Row& row) { return row.Type == kRecastPool; }));
}
