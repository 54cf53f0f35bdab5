/*
 * Runs the content check over the shipped assets and over deliberately damaged ones, and compares
 * the findings as text. The fixture puts its own folder in front of the shipped one, so a file
 * planted there hides the shipped file of the same name. A test plants whole files or, through
 * PlantCell, a single changed cell, and then asks Findings for the topics it is about.
 */
#include "tools/check/ContentCheck.h"

#include <fstream>

#include "engine/scene/Resources.h"
#include "tests/support/GameTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// The shipped assets under a folder of our own, whose files win.
class ContentCheckTest : public GameTest {
 protected:
  ContentCheckTest() {
    // The planted folder has to come first to win, and the roots have to be set before Start.
    options.resourceRoots = {mPlanted.Path(), options.resourceRoots.front()};
    Start();
  }

  void Plant(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((mPlanted.Path() / file).parent_path());
    std::ofstream(mPlanted.Path() / file) << text;
    Resources::SetRoots(Resources::Roots());  // forgets the layouts already loaded
  }

  /// Changes one cell of a shipped table, in the row that begins with `key`.
  void PlantCell(const std::string& table, const std::string& key, const std::string& column,
                 const std::string& value) {
    const std::string file = Report::TableFile(table);
    // An earlier planted copy would hide the shipped table from ReadFile below, and its changes
    // would pile up with this one.
    std::filesystem::remove(mPlanted.Path() / file);
    std::vector<std::string> lines = Utils::ParseList<std::string>(Resources::ReadFile(file).value(), '\n');
    // The second line of a table holds the column names; data begins in the fourth, after three
    // heading lines.
    const auto names = Utils::Split(lines[1], ',');
    // The comma keeps a short key from matching a longer one: "1," does not match a row that
    // begins with "1_1,".
    const auto row = std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(key + ","); });
    ASSERT_NE(row, lines.end());
    auto cells = Utils::ParseList<std::string>(*row, ',');
    // The place of the name in the heading is the place of the cell in the row. With an unknown
    // column the index is the number of names, and at() throws if the row has no such cell.
    cells.at(std::ranges::find(names, column) - names.begin()) = value;
    *row = fmt::to_string(fmt::join(cells, ","));
    Plant(file, fmt::to_string(fmt::join(lines, "\n")));
  }

  static std::vector<std::string> Findings(const std::vector<std::string>& topics) {
    std::vector<std::string> lines;
    for (const Finding& finding : ContentCheck::Run(topics)) lines.push_back(finding.ToString());
    return lines;
  }

  TemporaryFolder mPlanted;
};

TEST_F(ContentCheckTest, TheShippedTablesAgreeWithEachOther) {
  // Nothing is planted here, so this is the baseline for the mistakes below: these topics have no
  // findings of their own on the shipped tables.
  EXPECT_THAT(Findings({"constants", "items", "heroes", "chapters", "build", "guide", "lessons", "tasks", "features", "ranking",
                        "skills"}),
              IsEmpty());
}

