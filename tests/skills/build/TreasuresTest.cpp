/*
 * Tests the treasures of a battle: how gained ones compose and mix, what a sale gives back and
 * undoes, and what the shop draws, charges and saves. The tests put treasures straight into the
 * hero's list with Gain or go through BuyTreasure, SellTreasure and the shop dialog. PlantOdds
 * fixes the shop's weights, and the player's collected ids limit what it can draw. The fixture
 * sets the discount chance to 0, so prices stay fixed unless a test raises it.
 */
#include <set>

#include "data/Constant.h"
#include "engine/widgets/Text.h"
#include "tests/skills/build/BuildTest.h"
#include "ui/BaseDialog.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class TreasuresTest : public BuildTest {
 protected:
  TreasuresTest() { Set(Hero(), AttributeType::DiscountProbability, 0); }

  static BattleTreasureList& Owned() { return Hero().mBattleTreasureDataList; }
  // The pointer is copied because back() refers to a slot of the very list that the sale shortens.
  static void SellAll() {
    while (!Owned().empty()) Battle().SellTreasure(BattleTreasurePtr(Owned().back()));
  }
  static std::set<std::string> ManyOffers() {
    const Names offers = Listed(Battle().GetComplexCanObtainTreasure(200));
    return {offers.begin(), offers.end()};
  }
  /// The shop's odds for the coming wave: five quality weights, then five level weights.
  static void PlantOdds(const std::string& weights, int wavesAhead = 1) {
    // The row id is the pattern times 1000 plus a wave, so pattern 1 at wave 2 with one wave ahead
    // gives 1003. The weights are pasted into the columns as they are and must be ten numbers.
    StaticTreasureQualityProbability::Load(fmt::format(
        "labels\nTreasureId,QualityWeight1,QualityWeight2,QualityWeight3,QualityWeight4,QualityWeight5,LevelWeight1,"
        "LevelWeight2,LevelWeight3,LevelWeight4,LevelWeight5,TreasureQualityPattern\ntypes\n{},{},1\n",
        Battle().Chapter().TreasureQualityPattern * 1000 + Battle().mCurWave + wavesAhead, weights));
  }
};

TEST_F(TreasuresTest, TreasuresComposeAndMix) {
  struct Case {
    Names owned;
    int ownedLevel;
    Names gained;
    Names result;
  };
  // Three alike of one level compose into the next: the three 601 at level 1 become a third 601:2,
  // and those become 601:3. Level 5 is the top, so three of them stay. Mixing needs partners of
  // equal level; h101 takes up both copies of h102, h201 prefers h202 to h203, and a mixed h1 can
  // itself complete three.
  const Case cases[] = {
      {{"601", "601"}, 2, {"601", "601", "601"}, {"601:3"}},
      {{"601", "601", "601"}, 5, {}, {"601:5", "601:5", "601:5"}},
      {{"h102", "h102"}, 1, {"h101"}, {"h1:1"}},
      {{"h102"}, 2, {"h101"}, {"h102:2", "h101:1"}},
      {{"h1", "h1"}, 1, {"h101", "h102"}, {"h1:2"}},
      {{"h203", "h202"}, 1, {"h201"}, {"h203:1", "h22:1"}},
      {{"h203"}, 1, {"h201"}, {"h23:1"}},
  };
  for (const Case& one : cases) {
    Gain(one.owned, one.ownedLevel);
    Gain(one.gained);
    EXPECT_EQ(Listed(Owned()), one.result);
    SellAll();
  }
}

TEST_F(TreasuresTest, SellingUndoesEveryShippedTreasure) {
  const AttributeComponent before = *Hero().mAttributeComponent;
  for (const Static_ChapterTreasure_t& row : StaticChapterTreasure::GetAllDatas()) {
    SCOPED_TRACE(row.ID);
    for (int level = 1; level <= kMaxTreasureLevel; ++level) Gain({row.ID}, level);
    // Two more at level 1 make three with the first, so the sales also have to undo a composed
    // treasure.
    Gain({row.ID, row.ID});
    EXPECT_EQ(Count(Hero().mBattleSkillDataList), NamesSkill(row.Skill) ? Count(Owned()) : 0);
    SellAll();
    EXPECT_THAT(Hero().mBattleSkillDataList, IsEmpty());
    for (const AttributeType kind : kAttributeKinds) {
      const float expected = before.GetAbilityByType(kind);
      ASSERT_NEAR(Hero().Attribute(kind), expected, 1e-5f * (1 + expected)) << static_cast<int>(kind);
    }
  }
}

