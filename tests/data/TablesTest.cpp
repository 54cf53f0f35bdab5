/*
 * Loads small hand-written tables as text and checks what the row parser and the lookups built on
 * it answer. A test fills the static tables it needs, mostly through Fill, and then queries them;
 * the tables are shared static state, so a later Load of the same table replaces what the earlier
 * queries saw. The text has labels in its first row, column names in the second and types in the
 * third, so data starts at row 4, which is the number that faults report. Expected log messages
 * are announced with Allow before the call that causes them.
 */
#include <fstream>

#include "data/NicknameUtil.h"
#include "data/StaticConfig.h"
#include "data/StaticDataInterface.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/RankTables.h"
#include "data/tables/RewardTables.h"
#include "data/tables/TaskTables.h"
#include "tests/support/GameTest.h"
#include "util/Utils.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Has a column of each kind that the parsing tests need, int, text, float and bool, and is keyed
// by Id. Its faults are reported under CSV/Sample.csv.
struct Sample : TableRow {
  COLUMN(int, Id);
  COLUMN(std::string, Name);
  COLUMN(float, Rate);
  COLUMN(bool, On);
  TABLE_KEY("Sample", Id)
};
using Samples = StaticTable<Sample, int>;

class TablesTest : public GameTest {
 protected:
  /// Fills a table with rows that give only the named columns; its other columns stay empty.
  template <class Table>
  static void Fill(const std::string& columns, const std::vector<std::string>& rows) {
    const std::string shipped = ReadTableText(Table::Row::kFile);
    const auto given = Utils::Split(columns, ',');
    std::string names = columns;
    std::string padding;
    // The second line of the shipped file holds the column names. Every one that the test did not
    // give is appended, with one comma of padding per name, because a table that has rows but
    // lacks a column is refused.
    for (const std::string_view name : Utils::Split(Utils::Split(shipped, '\n').at(1), ',')) {
      if (std::ranges::count(given, name) > 0) continue;
      names += fmt::format(",{}", name);
      padding += ',';
    }
    std::string text = "labels\n" + names + "\ntypes\n";
    // The padding gives each row as many cells as there are names. It also keeps a row whose text
    // is empty from becoming a blank line.
    for (const std::string& row : rows) text += row + padding + "\n";
    Table::Load(text);
  }
};

TEST_F(TablesTest, ReadsCellsByColumnNameAndKeepsFileOrder) {
  // Mixes line ends and blank lines, moves the columns around and leaves one without a name, whose
  // cells are ignored. Four data lines give three rows, because the one with six cells for five
  // columns is dropped.
  Samples::Load("\n\r\nlabels\rOn,,Name,Rate,Id\r\n\ntypes\ntRuE,x, a \"b,0.5, +7 \n1,,,,\n1,2,3,4,5,6\n,,,1e2,3");
  ASSERT_EQ(Samples::GetCount(), 3);
  const auto& rows = Samples::GetAllDatas();
  // Numbers may have spaces and a plus sign around them, while text keeps its spaces and its quote
  // as they are. The word true counts in any letter case.
  EXPECT_EQ(std::tie(rows[0].Id, rows[0].Name, rows[0].Rate, rows[0].On), std::tuple(7, " a \"b", 0.5f, true));
  // Empty cells give zero or empty text. The On cell holds 1 here and still reads as false.
  EXPECT_EQ(std::tie(rows[1].Id, rows[1].Name, rows[1].Rate, rows[1].On), std::tuple(0, "", 0.f, false));
  EXPECT_EQ(Samples::Find(3), &rows[2]);
  // The key 5 stood in the dropped line.
  EXPECT_EQ(Samples::Find(5), nullptr);

  // Without data rows the table is just empty, even though the columns Name, Rate and On are
  // missing.
  for (const char* withoutRows : {"", "labels\nId", "labels\nId\ntypes"}) {
    Samples::Load(withoutRows);
    EXPECT_EQ(Samples::GetCount(), 0);
  }
}