TEST_F(ContentCheckTest, NamesTheCellOfAPlantedMistake) {
  // Each entry breaks one cell and gives a part of the expected reason. "1;2;3;4;" fails through
  // its trailing separator, "0;0;0;0;0;0;1" puts the whole weight on quality 7, and a GuideTask 1
  // that leads to task 1 comes back to itself.
  const struct {
    std::string topic, table, row, column, value, reason;
  } mistakes[] = {
      {"constants", "Config", "FishMaxTimes", "Value", "three", "not a valid number"},
      {"constants", "Config", "TreasureLevelLuck", "Value", "1;2;3;4;", "not a valid number"},
      {"constants", "Config", "ShopBoxQualityWeightRole", "Value", "5;5", "no hero of quality 1"},
      {"constants", "Config", "ShopBoxRoleQualityFloors", "Value", "0;20", "can be empty"},
      {"items", "Equip", "XL202", "SuitID", "Bamboo2", "no such set"},
      {"heroes", "NeigongTalent", "101", "AttributeType", "101", "no effect on a hero"},
      {"chapters", "Chapter", "3", "EnemyWavesHPkPower", "1;1", "needs at least"},
      {"chapters", "Chapter", "3", "EquipDropQualityWeight", "0;0;0;0;0;0;1", "no random Sword of quality 7"},
      {"chapters", "ChapterWave", "1_1", "Enemys", "gou1;dragon", "Enemy has no row \"dragon\""},
      {"build", "ChapterLevelExp", "7", "Exp", "0", "above 0"},
      {"guide", "GuideTask", "1", "NextTaskId", "1", "comes back"},
      {"guide", "Guide", "KillEnemy", "Index", "12", "the step before it is missing"},
      {"lessons", "Guide", "SeeMp", "SkipStageID", "0", "in no other"},
      {"lessons", "Guide", "Retreat", "OpenMod", "0", "out of the tutorial battle"},
      {"lessons", "Guide", "SeeMp", "Index", "1", "another step has this place"},
      {"tasks", "Task", "daily1", "TaskType", "601", "never advances"},
      {"features", "TreasureTree", "6", "LevelID", "0", "above every LevelIndex"},
      {"ranking", "RankWave", "9", "TargetPower", "1", "above the row before"},
      {"pictures", "Prop", "Gold", "Icon", "nugget", "no picture Common/Prop/nugget"},
      {"skills", "Enemy", "gou1", "SkillList", "Bark", "no file Data/Skill/Skill_Bark.xml"},
      {"skills", "ChapterAbility", "3001", "Skill", "EnemyDart", "never starts"},
      {"templates", "Enemy", "gou1", "Mod", "EnemyPoodle", "no file Battle/Unit/EnemyPoodle.xml"},
  };
  for (const auto& mistake : mistakes) {
    PlantCell(mistake.table, mistake.row, mistake.column, mistake.value);
    const std::string place = fmt::format("CSV/{}.csv, row {}, column {}:", mistake.table, mistake.row, mistake.column);
    // Contains, not ElementsAre, because one wrong cell may upset further rules of the same topic.
    EXPECT_THAT(Findings({mistake.topic}), Contains(AllOf(HasSubstr(place), HasSubstr(mistake.reason))));
    // Takes the broken table away, so that the next mistake is judged against shipped tables
    // alone.
    std::filesystem::remove_all(mPlanted.Path() / "CSV");
  }
}

TEST_F(ContentCheckTest, RejectsWhatTheLoaderLetsPass) {
  Plant("CSV/Tips.csv", "");
  // With three heading lines, "1,胖橘" is row 4 and "2,多了,一格" is row 5, which has three cells for
  // two columns and is dropped.
  Plant("CSV/NickName.csv", "-\nID,NickName\n-\n1,胖橘\n2,多了,一格\n");
  Plant("CSV/Unlock.csv", "-\nId,UnlockChapter,UnlockWave\n-\n1,soon,0\n");
  EXPECT_THAT(Findings({}), testing::ElementsAre(HasSubstr("Unlock.csv, row 4, column UnlockChapter"),
                                                 HasSubstr("Tips.csv: the table is missing"),
                                                 HasSubstr("NickName.csv, row 5: dropped")));
}

TEST_F(ContentCheckTest, FitsWaveScriptsToTheirEnemies) {
  // EnemyId is accepted as text and as a number. The highest one, 9, calls for nine enemies where
  // row 1_1 has 5, and the wave type Boss calls for a boss among them.
  Plant("StreamingAssets/Rows1.json", R"({"WaveTypeId": "Boss", "ExecuteList": [
    {"ExecuteType": "AppointEnemy", "EnemyList": [{"EnemyId": "1"}, {"EnemyId": 9}]}]})");
  // A lone brace is not valid JSON, so the finding has to name the file.
  Plant("StreamingAssets/Horde2.json", "{");
  const auto findings = Findings({"waves"});
  EXPECT_THAT(findings, Contains(HasSubstr("row 1_1, column Enemys: has 5 entries but needs at least 9")));
  EXPECT_THAT(findings, Contains(HasSubstr("row 1_1, column Enemys: a boss wave needs a boss")));
  EXPECT_THAT(findings, Contains(HasSubstr("StreamingAssets/Horde2.json")));
}