TEST_F(TreasuresTest, ASaleOnlyTakesTheHpThatNoLongerFits) {
  Set(Hero(), AttributeType::Hp, 100);
  Gain({"602"});
  SellAll();
  // 602 gave the hero kHp / 10 on top of the 100; as that still fits under the lowered maximum,
  // the sale leaves it.
  EXPECT_NEAR(Hero().GetCurHp(), 100 + kHp / 10, 1);
}

TEST_F(TreasuresTest, AFullHeroCanBuyOnlyWhatComposes) {
  Set(Hero(), AttributeType::TreasureCanHaveNum, 2);
  Gain({"601", "601"});
  Battle().mTreasureMoney = 0;
  EXPECT_EQ(Battle().CanBuyTreasure(*MakeTreasure("602")), BuyTreasureResult::NO_POS);
  // A level 2 does not match the two level 1 copies, so it needs a slot of its own. Room is
  // checked before money, which is why the missing coins only show on the next line.
  EXPECT_EQ(Battle().CanBuyTreasure(*MakeTreasure("601", 2)), BuyTreasureResult::NO_POS);
  EXPECT_EQ(Battle().CanBuyTreasure(*MakeTreasure("601")), BuyTreasureResult::NO_MONEY);
  Battle().mTreasureMoney = StaticChapterTreasure::Find("601")->Price;
  EXPECT_EQ(Battle().CanBuyTreasure(*MakeTreasure("601")), BuyTreasureResult::SUCCESS);
}

TEST_F(TreasuresTest, AnOfferIsTradedOnceAtItsDiscountedPrice) {
  Set(Hero(), AttributeType::DiscountProbability, 1);
  Set(Hero(), AttributeType::DiscountValue, 0.5f);
  Set(Hero(), AttributeType::TreasureSellDiscount, 0.25f);
  Battle().mTreasureMoney = 100;
  const BattleTreasurePtr offer = MakeTreasure("119", 3);
  Battle().BuyTreasure(offer);
  Battle().BuyTreasure(offer);
  // At half price the offer costs 30, and the second purchase of the same offer changes nothing.
  EXPECT_EQ(Battle().mTreasureMoney, 70);
  EXPECT_THAT(Listed(Owned()), ElementsAre("119:3"));
  Battle().SellTreasure(offer);
  Battle().SellTreasure(offer);
  // A quarter of the 30 paid is 7.5, of which 7 coins come back, and only once.
  EXPECT_EQ(Battle().mTreasureMoney, 77);
}

TEST_F(TreasuresTest, TheShopDrawsCollectedTreasuresByTheOddsAndLuck) {
  User().mTreasureIds = {"501", "119"};
  // Qualities that the player lacks do not count, however likely.
  PlantOdds("9000,5,9000,0,9000,5,0,0,0,0");
  EXPECT_THAT(ManyOffers(), ElementsAre("501:1"));

  Set(Hero(), AttributeType::TreasureQuality4WeightAdd, 5);
  EXPECT_THAT(ManyOffers(), UnorderedElementsAre("501:1", "119:1"));

  User().mTreasureIds = {"501"};
  Set(Hero(), AttributeType::Luck, 3);
  EXPECT_THAT(ManyOffers(), UnorderedElementsAre("501:1", "501:2", "501:3"));
}

TEST_F(TreasuresTest, WithoutOddsOrTreasuresTheShopIsEmpty) {
  // This row belongs to the current wave, while the shop looks for that of the next one.
  PlantOdds("1,1,1,1,1,1,1,1,1,1", 0);
  EXPECT_THAT(Battle().GetRefreshTreasureList(), IsEmpty());
  PlantOdds("1,1,1,1,1,1,1,1,1,1");
  User().mTreasureIds.clear();
  EXPECT_THAT(Battle().GetRefreshTreasureList(), IsEmpty());
  EXPECT_EQ(CountLogged("The treasure shop has no offers"), 2);
}