TEST_F(TablesTest, AFaultNamesTableRowAndColumn) {
  // Rows are counted from 1 with the heading lines included, so row 5 is the second data row.
  // 3000000000 does not fit an int, nan is no accepted float, and 01 is the same key as 1 because
  // keys are compared as numbers.
  const std::pair<std::string, std::string> faults[] = {
      {"labels", "row 2: the line of column names"},
      {"-\nId,Name,Rate,On,Name\n-\n1,,,,", "row 2, column Name: the column is repeated"},
      {"-\nId,Name,On\n-\n1,,", "row 2, column Rate: the column is missing"},
      {"-\nId,Name,Rate,On\n-\n1,,,\n1.5,,,", "row 5, column Id: \"1.5\""},
      {"-\nId,Name,Rate,On\n-\n3000000000,,,", "row 4, column Id"},
      {"-\nId,Name,Rate,On\n-\n1,,nan,", "row 4, column Rate"},
      {"-\nId,Name,Rate,On\n-\n1,,,\n01,,,", "row 5, column Id: the key is already used"},
  };
  for (const auto& [text, error] : faults) {
    EXPECT_THAT([&] { Samples::Load(text); }, testing::ThrowsMessage<TableError>(HasSubstr("CSV/Sample.csv, " + error)));
    // A failed load leaves nothing behind, not even the good first row that precedes a fault in
    // row 5.
    EXPECT_EQ(Samples::GetCount(), 0);
  }
}

TEST_F(TablesTest, TreasureOddsAreKeyedByTheNumberInTheirText) {
  Fill<StaticTreasureQualityProbability>("TreasureId,QualityWeight2", {" 2005 ,7"});
  EXPECT_EQ(StaticTreasureQualityProbability::GetTreasureQualityProbability(2005)->QualityWeight2, 7);
  // An empty key and a number with trailing letters are both refused instead of being read as 0 or
  // 2005. Row 4 with 1001 is good, so the fault lies in row 5.
  for (const char* key : {"", "2005a"}) {
    EXPECT_THAT([&] { Fill<StaticTreasureQualityProbability>("TreasureId", {"1001", key}); },
                testing::ThrowsMessage<TableError>(HasSubstr("row 5, column TreasureId")));
    EXPECT_EQ(StaticTreasureQualityProbability::GetCount(), 0);
  }
}

TEST_F(TablesTest, TheLoadStopsAtAFaultyTable) {
  const TemporaryFolder planted;
  std::filesystem::create_directory(planted.Path() / "CSV");
  std::ofstream(planted.Path() / "CSV/RoleLevel.csv") << "-\nLevel\n-\none\n";
  // The planted folder goes first, so that its RoleLevel.csv is found before the shipped one. This
  // has to happen before Start.
  options.resourceRoots.insert(options.resourceRoots.begin(), planted.Path());
  Start();
  EXPECT_THAT(StaticDataInterface::Init(), testing::Optional(HasSubstr("CSV/RoleLevel.csv, row 4, column Level")));
  // Tables are loaded in a fixed order: the roles came before the faulty table and stay loaded,
  // the props come after it and are never reached. Init returns the fault as text and does not log
  // its completion message.
  EXPECT_GT(StaticRole::GetCount(), 0);
  EXPECT_EQ(StaticProp::GetCount(), 0);
  EXPECT_EQ(CountLogged("Common Static Data Init"), 0);
}

TEST_F(TablesTest, ConstantsAreStrictButNeverThrow) {
  Fill<StaticConfig>("Key,Value", {"big,5000000000", "list,1;2", "trailing,1;2;", "blank,"});
  // 5000000000 needs 64 bits, so the same cell is valid here and refused as an int further down.
  EXPECT_EQ(StaticConfig::GetLongDataById("big"), 5000000000);
  EXPECT_THAT(StaticConfig::GetFloatArrayDataById("list"), ElementsAre(1, 2));
  // A trailing separator makes a last empty element, which is fine for text but not for numbers.
  EXPECT_THAT(StaticConfig::GetStringArrayDataById("trailing"), ElementsAre("1", "2", ""));
  EXPECT_EQ(StaticConfig::GetIntDataById("blank"), 0);
  EXPECT_THAT(StaticConfig::GetIntArrayDataById("absent"), IsEmpty());
  // The log is checked before the message is allowed, so a blank or absent constant must give its
  // default quietly.
  CheckLog();

  Allow("not a valid number");
  EXPECT_EQ(StaticConfig::GetIntDataById("big"), 0);
  // One bad element empties the whole list and is reported once, under the constant's key.
  EXPECT_THAT(StaticConfig::GetIntArrayDataById("trailing"), IsEmpty());
  EXPECT_EQ(CountLogged("Config.csv: trailing"), 1);
}

