// What a run is built from: levels, talents, treasures, surprises and tower environments.
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "engine/core/Math.h"
#include "tools/check/Rules.h"

namespace {

/// More levels than any run reaches.
constexpr int kLevelsNeeded = 100;

/// Talents with this `IsUse` fill up an offer when too few others are left.
constexpr int kReplacementTalent = 2;
// If no other talent is left, the replacements must fill a whole offer by themselves, so at least
// this many are needed.
constexpr int kCardsPerOffer = 3;

template <class Row>
void CheckLevelCells(Report& report, const Row& row) {
  // Levels count from 1 to match the column names.
  for (int level = 1; level <= LevelCells::kLevelCount; ++level) {
    const LevelCells cells = row.AtLevel(level);
    // The column's name depends on the level, so it is built as text: level 2 reads
    // AttributeTypeLv2 and AttributeUpLv2. The temporary strings last until the whole call has
    // ended, which keeps both c_str() pointers valid throughout it.
    ExpectAttributeChanges(report.CellOf(row, fmt::format("AttributeTypeLv{}", level).c_str(), cells.attributeType),
                           report.CellOf(row, fmt::format("AttributeUpLv{}", level).c_str(), cells.attributeUp));
  }
}

void CheckTalent(Report& report, const Static_ChapterAbility_t& talent) {
  // A 0 here and in ExclusiveWeapon means none, so it is taken out before the rest is looked up.
  CELL(talent, Type).Except("0").Names<StaticChapterAbilityEvolution>();
  CELL(talent, ExclusiveWeapon).Except("0").Names<StaticWeaponType>();
  CELL(talent, UnlockChapter).Names<StaticChapter>();
  const Static_Chapter_t* chapter = StaticChapter::Find(talent.UnlockChapter);
  // If the chapter is unknown, only the check on its name reports it, and the wave is let through.
  CELL(talent, UnlockWave).Expect(!chapter || talent.UnlockWave <= chapter->MaxWaves, "the chapter has fewer waves");
  ExpectMembers<BattleBaseSkillType>(CELL(talent, SkillType));
  // The upper limit matches the range that CheckLevelCells walks; a higher level would have no
  // attribute columns to read.
  CELL(talent, MaxLevel).Positive().Expect(talent.MaxLevel <= LevelCells::kLevelCount, "there are no cells for that level");
  // A talent with IsUse 0 may have no weight. The others, replacements included, need one above 0
  // to be drawn.
  if (talent.IsUse != 0) CELL(talent, Weight).Positive();
  CheckLevelCells(report, talent);
  // A passive talent must name exactly one attribute at level 1, while the other skill types may
  // have none or several there.
  if (talent.SkillType == static_cast<int>(BattleBaseSkillType::PASSIVE)) CELL(talent, AttributeTypeLv1).Length(1);
}

void CheckTalents(Report& report) {
  ExpectRows<StaticChapterAbility>(report, {"101", "103", "104", "3001", "3002", "3003", "3101", "3102", "3103", "3201",
                                            "3202", "3203", "3301", "3302", "3303"});
  for (const auto& talent : StaticChapterAbility::GetAllDatas()) CheckTalent(report, talent);
  // Rows are counted by IsUse alone, so the three that are needed can have any id.
  const auto replacements = StaticChapterAbility::Where([](const auto& row) { return row.IsUse == kReplacementTalent; });
  report.Expect<StaticChapterAbility>(Count(replacements) >= kCardsPerOffer, "has too few replacement talents");
  for (const auto& evolution : StaticChapterAbilityEvolution::GetAllDatas()) {
    ExpectMembers<TalentClass>(CELL(evolution, Type));
    ExpectAttributeChanges(CELL(evolution, AttributeType), CELL(evolution, AttributeUp));
  }
}

void CheckTreasures(Report& report) {
  ExpectRows<StaticChapterTreasure>(report, {"119", "501", "601", "602", "6003"});
  report.Expect<StaticChapterTreasure>(!StaticChapterTreasure::GetStartUnlockedTreasures().empty(),
                                       "a new player must own a treasure");
  for (const auto& treasure : StaticChapterTreasure::GetAllDatas()) CheckLevelCells(report, treasure);
  for (const auto& odds : StaticTreasureQualityProbability::GetAllDatas()) {
    // The ten weights sit in separate columns, so the row's TreasureId serves as the place for
    // reports on all of them.
    const Cell row = CELL(odds, TreasureId);
    const std::vector qualities = {odds.QualityWeight1, odds.QualityWeight2, odds.QualityWeight3, odds.QualityWeight4, odds.QualityWeight5};
    const std::vector levels = {odds.LevelWeight1, odds.LevelWeight2, odds.LevelWeight3, odds.LevelWeight4, odds.LevelWeight5};
    for (const std::vector<int>& weights : {qualities, levels}) {
      // A 0 is allowed as long as some weight is above it: 0, 0, 5, 0, 0 passes, all zeros fail
      // because nothing could be drawn, and one negative weight fails whatever the others are.
      row.Expect(std::ranges::min(weights) >= 0 && std::ranges::max(weights) > 0, "its weights cannot be drawn from");
    }
  }
}

}  // namespace

void CheckRunBuild(Report& report) {
  ExpectNumberedFrom<StaticChapterLevelExp>(report, 1);
  // Numbering and length are checked separately, as a table can count up without a gap and still
  // stop too soon.
  report.Expect<StaticChapterLevelExp>(StaticChapterLevelExp::GetCount() >= kLevelsNeeded, "a long run outgrows it");
  for (const auto& level : StaticChapterLevelExp::GetAllDatas()) CELL(level, Exp).Positive();

  CheckTalents(report);
  CheckTreasures(report);

  ExpectRows<StaticChapterMysticalTreasure>(report, {"2001", "3001"});
  for (const auto& surprise : StaticChapterMysticalTreasure::GetAllDatas()) {
    CELL(surprise, Type).OneOf({1, 2, 3, 4, 5, 6, 7});
    ExpectAttributeChanges(CELL(surprise, AttributeType), CELL(surprise, AttributeUp));
  }
  for (const auto& effect : StaticBattlefieldEffect::GetAllDatas()) {
    CELL(effect, ID).Length(1).Integers();
    ExpectMembers<BattlefieldEffectType>(CELL(effect, Type));
    ExpectMembers<BattleObjectCampType>(CELL(effect, Camp));
    ExpectAttributeChanges(CELL(effect, AttributeType), CELL(effect, AttributeUp));
    // Only this type of effect uses Unit as an enemy, and it must name exactly one. For other
    // types the cell is not checked.
    if (effect.Type == static_cast<int>(BattlefieldEffectType::BattlefieldExecution)) {
      CELL(effect, Unit).Length(1).Names<StaticEnemy>();
    }
  }
}
