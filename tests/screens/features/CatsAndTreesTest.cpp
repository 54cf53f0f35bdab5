/*
 * Checks the cat house, the prayer dialog and the treasure trees, partly on real screens and
 * partly on their bare rules. The screen tests start from the home screen, change the player's
 * data, and only then open a dialog, because it has to show the state it finds at that moment.
 * Short scripts press the buttons, and the tests then read the nodes for what is lit or chosen.
 * The tests at the end need no screen: they call TreeSteps and ScrollViewAdsorbent directly with
 * tables of inputs and results.
 */
#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/tables/BattleTables.h"
#include "model/rewards/PropRewardItem.h"
#include "data/tables/FeatureTables.h"
#include "screens/features/trees/RewardItem.h"
#include "screens/features/trees/ScrollViewAdsorbent.h"
#include "screens/features/trees/TreeSteps.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "ui/DialogManager.h"

namespace {

class CatsAndTreesTest : public HomeScreenTest {
 protected:
  CatsAndTreesTest() { GoHomeAt(7); }

  /// The places of the glowing lanterns on the open tree dialog, from the top page down.
  static std::vector<int> GlowingLanterns() {
    const auto lanterns = Node::Find("Pages")->GetComponentsInChildren<RewardItem>();
    std::vector<int> glowing;
    for (int i = 0; i < Count(lanterns); ++i) {
      if (lanterns[i]->GetNode()->FindChild("mLight")->IsActive()) glowing.push_back(i);
    }
    return glowing;
  }
};

TEST_F(CatsAndTreesTest, ACatThatIsReachedButHasNotMovedInKeepsItsCondition) {
  // Without its record the cat has not moved in, so the dialog has to show the text that says how
  // to get it.
  User().mTravelCatInfos.erase("cat2");
  Open(Constant::CatHouseDialog);
  Run("wait 2\nexpect text 通过第6-6关获得");
}

TEST_F(CatsAndTreesTest, AWelcomeWithoutANewCatCanBeClosed) {
  // With no cat marked as new the dialog has nobody to present, and its button must still close
  // it.
  for (const auto& [id, cat] : User().mTravelCatInfos) cat->isNew = false;
  Open(Constant::CatWelcomeDialog);
  Run("press 欢迎回家\nuntil no dialog UI/KeepCat/CatWelcomeDialog 1");
}

TEST_F(CatsAndTreesTest, AFifthCatIsLoggedAndLeftOut) {
  for (const char* id : {"cat3", "cat4", "cat5"}) {
    // Each cat gets its own copy of the record, so a change to one does not reach the others.
    User().mTravelCatInfos[id] = std::make_shared<TravelCatInfo>(*User().mTravelCatInfos.at("cat1"));
  }
  Allow("no spot for the cat cat5");
  Run("press KeepCat\nuntil scene CatScene\nuntil button 欢迎回家");
  // The search text names no cat, so a count of one also proves that cat3 and cat4 found their
  // places.
  EXPECT_EQ(CountLogged("no spot"), 1);
}

TEST_F(CatsAndTreesTest, ThePrayerOffersGoldFirstThenTheHeroesFromTheRarest) {
  // The order below depends on which heroes are owned and when they came, so the start must be
  // role101 alone.
  ASSERT_EQ(GameFunction::GetUnlokedRoles(), std::vector<std::string>{"role101"});
  // role102 is unlocked before role106 and keeps that place below, while role103, unlocked first
  // of all, comes after both.
  for (const char* hero : {"role103", "role102", "role105", "role106"}) User().UnlockRole(hero);
  const Ref<BaseDialog> prayer = Open(Constant::CatParyDialog, {{"CatPary", std::string("role105")}});
  // The cells are read afresh at each call, and a star marks the chosen one. The dialog opens with
  // role105 chosen, as its parameter asks.
  const auto cells = [&] {
    std::vector<std::string> shown;
    for (const Node* cell : prayer->GetNode()->FindDescendant("mParent")->Children()) {
      const std::string& id = cell->GetComponent<PropRewardItem>()->PrayId();
      shown.push_back(cell->FindDescendant("mChooseImgObj")->IsActive() ? "*" + id : id);
    }
    return shown;
  };
  // Heroes of one quality keep the order in which they were met.
  EXPECT_THAT(cells(), testing::ElementsAre("Gold", "role102", "role106", "role103", "*role105", "role101"));
  // The second cell is role102. The mark moves there from role105, and the order stays.
  Run("press ButtonShowDetailClick 2");
  EXPECT_THAT(cells(), testing::ElementsAre("Gold", "*role102", "role106", "role103", "role105", "role101"));
}

TEST_F(CatsAndTreesTest, TheBonusSummaryAddsTheStepsTakenToTheBaseValues) {
  // The third row raises two attributes at once, and its IDs and values are paired by position:
  // 10103 by 0.06 and 20103 by 0.05. The last row has tag 3, which stands for no number, so its
  // 0.5 must not reach the sum.
  StaticTreasureTree::Load(
      "-\nLevelIndex,LevelID,Describe,AttributeType,AttributeUp,AttributeIcon,Price,Time,ParseTags,AttributeDescribe\n-\n"
      "1,1,攻击,10103,0.04,tree_attack,1,1,1,-\n"
      "2,1001,宝物栏位,400401,1,tree_slot,1,0,2,-\n"
      "3,2,双修,10103;20103,0.06;0.05,tree_hp,1,1,1,-\n"
      "4,3,虚名,10103,0.5,tree_hp,1,1,3,-\n");
  const auto base = [](int code) { return StaticAttribute::Find(code)->BasicsValue; };
  const auto sums = [](int levelIndex) {
    std::vector<std::pair<int, float>> lines;
    for (const TreeSteps::BonusLine& line : TreeSteps::SumBonuses(levelIndex)) lines.emplace_back(line.ID, line.value);
    return lines;
  };
  using testing::Pair;
  using testing::FloatEq;
  // With no step taken there is already one line for each attribute in the table, in the order of
  // first appearance. 10103 stands in three rows and still gets one line.
  EXPECT_THAT(sums(0), testing::ElementsAre(Pair(10103, FloatEq(base(10103))), Pair(400401, FloatEq(base(400401))),
                                            Pair(20103, FloatEq(base(20103)))));
  // 10103 gains 0.04 from the first step and 0.06 from the third, 0.1 in all.
  EXPECT_THAT(sums(3), testing::ElementsAre(Pair(10103, FloatEq(base(10103) + 0.1f)),
                                            Pair(400401, FloatEq(base(400401) + 1)),
                                            Pair(20103, FloatEq(base(20103) + 0.05f))));
  // A step without a number adds nothing, even once it is taken.
  EXPECT_EQ(sums(4), sums(3));
  EXPECT_EQ(TreeSteps::SumBonuses(3).front().des, StaticAttribute::Find(10103)->Remark);
}

TEST_F(CatsAndTreesTest, OnlyTheGrowingLevelGlowsUntilItIsCollected) {
  User().mTreasureTreeLevelIndex = 7;
  User().mTreasureTreeStatus = TreasureTreeStatus::Complete;
  Open(Constant::DivineTreesDialog);
  // The pages run from the top down and the first tree is the lowest, so the second tree is the
  // last page but one. With four trees, say, two pages of lanterns come before it, and the 1 added
  // picks its second lantern.
  const int secondOfSecondTree = (TreeSteps::TreeCount() - 2) * TreeSteps::kLevelsPerTree + 1;
  EXPECT_THAT(GlowingLanterns(), testing::ElementsAre(secondOfSecondTree));
  Run("press Nurture\nwait 1");
  EXPECT_THAT(GlowingLanterns(), testing::IsEmpty());
}

TEST_F(CatsAndTreesTest, TheActionAreaGoesWithTheLastLevel) {
  // The index counts from zero, so this is the last level. Once it is collected there is nothing
  // left to grow, and the button has to go.
  User().mTreasureTreeLevelIndex = StaticTreasureTree::GetCount() - 1;
  User().mTreasureTreeStatus = TreasureTreeStatus::Complete;
  Open(Constant::DivineTreesDialog);
  Run("press Nurture\nwait 2\nexpect no button Nurture");
}

TEST(TreeStepsTest, FiveBonusesOfOnePercentReadAsFive) {
  TreeSteps::BonusLine line{.parseTag = TreeSteps::kPercent};
  EXPECT_EQ(line.Text(), "0%");
  // Adding 0.01 five times as a float can end slightly off 0.05, so the text has to round: cutting
  // off the decimals could show 4%.
  for (int i = 0; i < 5; ++i) line.value += 0.01f;
  EXPECT_EQ(line.Text(), "+5%");
}

TEST(TreeStepsTest, LanternsWriteTheirBonusAndLevel) {
  // Tag 1 turns a fraction into a percentage, tag 2 shows the number as it is, and tag 3 shows
  // nothing. A zero reads "+0%" on a lantern, while a summary line writes it without the sign.
  const std::tuple<const char*, int, const char*> bonuses[] = {
      {"0.15", 1, "+15%"}, {"-0.05", 1, "-5%"}, {"0", 1, "+0%"}, {"15", 2, "+15"}, {"1", 3, ""}};
  for (const auto& [value, tag, text] : bonuses) {
    Static_TreasureTree_t step;
    step.AttributeUp = value;
    step.ParseTags = tag;
    EXPECT_EQ(TreeSteps::BonusText(step), text);
  }
  // A lantern has two places for numerals. From 21 on a level that is no round ten drops the 十 in
  // the middle, so 25 is 二五. For 7 and 10 one of the two places stays empty.
  for (const auto& [level, text] : {std::pair{7, "七"}, {10, "十"}, {13, "十三"}, {20, "二十"}, {25, "二五"}}) {
    const auto [first, second] = TreeSteps::LanternNumerals(level);
    EXPECT_EQ(first + second, text);
  }
}

TEST(ScrollViewAdsorbentTest, ADragOverFourPagesSnapsInItsDirection) {
  // Each entry is the position, the rise of the drag and the expected page. At 100 a rise of 100
  // leads to page 1, but a fall of 900 to page 0. A fall at 0, a rise at 3000 and a drag without
  // any rise have no target, which is an empty result and not page 0.
  const std::tuple<float, float, std::optional<int>> drags[] = {{100, 100, 1},   {860, 860, 2},   {2900, 900, 3},
                                                                {1900, -100, 1}, {1100, -900, 0}, {100, -900, 0},
                                                                {0, -300, {}},   {3000, 300, {}}, {1500, 0, {}}};
  for (const auto& [y, rise, page] : drags) EXPECT_EQ(ScrollViewAdsorbent::TargetPage(y, rise, 4), page) << y;
}

}  // namespace