TEST_F(TablesTest, EquipmentAndSets) {
  Fill<StaticEquip>("Id,Position,WeaponType,Quality,IsRandom",
                    {"sword,1,1,2;3,1", "staff,1,4,3;12,1", "gift,1,1,3,2", "hat,4,0,3,1"});
  std::set<std::string> drawn;
  // WeaponType::None accepts any weapon. The gift is left out because its IsRandom is 2, the hat
  // because of its position. Fifty draws make it practically certain that both remaining weapons
  // turn up.
  for (int i = 0; i < 50; ++i) drawn.insert(StaticEquip::GetRandomEquip(3, EquipmentType::Weapon, WeaponType::None)->Id);
  EXPECT_THAT(drawn, ElementsAre("staff", "sword"));
  // The staff has the qualities 3 and 12. Quality 2 must match a whole element, not a digit of 12.
  EXPECT_EQ(StaticEquip::GetRandomEquip(2, EquipmentType::Weapon, WeaponType::Staff), nullptr);

  Fill<StaticSuit>("ID,SuitID,SuitCount", {"two,koi,2", "four,koi,4", "other,oak,1"});
  // The answer is the step with the largest count that is reached: none for 1 piece, the step of 2
  // for 3 pieces, the step of 4 for 5.
  EXPECT_EQ(StaticSuit::GetSuit("koi", 1), nullptr);
  EXPECT_EQ(StaticSuit::GetSuit("koi", 3)->ID, "two");
  EXPECT_EQ(StaticSuit::GetSuit("koi", 5)->ID, "four");

  Fill<StaticEquipStrengthen>("Level", {"9", "3"});
  // Level 3 is the maximum although there is a row for 9, so the highest number in the table does
  // not decide.
  EXPECT_TRUE(StaticEquipStrengthen::EquipIsMaxLevel(3));
  EXPECT_FALSE(StaticEquipStrengthen::EquipIsMaxLevel(2));
}

TEST_F(TablesTest, ChaptersAreClampedAndTowerFloorsFindTheirStage) {
  Fill<StaticChapter>("Id,ChapterType,ChapterTarget,StageStartEnd,GetAttribute",
                      {"0,1,0,,", "1,1,0,,slot", "3,1,0;10;20,,late", "1001,2,,1;10,", "1002,2,,11;20,", "1004,2,,21;30,"});
  EXPECT_EQ(StaticChapter::GetChapter(2), nullptr);
  EXPECT_EQ(StaticChapter::GetChapter(-1), nullptr);
  // Numbers past the last chapter of their kind are clamped to it: 1000 gives 3 and 1500 gives
  // 1004. The gap at 1003 falls back to chapter 0, whereas the gap at 2 gives null.
  for (const auto& [asked, found] : {std::pair{1000, 3}, {1002, 1002}, {1003, 0}, {1500, 1004}}) {
    EXPECT_EQ(StaticChapter::GetChapter(asked)->Id, found);
  }
  // The argument is the count of floors already cleared, so the stage is the one holding the next
  // floor: 9 leads to floor 10 in stage 1001, 10 to floor 11 in stage 1002.
  for (const auto& [floor, stage] : {std::pair{0, 1001}, {9, 1001}, {10, 1002}, {99, 1004}}) {
    EXPECT_EQ(StaticChapter::GetClimbTowerIDByWaveIndex(floor), stage);
  }
  // The reverse gives the floors below the stage, its first floor minus one: 11 - 1 = 10. Stage
  // 2000 is clamped to 1004, hence 21 - 1 = 20.
  for (const auto& [stage, floors] : {std::pair{1001, 0}, {1002, 10}, {2000, 20}}) {
    EXPECT_EQ(StaticChapter::GetWaveIndxByClimbTowerID(stage), floors);
  }
  // Chapter 50 is clamped to 3 with the targets 0, 10 and 20. Wave 15 has passed the second
  // target, at index 1, and a wave below all targets gives index 0.
  for (const auto& [wave, step] : {std::pair{-1, 0}, {15, 1}, {20, 2}}) {
    EXPECT_EQ(StaticChapter::GetChapterRewardIndex(50, wave), step);
  }
  // Only chapters before the given one count, so chapter 3 does not yet bring its own attribute.
  EXPECT_THAT(StaticChapter::GetAllSkillSlots(3), ElementsAre("slot"));
}

TEST_F(TablesTest, TowerRewardsStopAtTheFirstNotReached) {
  Fill<StaticChapterAward>("Id,ChapterType,Chapter,Wave", {"1,0,1,5", "1001,1,1001,5", "1002,1,1001,10", "1003,1,1002,15"});
  EXPECT_EQ(StaticChapterAward::GetEndlessMaxRewardId(1001, 4), 0);
  // Wave 99 would also satisfy reward 1003, but that belongs to the later stage 1002.
  EXPECT_EQ(StaticChapterAward::GetEndlessMaxRewardId(1001, 99), 1002);
  EXPECT_EQ(StaticChapterAward::GetNextEndlessGetRewardID(1002, 14), 1003);
  // A wave equal to the required one counts as reached, so after 15 no reward is left.
  EXPECT_EQ(StaticChapterAward::GetNextEndlessGetRewardID(1002, 15), -1);
}