TEST_F(ContentCheckTest, FitsSkillsToTheirTriggersAndMissesTemplatesThatNobodyUses) {
  // One file causes both findings: it fires Always yet takes its bullets' direction from the
  // creator, and by naming SkillConfig_Common it leaves SkillConfig_FireSystemDragon without a
  // user.
  Plant("Data/Skill/Skill_FireSystemDragon.xml", R"(<SkillDataObject TriggerType="Always">
    <SkillTemplateConfig is="SkillConfig_Common" mIsBulletMoveDirWithCreater="true"/></SkillDataObject>)");
  const auto findings = Findings({"skills"});
  EXPECT_THAT(findings, Contains(HasSubstr("FireSystemDragon needs a direction")));
  EXPECT_THAT(findings, Contains(HasSubstr("no skill in play uses SkillConfig_FireSystemDragon")));
}

TEST_F(ContentCheckTest, FindsTutorialStepsThatWouldNeverEnd) {
  // Greeting is placed here as well as in the shipped assets, hence 2 times. Unheard has no table
  // row, no tap target and a finish command that is not posted.
  Plant("UI/Lesson.xml", R"(<GuideCtrl>
    <mGuideList mGuideID="Greeting" mGuideType="Custom"/>
    <mGuideList mGuideID="Unheard" mFinishedCommand="NotifyClickAutoFight"/></GuideCtrl>)");
  // An empty main scene hides the shipped one, and with it the only place of HomeWelcome, hence 0
  // times.
  Plant("Scenes/MainScene.xml", "<Scene/>");
  const auto findings = Findings({"lessons"});
  for (const char* expected : {"Greeting takes no tap", "row Greeting, column GuideID: is placed 2 times", "Unheard has no row",
                               "Unheard has nothing to tap", "Unheard waits for a finish command that nothing posts",
                               "row HomeWelcome, column GuideID: is placed 0 times"}) {
    EXPECT_THAT(findings, Contains(HasSubstr(expected)));
  }
}

TEST_F(ContentCheckTest, CountsTheMapPlacesOfEachPage) {
  const std::string file = "UI/ChapterLevel/ChapterMapDialog.xml";
  const std::string shipped = Resources::ReadFile(file).value();
  EXPECT_THAT(Findings({"templates"}), Not(Contains(HasSubstr("of the map"))));

  // The last place of the first page moves to the second: as many places as before, but chapter 15 has none.
  const std::string lastOfFirstPage = "    <Node at=\"820 5190\"/>\n";
  std::string moved = shipped;
  // If the shipped layout no longer has this line, find gives npos and erase throws, so the test
  // cannot pass on an unchanged file.
  moved.erase(moved.find(lastOfFirstPage), lastOfFirstPage.size());
  // The search starts at the id of the second page, so the place goes in front of that page's
  // first one.
  moved.insert(moved.find("    <Node at=", moved.find("id=\"mPage2\"")), lastOfFirstPage);
  Plant(file, moved);
  EXPECT_THAT(Findings({"templates"}),
              Contains(HasSubstr("CSV/Chapter.csv, row 15, column Id: page 1 of the map has places for 14 chapters only")));

  // Dropping a place of the second page leaves chapter 20 without one.
  const std::string lastOfSecondPage = "    <Node at=\"780 2100\"/>\n";
  std::string fewer = shipped;
  fewer.erase(fewer.find(lastOfSecondPage), lastOfSecondPage.size());
  Plant(file, fewer);
  const auto findings = Findings({"templates"});
  // Page 1 holds chapters 1 to 15 and page 2 the next five. With four places left on page 2,
  // chapters 16 to 19 still fit and 20 does not.
  EXPECT_THAT(findings, Contains(HasSubstr("row 20, column Id: page 2 of the map has places for 4 chapters only")));
  EXPECT_THAT(findings, Not(Contains(HasSubstr("row 19,"))));
}

TEST_F(ContentCheckTest, LoadsEveryLayout) {
  Plant("UI/Sound.xml", "<Node/>");
  Plant("UI/Broken.xml", "<Node><NoSuchTag/></Node>");
  const auto findings = Findings({"layouts"});
  EXPECT_THAT(findings, Contains(HasSubstr("UI/Broken.xml")));
  EXPECT_THAT(findings, Not(Contains(HasSubstr("UI/Sound.xml"))));
}

}  // namespace
