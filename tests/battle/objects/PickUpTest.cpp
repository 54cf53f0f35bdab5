/*
 * Drops rewards, chests and items on the field and checks when each is taken, by whom it has to be
 * called and what it gives. Drop places a finished view in the scene and hands back its data
 * object, through which a test can still see whether the thing is active.
 */
#include "battle/objects/PickUps.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleEffectObjectUnit.h"
#include "tests/support/BattleTest.h"

namespace {

class PickUpTest : public BattleTest {
 protected:
  static BattleScene& Scene() { return *Battle().mScene; }

  static BattleObjectPtr Drop(const EffectViewPtr& view, Vec2 position = {0, 8}) {
    Scene().PlaceBattleUnit(view, position, BattleObjectHierarchyType::COMMON_UNIT);
    return view->mBaseObjectData;
  }
};

}  // namespace

TEST_F(PickUpTest, OrbsWaitForTheHeroAndBattleCoinsForTheRecall) {
  const Vec2 corner = Scene().Bounds().max;
  const int coinsBefore = Battle().mTreasureMoney;
  Set(Hero(), AttributeType::GetExpAdd, 0.5f);
  const BattleObjectPtr orb = Drop(Scene().CreateRewardExpUnit("BattleRewardExp", corner, 0, 1, 0), corner);
  const BattleObjectPtr gold = Drop(Scene().CreateRewardGoldUnit(corner, 0, 1, 0), corner);
  // The coins lie right at the hero's feet, so it is not distance that keeps them from being taken
  // during the wait.
  Drop(Scene().CreateRewardTreasureMoneyUnit({}, 7), {});
  Wait(3);
  EXPECT_EQ(Battle().mTreasureMoney, coinsBefore);

  Battle().RecoverAllReward();
  Wait(1);
  EXPECT_EQ(Battle().mTreasureMoney, coinsBefore + 7);
  // The recall brings in the coins alone; the orb and the gold stay in their corner.
  EXPECT_TRUE(orb->mIsActive && gold->mIsActive);
  EXPECT_TRUE(Battle().IsInBoundary(orb->Pos()));

  // A range of 20 more reaches the corner. The orb is worth 1, and GetExpAdd of 0.5 makes that
  // 1.5.
  Set(Hero(), AttributeType::PickUpRangeAdd, 20);
  Wait(3);
  EXPECT_FALSE(orb->mIsActive || gold->mIsActive);
  EXPECT_EQ(Hero().GetCurExp(), 1.5f);
}

TEST_F(PickUpTest, AChestComesByItselfAndIsLostWhenNoTalentCanGrow) {
  const EffectViewPtr view = std::make_shared<BattleEffectObjectUnit>();
  view->InitByEffectName("BattleRewardGold", 0, 1, EffectUnitType::MYSTICAL_TREASURE);
  auto& chest = view->Data<BattleEffectMysticalTreasureData>();
  chest.mMysticalTreasureId = "1001";
  chest.StartAnim();
  Drop(view, {});
  // The chest still rests at 1.4 s and is done by 2.4 s, without pausing the battle.
  Wait(1.4f);
  EXPECT_EQ(chest.mBoxState, PickUpState::Resting);
  Wait(1);
  EXPECT_EQ(chest.mBoxState, PickUpState::Done);
  EXPECT_FALSE(Battle().mIsPause);
}

TEST_F(PickUpTest, AnElementItemStartsTheSkillsThatWaitForItOrRunsOut) {
  Hero().AddSkillById("TestItem", 1);
  // The reach ends between 1.9 and 2.1, so the last of the three items stays behind. Of the two
  // within reach only one starts the skill, hence a single bullet.
  Drop(Scene().CreateItemUnit("BattleRewardGold", {}, 0, 1), {1.9f, 0});
  Drop(Scene().CreateItemUnit("BattleRewardExp", {}, 0, 1), {1, 0});
  Drop(Scene().CreateItemUnit("BattleRewardGold", {}, 0, 1), {2.1f, 0});
  Wait(3.9f);
  EXPECT_EQ(Bullets().size(), 1u);
  EXPECT_EQ(Effects(EffectUnitType::ITEM).size(), 1u);
  // The item left over is there at 3.9 s and gone by 4.1 s.
  Wait(0.2f);
  EXPECT_TRUE(Effects(EffectUnitType::ITEM).empty());
}

TEST_F(PickUpTest, AnElementThatFindsNoPlaceInsideIsDroppedAtTheEdge) {
  Hero().AddSkillById("TestElement", 1);
  Hero().UseSpecialSkill();
  Wait(0.5f);
  // This has to stop the test when there is no item, as the next line reads the first one.
  ASSERT_EQ(Effects(EffectUnitType::ITEM).size(), 1u);
  EXPECT_TRUE(Battle().IsInBoundary(Effects(EffectUnitType::ITEM)[0]->Pos()));
}
