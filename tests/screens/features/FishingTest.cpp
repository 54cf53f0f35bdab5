#include "data/Constant.h"
#include "data/tables/FeatureTables.h"
#include "engine/widgets/Canvas.h"
#include "screens/features/fishing/FishDialog.h"
#include "screens/features/fishing/FishScene.h"
#include "screens/features/fishing/Wave.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "ui/DialogManager.h"

namespace {

class FishingTest : public HomeScreenTest {
 protected:
  FishingTest() {
    GoHomeAt(7);
    Run("press GoFishBtn\nuntil scene FishScene\nuntil button GoFishBtn");
  }

  static FishDialog& Lake() { return *Node::Find("FishCanvas")->GetComponent<FishDialog>(); }
  static std::vector<Wave*> Ripples() { return Lake().GetNode()->GetComponentsInChildren<Wave>(); }

  /// Ends as the catch sets off for its slot.
  void Catch() { Run("wait 1\npress Ripple\nuntil button 放进鱼篓\npress 放进鱼篓"); }

  /// Makes every ripple from now on last long and hold the same prop, given as the cells PropId, PropWeight, PropValue.
  void PlantFish(const std::string& prop = "Diamond,1,5") {
    std::string table =
        "-\nID,RippleWeight,RewardTypeWeight,PropId,PropWeight,PropValue,TreasureQualityWeight,RoleFragmentValue,"
        "RoleFragmentValueWeight,WaterTime,WaterSpreadSpeed,EquipDropQualityWeight\n-\n";
    for (const std::string& id : StaticFishing::GetFishID())
      table += fmt::format("{},1,1;0;0;0,{},1,1,1,100;100,1,1\n", id, prop);
    StaticFishing::Load(table);
    Wait(8);
  }
};

TEST_F(FishingTest, ExpiredRipplesDoNotPileUp) {
  Wait(60);
  EXPECT_LE(Count(Ripples()), 4);
}

TEST_F(FishingTest, ASpawnIsSkippedWhileEveryPointIsTaken) {
  PlantFish();
  Wait(30);
  EXPECT_EQ(Count(Ripples()), Node::Find("mWaveBornParent")->ChildCount());
}

TEST_F(FishingTest, NoCastIsTakenWhileTheLastCatchFliesToItsSlot) {
  PlantFish();
  const int64_t diamonds = User().PropCount(Constant::Diamond_ID);
  Press("GoFishBtn");
  for (int i = 0; i < 3; ++i) Catch();

  Ripples().back()->ButtonClick();
  Lake().ButtonClick("NullFishBtn");
  EXPECT_FALSE(Lake().IsFishing());
  Run("until button SingleBtn 2");
  EXPECT_EQ(User().PropCount(Constant::Diamond_ID), diamonds + 15);
}

TEST_F(FishingTest, ACatchOfNothingIsAnEmptyCastAndTheClockRunsOn) {
  Allow("has no entry");
  PlantFish(",1,");
  Run("press GoFishBtn\nuntil button Ripple\npress Ripple\nuntil text 很遗憾未钓到鱼 3");
  Run("until text 是否要观看广告增加时长 35");
}

TEST_F(FishingTest, TheDoublingIsGrantedEvenIfTheSummaryIsGoneWhenTheAdvertEnds) {
  PlantFish();
  const int64_t diamonds = User().PropCount(Constant::Diamond_ID);
  Press("GoFishBtn");
  Catch();
  Run("wait 1\npress Leave\nwait 0.5\npress ok\nuntil button MuitBtn\npress MuitBtn");
  DialogManager::Instance->FindDialog(Constant::GetFishOneDialog)->GetNode()->Destroy();
  Wait(4);
  EXPECT_EQ(User().PropCount(Constant::Diamond_ID), diamonds + 10);
}

TEST_F(FishingTest, TheWorldSpawnerRunsWithoutAScreenAndRefillsToThreeRipples) {
  PlantFish();
  Node* canvas = Spawn<WorldCanvas>()->GetNode();
  auto* spawner = Spawn<FishScene>(canvas);
  const auto shown = [&] { return std::ranges::count_if(canvas->GetComponentsInChildren<Wave>(), &Wave::IsActive); };
  Step(2);
  ASSERT_EQ(shown(), 3);

  Wave* wave = canvas->GetComponentInChildren<Wave>();
  wave->ButtonClick();
  spawner->RemoveWave(wave);
  EXPECT_EQ(shown(), 2);
  Wait(2.5f);
  EXPECT_EQ(shown(), 3);
}

}  // namespace
