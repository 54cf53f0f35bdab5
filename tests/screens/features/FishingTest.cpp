#include <set>

#include "data/Constant.h"
#include "data/tables/FeatureTables.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "screens/features/fishing/FishDialog.h"
#include "screens/features/fishing/FishScene.h"
#include "screens/features/fishing/Wave.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "ui/DialogManager.h"
#include "ui/overlays/TipComponent.h"
#include "ui/overlays/TransitionScene.h"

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
  void PlantFish(const std::string& prop = "Diamond,1,5", const std::string& waterTime = "100;100") {
    std::string table =
        "-\nID,RippleWeight,RewardTypeWeight,PropId,PropWeight,PropValue,TreasureQualityWeight,RoleFragmentValue,"
        "RoleFragmentValueWeight,WaterTime,WaterSpreadSpeed,EquipDropQualityWeight\n-\n";
    for (const std::string& id : StaticFishing::GetFishID())
      table += fmt::format("{},1,1;0;0;0,{},1,1,1,{},1,1\n", id, prop, waterTime);
    StaticFishing::Load(table);
    Wait(8);
  }

  /// The fish of the ripples that are on the water now, and have come since `before`.
  /// The ripples of `before` are held by reference, since a new ripple may take the memory of one that has gone.
  static std::set<std::string> NewFish(const std::vector<Ref<Wave>>& before) {
    std::set<std::string> fish;
    for (const Wave* wave : Ripples()) {
      if (std::ranges::none_of(before, [&](const Ref<Wave>& old) { return old.Get() == wave; }))
        fish.insert(wave->FishId());
    }
    return fish;
  }

  /// The toasts that still stand a second after the mask of a change of scene has opened: long enough to be read.
  std::vector<std::string> ToastsOnceHome() {
    std::vector<std::string> toasts;
    if (!WaitUntil([] { return !TransitionScene::IsScreenCovered(); })) return toasts;
    Wait(1);
    for (const Text* label : TipComponent::Instance->GetNode()->GetComponentsInChildren<Text>())
      toasts.push_back(label->text);
    return toasts;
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

// With nothing caught there is nothing to sum up: the trip closes its dialogs and goes home, its try spent.
TEST_F(FishingTest, GivingUpWhenTheTimeRunsOutDuringAnEmptyCastEndsTheTripAfterTheCastAndGoesHome) {
  const int64_t tries = User().mFishingTimes;
  Press("GoFishBtn");
  Wait(29.5f);
  Lake().ButtonClick("NullFishBtn");
  Run("until text 是否要观看广告增加时长 3\npress cancel\nexpect text 钓鱼时间不足,钓鱼结束");
  EXPECT_TRUE(Lake().IsFishing());
  Run("until scene MainScene 3");
  EXPECT_FALSE(DialogManager::Instance->IsDialogExist(Constant::GetFishOneDialog));
  EXPECT_EQ(User().mFishingTimes, tries - 1);

  // The cast's word came as the trip ended: it waited under the mask, and is read at home.
  EXPECT_THAT(ToastsOnceHome(), testing::Contains("很遗憾未钓到鱼"));
}

TEST_F(FishingTest, GivingUpWhenTheTimeRunsOutWithNothingCaughtSaysSoAndGoesHome) {
  Press("GoFishBtn");
  Run("until text 是否要观看广告增加时长 35\npress cancel\nuntil scene MainScene 3");
  EXPECT_FALSE(DialogManager::Instance->IsDialogExist(Constant::GetFishOneDialog));
  EXPECT_THAT(ToastsOnceHome(), testing::Contains("钓鱼时间不足,钓鱼结束"));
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

TEST_F(FishingTest, ARippleGoesWithTheFirstLoopThatEndsAfterItsTime) {
  // A loop lasts as long as the drawn water time; the ripple is valid for 1.667 s of its time scale.
  const std::tuple<const char*, float, float> lives[] = {{"1;1", 1.9f, 2.1f}, {"2;2", 1.9f, 2.1f}, {"3;3", 2.9f, 3.1f}};
  for (const auto& [waterTime, lastSeen, goneBy] : lives) {
    PlantFish("Diamond,1,5", waterTime);
    const Ref<Wave> wave = Wave::Spawn("2", Node::Find("mWaveParent"), &Lake());
    Wait(lastSeen);
    EXPECT_TRUE(wave) << waterTime;
    Wait(goneBy - lastSeen);
    EXPECT_FALSE(wave) << waterTime;
  }

  Lake().StartGuideEvent("guideStart");
  const Ref<Wave> guided = Wave::Spawn("2", Node::Find("mWaveParent"), &Lake());
  Wait(10);
  EXPECT_TRUE(guided);
}

TEST_F(FishingTest, RipplesAreTheFirstFishBetweenTripsAndTheLastOnceTheBaitIsOut) {
  PlantFish("Diamond,1,5", "1;1");
  Wait(12);
  const std::vector<std::string> fish = StaticFishing::GetFishID();
  EXPECT_THAT(NewFish({}), testing::ElementsAre(fish.front()));

  Press("GoFishBtn");
  Run("press MaxFishFoodBtn\nwait 0.5\npress confirm\nuntil no dialog UICommon/CommonDialog/AdsTipDialog");
  const std::vector<Wave*> ripples = Ripples();
  const std::vector<Ref<Wave>> beforeBait(ripples.begin(), ripples.end());
  Wait(12);
  EXPECT_THAT(NewFish(beforeBait), testing::ElementsAre(fish.back()));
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