TEST_F(TreasuresTest, ARefreshCostsItsPriceAndNothingWhenTheCoinsFallShort) {
  Run("treasures 601 602");
  DialogManager::Instance->CreateDialog(Constant::SelectTreasureDialog);
  Wait(.3f);
  const int price = Battle().GetRefreshTreasureNeedMoney();
  ASSERT_GT(price, 0);
  Battle().mTreasureMoney = price;
  const BattleTreasureList stocked = Battle().mCanSelectTreasureDataList;
  Press("Refresh");
  EXPECT_EQ(Battle().mTreasureMoney, 0);
  ASSERT_FALSE(Battle().mCanSelectTreasureDataList.empty());
  EXPECT_NE(Battle().mCanSelectTreasureDataList.front(), stocked.front());
  EXPECT_EQ(User().mBattleData.mBattlePlayerSaveData->mTreasureMoney, 0);

  const BattleTreasureList drawn = Battle().mCanSelectTreasureDataList;
  Press("Refresh");
  EXPECT_TRUE(IsOpen(Constant::AddAncientCoinsDialog));
  EXPECT_EQ(Battle().mTreasureMoney, 0);
  EXPECT_EQ(Battle().mCanSelectTreasureDataList, drawn);
}

TEST_F(TreasuresTest, TheShopOpenedFromTheTalentChoiceLeavesItPausedWithTheNewCoins) {
  Run("reach 10");
  Battle().StartSelectTalent(false);
  Battle().mCanSelectTalentDataList = {MakeTalent("101"), MakeTalent("102"), MakeTalent("103")};
  Wait(1);
  Press("Treasure");
  Wait(.3f);
  ASSERT_TRUE(IsOpen(Constant::SelectTreasureDialog));
  Battle().mTreasureMoney = 345;
  Press("Close");
  Wait(.3f);
  EXPECT_FALSE(IsOpen(Constant::SelectTreasureDialog));
  // The talent choice still lies open beneath the shop, so the battle may not resume yet.
  EXPECT_TRUE(Battle().mIsPause);
  std::vector<std::string> shown;
  for (const Text* text : DialogManager::Instance->FindDialog(Constant::SelectTalentDialog)->GetNode()
                              ->GetComponentsInChildren<Text>()) {
    shown.push_back(text->text);
  }
  EXPECT_THAT(shown, testing::Contains("345"));
  Press("Card1");
  Wait(1);
  EXPECT_FALSE(Battle().mIsPause);
}

TEST_F(TreasuresTest, EveryShippedTreasureFitsItsCard) {
  for (const Static_ChapterTreasure_t& row : StaticChapterTreasure::GetAllDatas()) {
    SCOPED_TRACE(row.ID);
    // One more offer than there are cards.
    Run(fmt::format("treasures {0} {0}:2 {0}:4 {0}:5 {0}:3", row.ID));
    DialogManager::Instance->CreateDialog(Constant::SelectTreasureDialog);
    Run("wait .3\nexpect button Buy4\npress Close\nwait .1");
  }
}

TEST_F(TreasuresTest, ASoldTreasureTakesItsOrbitersAndItsUnfinishedCastWithIt) {
  Gain({"h101"});
  Gain({"h101"}, 2);
  Wait(1);
  const std::vector<BattleBulletPtr> fish = Bullets();
  ASSERT_EQ(Count(fish), 2);
  Battle().SellTreasure(BattleTreasurePtr(Owned().front()));
  Step();
  // Their different levels kept the two h101 from composing, so each has its own orbiter and only
  // that of the sold one goes.
  EXPECT_THAT(Bullets(), ElementsAre(fish[1]));

  Gain({"h201"});
  Step();
  // The step before lets h201 begin its cast, and the sale comes before the cast has finished.
  SellAll();
  Wait(1);
  EXPECT_THAT(Effects(EffectUnitType::TURRET), IsEmpty());
}

}  // namespace
