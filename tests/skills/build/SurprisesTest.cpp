/*
 * Tests the surprises that fallen elites drop: which entries of the chapter's lists are due, what
 * accepting one does to the hero, and whether the battle is paused afterwards. The tests write the
 * chapter lists or open the surprise dialog directly, then read the hero's attributes, skills and
 * talents. Accepting starts from a paused battle, which must resume unless a follow-up dialog
 * takes over the pause.
 */
#include "battle/objects/PickUps.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "data/Constant.h"
#include "tests/skills/build/BuildTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class SurprisesTest : public BuildTest {
 protected:
  // Entries pair up by position: "1001;1002" with "1;2" makes 1002 due from wave 2. The cast
  // writes into the chapter row that the battle itself reads.
  static void ListSurprises(const std::string& ids, const std::string& waves) {
    auto& chapter = const_cast<Static_Chapter_t&>(Battle().Chapter());
    chapter.SurpriseEvents = ids;
    chapter.SurpriseWave = waves;
  }

  /// All that has dropped after a few more enemies of that rank have fallen.
  static Names DropsOf(EnemyBaseType rank) {
    // Four falls exceed the three entries that can be due at most in these tests, so a second drop
    // of the same entry would show in the list.
    for (int i = 0; i < 4; ++i) Battle().EnemyDropMysticalTreasureData(rank, {5, 5});
    return Battle().mAlreadyAppearMysticalTreasure;
  }

  /// Opens the dialog as a chest does, and accepts.
  void Accept(const std::string& id) {
    Battle().Pause();
    DialogManager::Instance->CreateDialog(Constant::MysticalTreasureDialog, {{"MysticalTreasureId", id}});
    Run("wait 1\npress Ok");
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(WaitUntil([] { return !IsOpen(Constant::MysticalTreasureDialog); }));
  }
};

TEST_F(SurprisesTest, ElitesDropEachReachedSurpriseOnce) {
  ListSurprises("1001;1002;1003;1004", "1;2;1;3");
  Battle().mCurWave = 2;
  EXPECT_THAT(DropsOf(EnemyBaseType::Boss), IsEmpty());
  EXPECT_THAT(DropsOf(EnemyBaseType::Elite), UnorderedElementsAre("1001", "1002"));
  // The one that raises a talent waits until there is one to raise.
  Learn("3001");
  EXPECT_THAT(DropsOf(EnemyBaseType::Elite), UnorderedElementsAre("1001", "1002", "1003"));
  EXPECT_EQ(Count(Effects(EffectUnitType::MYSTICAL_TREASURE)), 3);
}

TEST_F(SurprisesTest, BadEntriesAreSkipped) {
  Battle().mCurWave = 2;
  ListSurprises("", "");
  EXPECT_THAT(DropsOf(EnemyBaseType::Elite), IsEmpty());
  // Only 1002 pairs a known id with a numeric wave: "nothing" is no id, 1001 has "soon" for its
  // wave, and 1004 has no wave at all.
  ListSurprises("nothing;1001;1002;1004", "1;soon;1");
  EXPECT_THAT(DropsOf(EnemyBaseType::Elite), ElementsAre("1002"));
}

TEST_F(SurprisesTest, EachKindHasItsEffect) {
  Learn("3001");
  Learn("3101");
  Accept("1002");
  EXPECT_FLOAT_EQ(Hero().Attribute(AttributeType::Attack), kAttack * 1.15f);
  Accept("1005");
  EXPECT_TRUE(Hero().IsHaveSkillById("GuardLion"));
  Accept("1003");
  EXPECT_THAT(Listed(Hero().mBattleTalentDataList), ElementsAre("3001:1", "3101:3"));
  Accept("2001");
  EXPECT_THAT(Listed(Hero().mBattleTalentDataList), ElementsAre("3001:3", "3101:3"));
  EXPECT_FALSE(Battle().mIsPause);

  Accept("1001");
  EXPECT_TRUE(IsOpen(Constant::SelectTalentDialog));
  EXPECT_TRUE(Battle().mIsPause);
}

TEST_F(SurprisesTest, ASurpriseWithoutEffectStillResumes) {
  for (const char* id : {"1003", "1007"}) {
    Accept(id);
    EXPECT_FALSE(Battle().mIsPause) << id;
  }
}

TEST_F(SurprisesTest, TheChestOfRareTalentsOpensTheChoiceButNotOverAnother) {
  Run("reach 10");
  Battle().DropSurprise("1007", Hero().Pos());
  auto& chest = dynamic_cast<BattlePickUpData&>(*Effects(EffectUnitType::MYSTICAL_TREASURE).front());
  // Setting the state by hand spares the hero the walk to the chest. It counts as arrived before
  // the first choice opens, so its own choice has to wait for that one to close.
  chest.mBoxState = PickUpState::Arrived;
  Run("talents 3001\nuntil button Card1\nwait 1\npress Card1\nwait 1.5");
  EXPECT_THAT(Listed(Hero().mBattleTalentDataList), ElementsAre("3001:1"));

  ASSERT_TRUE(IsOpen(Constant::SelectTalentDialog));
  ASSERT_EQ(Count(Battle().mCanSelectTalentDataList), kTalentOfferCount);
  for (const BattleTalentPtr& offer : Battle().mCanSelectTalentDataList) {
    EXPECT_TRUE(offer->mTalentQuality >= 4 || offer->mCurTalentLevel > 1) << offer->mTalentId;
  }
  Run("press Card3\nwait 1");
  EXPECT_FALSE(Battle().mIsPause);
}

TEST_F(SurprisesTest, TheChangeOfHeroBringsAnotherBodyAndItsStrength) {
  const Ref<Node> ownBody = Battle().mScene->mPlayerUnit->mObj;
  Accept("3001");
  // The Ref reads as false once its node is destroyed, so this shows that the old body is gone and
  // not merely hidden.
  EXPECT_FALSE(ownBody);
  EXPECT_FALSE(Battle().mIsPause);
  EXPECT_EQ(Hero().Attribute(AttributeType::Attack), 21 * kAttack);
  RunLine({{6, 0}});
  EXPECT_THAT(Battle().mScene->mPlayerUnit->mObj->LocalPosition(), IsAt(6, 0));
  EXPECT_THAT(Bullets(), testing::Not(IsEmpty()));
}

}  // namespace