TEST_F(TablesTest, UnlocksByProgress) {
  Fill<StaticChapterAbility>("ID,SkillType,IsUse,UnlockChapter,UnlockWave",
                             {"due,1,1,3,15", "later,1,1,3,16", "free,1,1,3,0", "earlier,1,1,2,1", "passive,2,1,3,1"});
  // Progress is chapter * 1000 + wave, so 3015 is chapter 3, wave 15. Skills of that chapter count
  // up to that wave, except the one with wave 0; the earlier chapter and the other skill type are
  // left out.
  EXPECT_THAT(StaticChapterAbility::GetCurChapterUnlockSkillIDs(3015), ElementsAre("due"));

  Fill<StaticUnlock>("Id,UnlockChapter,UnlockWave", {"6,2,10"});
  Fill<StaticTips>("Id,Text,OpenMod", {"1,fishing,6"});
  // The tip depends on unlock 6, which opens at 2 * 1000 + 10.
  EXPECT_EQ(StaticTips::GetRandomTip(2009), "");
  EXPECT_EQ(StaticTips::GetRandomTip(2010), "fishing");

  Fill<StaticTravelCat>("Id,UnlockChapter", {"a,3000", "b,3001"});
  EXPECT_EQ(StaticTravelCat::GetUnlocked(3, 0).size(), 1);

  Fill<StaticGuide>("GuideID,ID,Index", {"a,1000,1", "b,1000,4"});
  EXPECT_EQ(StaticGuide::GetStartGuideGroupID(), 999);
  // A group is finished once its highest index, 4, is reached; index 2 lies between its two steps.
  EXPECT_FALSE(StaticGuide::IsFinishGuide(1000, 2));
  EXPECT_TRUE(StaticGuide::IsFinishGuide(1000, 4));
}

TEST_F(TablesTest, InnerPowerPointsSkipShortLists) {
  Fill<StaticRoleLevel>("Level,NeigongNumber", {"1,5;6", "2,7", "3,9"});
  // Adds the first element of levels 1 and 2: 5 + 7 = 12. For quality 2 the list of level 2 is too
  // short and adds nothing, which leaves 6.
  EXPECT_EQ(StaticRoleLevel::GetRoleAllCostNeiGongPoint(2, 1), 12);
  EXPECT_EQ(StaticRoleLevel::GetRoleAllCostNeiGongPoint(2, 2), 6);
  Allow("no hero quality");
  EXPECT_EQ(StaticRoleLevel::GetRoleCostNeiGongPointByLevel(1, 0), 0);
}

TEST_F(TablesTest, TasksAndThePass) {
  Fill<StaticTask>("ID,TaskKind,TaskGroup,FinishCondition,CompleteNumber,Des",
                   {"a,3,5,,,", "b,3,3,,,", "c,3,5,,,", "main7,4,0,2,30,<number>/<number> in <FinishCondition>"});
  // Groups keep the order in which the file first mentions them, not numeric order.
  EXPECT_THAT(StaticTask::GetAllAchieve().Keys(), ElementsAre(5, 3));
  EXPECT_EQ(StaticTask::GetAllAchieve().at(5).size(), 2);
  EXPECT_EQ(StaticTask::GetDiscription(StaticTask::GetMainGuideTask(7)->ID), "30/30 in 2");

  EXPECT_EQ(StaticBattlePass::GetBattlePassDailyLevel(50), 0);
  Fill<StaticBattlePass>("Level,Exp", {"1,100", "2,200", "3,300"});
  // Exp is the cost of each single level, so the thresholds are the sums 100, 300 and 600. More
  // than that stays at the last level.
  for (const auto& [exp, level] : {std::pair{99, 0}, {100, 1}, {599, 2}, {600, 3}, {9999, 3}}) {
    EXPECT_EQ(StaticBattlePass::GetBattlePassDailyLevel(exp), level);
  }
}

