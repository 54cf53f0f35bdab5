// The campaign, the tower, their waves, enemies and boxes.
#include <set>

#include "data/Progress.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/ItemTables.h"
#include "engine/core/Math.h"
#include "tools/check/Rules.h"

namespace {

// Tower stages share the chapter table with the campaign, and their ids go on directly after its
// last possible id.
constexpr int kFirstStage = StaticChapter::kMaxCampaignID + 1;
constexpr int kTowerStages = 23;
// Together with the number of stages this fixes the tower at floors 1 to 230.
constexpr int kFloorsPerStage = 10;
constexpr int kFirstTowerReward = 1001;
constexpr int kTutorialWaves = 5;

void CheckBattle(Report& report, const Static_Chapter_t& chapter) {
  CELL(chapter, Name).Expect(Utils::Split(chapter.Name, '.').size() == 2, "must read <number>.<name>");
  // The wave list must match `MaxWaves` exactly, while the factor lists below may be longer, as
  // long as each wave has an entry.
  CELL(chapter, Waves).NotEmpty().Length(chapter.MaxWaves).Names<StaticChapterWave>();
  for (const Cell& factors : {CELL(chapter, EnemyWavesAtkPower), CELL(chapter, EnemyWavesHPkPower),
                              CELL(chapter, EnemyWavesSpeedPower), CELL(chapter, EnemyWavesCreateSpeedPower)}) {
    factors.AtLeast(chapter.MaxWaves).Positive();
  }
  for (const Cell& factor : {CELL(chapter, EnemyInitialAtkPower), CELL(chapter, EnemyInitialHPkPower),
                             CELL(chapter, EnemyInitialSpeedPower), CELL(chapter, EnemyInitialCreateSpeedPower)}) {
    factor.Positive();
  }
  CELL(chapter, WaveTreasureCoinsNum).AtLeast(chapter.MaxWaves).Integers();
  // Events and waves are parallel lists. Both may be empty, which means that the lengths match and
  // nothing is looked up.
  CELL(chapter, SurpriseWave).LengthOf(CELL(chapter, SurpriseEvents).Names<StaticChapterMysticalTreasure>()).Integers();
  CELL(chapter, GetAttribute).Names<StaticBasicsAttribute>();

  const std::set<std::string> battlefields = {"main_ground_0", "main_ground_tingyuan", "main_ground_bingying"};
  CELL(chapter, MapBackground).Expect(battlefields.contains(chapter.MapBackground), "no such battlefield");

  // The treasure shop looks one wave ahead.
  for (int wave = 1; wave <= chapter.MaxWaves + 1; ++wave) {
    const std::string key = std::to_string(LevelWave(chapter.TreasureQualityPattern, wave));
    // The key is computed and stands in no column, so `With` puts it in the pattern cell; a
    // missing row is then reported against the chapter that led to it.
    CELL(chapter, TreasureQualityPattern).With(key).Names<StaticTreasureQualityProbability>();
  }
}

void CheckLoot(Report& report, const Static_Chapter_t& chapter) {
  CELL(chapter, AverageWaveRewardCount).Positive();
  CELL(chapter, GoldAndfEquipWeight).Weights();
  // The weights pick a position in the level list, so both need the same length, and at least one
  // weight must be above 0.
  CELL(chapter, EquipDropLevelWeight).LengthOf(CELL(chapter, EquipDropLevel).Positive()).Weights();
  ExpectEquipmentFor(CELL(chapter, EquipDropQualityWeight));
  CELL(chapter, PropDropWeight).LengthOf(CELL(chapter, PropDropIDs).Names<StaticProp>()).Weights();
  ExpectProps(CELL(chapter, FirstClearAwardProp), CELL(chapter, FirstClearAwardCount));
  // `ExpectProps` has already reported unknown ids; this adds that the first-clear award may not
  // hold props that stand for something else.
  ExpectPlainProps(CELL(chapter, FirstClearAwardProp));
}

/// A rate that falls would cut what has accrued down to its own cap. `best` is the highest rate so far.
void CheckIdleRates(const Cell& rates, const Cell& steps, int64_t& best) {
  for (const int64_t rate : rates.LengthOf(steps).Positive().Integers()) {
    rates.Expect(rate >= best, "an idle rate must not fall with progress");
    best = std::max(best, rate);
  }
}

void CheckCampaign(Report& report) {
  int expectedID = 0;
  // Gold and drawings accrue at separate rates, so each keeps its own peak.
  int64_t bestGold = 0;
  int64_t bestDrawings = 0;
  for (const Static_Chapter_t* row : StaticChapter::GetAllDatas(ChapterLevelType::Level)) {
    const Static_Chapter_t& chapter = *row;
    CELL(chapter, Id).Expect(chapter.Id == expectedID, "the campaign counts up from 0 without gaps");
    // Continues from the id found, not the one expected, so a gap is reported once: for 0, 1, 3, 4
    // just the row 3 is named.
    expectedID = chapter.Id + 1;
    if (chapter.Id == 0) CELL(chapter, Waves).AtLeast(kTutorialWaves);
    CheckLoot(report, chapter);
    // Kept as a copy, because the chain returns a reference to a temporary cell that is gone after
    // this statement.
    const Cell steps = CELL(chapter, ChapterTarget).NotEmpty().Rising();
    CheckIdleRates(CELL(chapter, TimeGold), steps, bestGold);
    CheckIdleRates(CELL(chapter, TimeDrawing), steps, bestDrawings);
  }
}

void CheckTower(Report& report) {
  const auto stages = StaticChapter::GetAllEndless();
  report.Expect<StaticChapter>(Count(stages) == kTowerStages, fmt::format("needs {} tower stages", kTowerStages));
  // Checks the last row of the file, so a campaign chapter placed after the tower is reported even
  // when the number of stages is right.
  report.Expect<StaticChapter>(StaticChapter::GetAllDatas().back().Id >= kFirstStage, "must end with the tower");
  for (int i = 0; i < Count(stages); ++i) {
    const Static_Chapter_t& stage = *stages[i];
    // One allowed value makes this an exact match: the stage at index i must have the id
    // `kFirstStage + i`.
    CELL(stage, Id).OneOf({kFirstStage + i});
    CELL(stage, MaxWaves).OneOf({kFloorsPerStage});
    // The first and last floor of the stage: index 0 gives "1;10" and index 1 gives "11;20".
    const std::string floors = fmt::format("{};{}", i * kFloorsPerStage + 1, (i + 1) * kFloorsPerStage);
    CELL(stage, StageStartEnd).Expect(stage.StageStartEnd == floors, "should be " + floors);
    ExpectPartCodes(CELL(stage, StartBuffAttributeType));
    CELL(stage, StartBuffAttributeValue).LengthOf(CELL(stage, StartBuffAttributeType)).Decimals();
    // The description is optional, but one that is there needs exactly two entries.
    if (!stage.StartBuffAttributeDescribe.empty()) CELL(stage, StartBuffAttributeDescribe).Length(2);
  }
}

void CheckChapterBox(Report& report, const Static_ChapterAward_t& box) {
  CELL(box, ChapterTargetRewardType)
      .OneOf({static_cast<int>(GoodsType::Props), static_cast<int>(GoodsType::Equip), static_cast<int>(GoodsType::Role)});
  const Static_Chapter_t* chapter = StaticChapter::Find(box.Chapter);
  // A missing chapter is reported by `Names` in `CheckAwards`, so it is passed over here.
  CELL(box, Wave).Expect(!chapter || box.Wave <= chapter->MaxWaves, "the chapter has fewer waves");
}

void CheckAwards(Report& report) {
  for (const auto& award : StaticChapterAward::GetAllDatas()) {
    CELL(award, ChapterType).OneOf({StaticChapterAward::kChapterBox, StaticChapterAward::kTowerReward});
    CELL(award, Chapter).Names<StaticChapter>();
    // The lookup must lead back to this very row. If two rows share a chapter and wave, the one
    // that the lookup does not return is reported.
    CELL(award, Wave).Expect(StaticChapterAward::GetReward(award.Chapter, award.Wave) == &award, "an earlier row has this wave");
    ExpectGoods(CELL(award, ChapterTargetRewardType), CELL(award, ChapterTargetRewardID), CELL(award, ChapterTargetRewardValue));
    const Cell preview = CELL(award, PromptReward);
    // The preview has no column for amounts, so a single "1" takes its place. Since `ExpectGoods`
    // compares lengths, this also limits the preview to one type and one id.
    if (preview.Size() > 0) ExpectGoods(CELL(award, PromptRewardType), preview, preview.With("1"));
    if (award.ChapterType == StaticChapterAward::kChapterBox) CheckChapterBox(report, award);
  }
  const auto chests = StaticChapterAward::GetEndlessData();
  for (int i = 0; i < Count(chests); ++i) {
    const Static_ChapterAward_t& chest = *chests[i];
    CELL(chest, Id).OneOf({kFirstTowerReward + i});
    // The first chest has no predecessor, and the test on `i` keeps the index from going below 0.
    CELL(chest, Wave).Expect(i == 0 || chest.Wave > chests[i - 1]->Wave, "the floors of the tower rewards must rise");
    // Subtracting 1 keeps the last floor in its own stage: floor 10 gives 9 / 10 = 0 and floor 11
    // gives 10 / 10 = 1.
    CELL(chest, Chapter).OneOf({kFirstStage + (chest.Wave - 1) / kFloorsPerStage});
  }
}

}  // namespace

void CheckChapters(Report& report) {
  for (const auto& chapter : StaticChapter::GetAllDatas()) {
    CELL(chapter, ChapterType).OneOf({static_cast<int>(ChapterLevelType::Level), static_cast<int>(ChapterLevelType::ClimbTower)});
    // Runs for campaign and tower alike; loot, idle rates and numbering follow in the checks for
    // each kind.
    CheckBattle(report, chapter);
  }
  CheckCampaign(report);
  CheckTower(report);
  CheckAwards(report);

  for (const auto& wave : StaticChapterWave::GetAllDatas()) CELL(wave, Enemys).NotEmpty().Names<StaticEnemy>();
  ExpectRows<StaticEnemy>(report, {"pu101", "gou1"});
  for (const auto& enemy : StaticEnemy::GetAllDatas()) {
    ExpectMembers<EnemyBaseType>(CELL(enemy, Type));
    CELL(enemy, HP).Positive();
    CELL(enemy, Shape).Positive();
  }
}