TEST_F(TablesTest, RankingBands) {
  Fill<StaticRankWave>("Wave,TargetPower", {"1,0", "2,100", "3,200"});
  for (const auto& [power, wave] : {std::pair{50.f, 1}, {150.f, 2}, {250.f, 3}}) {
    EXPECT_EQ(StaticRankWave::GetWave(power), wave);
  }
  Fill<StaticRankPowerGrowUp>("Level,PowerGrowUp1", {"0,1.1", "1000,1.05", "500,1.2"});
  // The levels are out of order on purpose: 2000 gets the 1.2 of level 500, not the 1.05 of the
  // higher level 1000.
  EXPECT_EQ(StaticRankPowerGrowUp::GetRankPowerGrow(2000), 1.2f);
  EXPECT_EQ(StaticRankPowerGrowUp::GetRankPowerGrow(-5), 0);

  Allow("is no range");
  // The lone 9 is logged and skipped. An hour range excludes its end, so 8 belongs to the second
  // row and 23 to none, while the rank ranges below include both ends.
  Fill<StaticRankActiveTime>("ID,ActiveTime", {"1,0-8;9", "2,8-23"});
  EXPECT_EQ(StaticRankActiveTime::GetActiveDataByHour(8)->ID, 2);
  EXPECT_EQ(StaticRankActiveTime::GetActiveDataByHour(23), nullptr);
  Fill<StaticRankReward>("Rank", {"1", "2;3", "4;10"});
  EXPECT_EQ(StaticRankReward::GetRankReward(3)->Rank, "2;3");
  EXPECT_EQ(StaticRankReward::GetRankReward(11), nullptr);
}

TEST_F(TablesTest, TreeStepsAndGiftDays) {
  Fill<StaticTreasureTree>("LevelIndex,LevelID", {"1,1", "2,2", "7,1001", "3,3"});
  // The walk stops at index 7, so the row for 3 that follows it is not counted.
  EXPECT_EQ(StaticTreasureTree::GetTreasuresAttributesByLevel(5).size(), 2);
  EXPECT_EQ(StaticTreasureTree::GetBreachCount(), 1);

  Fill<StaticSignInSeven>("DayIndex", {"2", "3", "7"});
  // A stored day that the table lacks goes back to the first day, 2, unless it lies past the last
  // day, 7, in which case it is kept.
  for (const auto& [stored, kept] : {std::pair{1, 2}, {3, 3}, {5, 2}, {8, 8}}) {
    EXPECT_EQ(StaticSignInSeven::CheckData(stored), kept);
  }
}

TEST_F(TablesTest, EmptyTablesGiveNeutralAnswers) {
  Allow("has no");
  EXPECT_EQ(StaticChapter::GetChapter(1001), nullptr);
  EXPECT_EQ(StaticChapter::GetClimbTowerIDByWaveIndex(0), 0);
  EXPECT_EQ(StaticTimeBox::GetFirstBox(), nullptr);
  EXPECT_EQ(StaticTravelCat::GetFirstTravelCat(), nullptr);
  EXPECT_EQ(StaticSignInSeven::CheckData(4), 4);
  EXPECT_EQ(StaticNickName::GetRandomText(), "");
  EXPECT_TRUE(StaticEquipStrengthen::EquipIsMaxLevel(0));
  // One message for each of the seven queries above.
  EXPECT_EQ(CountLogged("has no"), 7);
}

TEST_F(TablesTest, AskingForMoreNamesThanExistGivesThemAll) {
  Fill<StaticNickName>("ID,NickName", {"1,胖橘", "2,煤球", "9,汤圆"});
  // Three rows stand for the numbers 1 to 3. No row has ID 3, so the last name is the placeholder,
  // and the row with ID 9 is not reached.
  EXPECT_THAT(StaticNickName::GetRandomNames(10), UnorderedElementsAre("胖橘", "煤球", "暂无名字"));
  EXPECT_EQ(RandomData::RandomNum(5, 2, true).size(), 5);
}

TEST(AttributeTypeTest, NamesAndCodesAgree) {
  // The hero tests expect this same number of entries in an attribute total, so a new attribute
  // changes both.
  EXPECT_EQ(AllAttributeTypes().size(), 1237);
  EXPECT_TRUE(std::ranges::is_sorted(AllAttributeTypes()));
  EXPECT_EQ(EnumName(static_cast<AttributeType>(20105)), "MaxHpFinalPct");
  EXPECT_EQ(EnumFromName<AttributeType>("LeiQiuNumNumAdd"), AttributeType::LeiQiuNumNumAdd);
  EXPECT_TRUE(IsAttributeType(534401));
  // The codes have gaps: 20105 is an attribute and 20106 is not, so a cast alone does not prove
  // that a number names one.
  EXPECT_FALSE(IsAttributeType(20106));
}

}  // namespace
