/*
 * Places spirits and turrets directly on the battlefield and checks their shots, aim, places and
 * lifetime. The constructor gives both recipes long-lived bullets that neither move nor touch
 * anyone, so each shot remains in Bullets() to be counted. A test adjusts its recipe first, then
 * calls PlaceSpirit or PlaceTurret, which make the hero the owner through Place.
 */
#include "battle/objects/BattleSkillData.h"
#include "battle/objects/Companions.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleEffectObjectUnit.h"
#include "engine/scene/Resources.h"
#include "tests/support/BattleTest.h"

namespace {

class CompanionTest : public BattleTest {
 protected:
  CompanionTest() {
    // The members with initialisers, mLook among them, are ready before this body runs, so both
    // recipes can use it here.
    for (CompanionConfig* config : std::initializer_list<CompanionConfig*>{&mSpirit, &mTurret}) {
      config->mDurationTime = 60;
      config->mBullets = {{.mDurationTime = 60, .mStartSpeed = 0, .mCollisionRange = 0, .mBulletRes = mLook}};
    }
    mSpirit.mSpiritRes = mLook;
    mTurret.mTurretFoundationRes = mLook;
    mTurret.mTurretGunRes = mLook;
  }

  template <class Model>
  static std::shared_ptr<Model> Place(const EffectViewPtr& view) {
    view->Data<Model>().mCreater = Battle().mPlayerData;
    Battle().mScene->PlaceBattleUnit(view, {}, BattleObjectHierarchyType::COMMON_UNIT);
    return std::static_pointer_cast<Model>(view->mBaseObjectData);
  }
  auto PlaceSpirit() { return Place<BattleEffectSpiritData>(Battle().mScene->CreateSpiritUnit(mSpirit, 0, 1, "")); }
  auto PlaceTurret() { return Place<BattleEffectTurretData>(Battle().mScene->CreateTurretUnit(mTurret, nullptr, "")); }

  Node* mLook = Resources::LoadTemplate("Battle/Bullet/EnemyDart");
  SpiritConfig mSpirit;
  TurretConfig mTurret;
};

}  // namespace

TEST_F(CompanionTest, ASpiritFiresFromItsOwnersNumbersAtTwiceThePaceOfItsOwn) {
  Set(Hero(), AttributeType::SpiritSystemAttackSpeed, 1);
  Set(Hero(), AttributeType::SpiritSystemDamage, 0.5f);
  Set(Hero(), AttributeType::SpiritSystemScale, 2);
  SpawnEnemy({0, 5});
  mSpirit.mDurationTime = 3.9f;
  mSpirit.mBullets[0].mIsAutoAimTarget = true;
  const auto spirit = PlaceSpirit();
  // At double pace the 3.9 s of life are over after 1.95 s.
  Wait(2.1f);
  EXPECT_FALSE(spirit->mIsActive);
  ASSERT_EQ(Bullets().size(), 8u);
  // The owner's bonuses come on top of one: 100 * (1 + 0.5) = 150 damage and a scale of 1 + 2 = 3.
  EXPECT_EQ(Bullets()[0]->mBattleHurtData->mDamage, 150);
  EXPECT_EQ(Bullets()[0]->mCommonBulletConfig.mBulletScale, 3);
  EXPECT_NEAR(Bullets()[0]->mMoveDir, 90, 0.01f);
}

TEST_F(CompanionTest, SpiritsShareTheRingAndCloseRanksWhenOneGoes) {
  mSpirit.mFollowRange = 0.04f;
  const auto first = PlaceSpirit();
  const auto second = PlaceSpirit();
  // Place hands out no ring numbers, so the places and the owner's count are set by hand. Two
  // spirits then stand on opposite sides at 1.2 units.
  first->mSpiritPosId = 1;
  second->mSpiritPosId = 2;
  Hero().mAlreadyHaveSpiritNum = 2;
  Hero().mCurDirection = BattleObjectDirectionType::RIGHT;
  Wait(1);
  EXPECT_THAT(first->Pos(), IsAt(1.2f, 0));
  EXPECT_THAT(second->Pos(), IsAt(-1.2f, 0));

  // The skill is tied to the spirit only by this key. Removing it ends the spirit, and the second
  // one moves round from -1.2 to the freed place at 1.2.
  Hero().AddSkillById("TestKill", 1)->mRelationUnitKey = first->mUniqueKey;
  Hero().RemoveSkillById("TestKill", 1);
  Wait(1.5f);
  EXPECT_FALSE(first->mIsActive);
  EXPECT_THAT(second->Pos(), IsAt(1.2f, 0));
}

TEST_F(CompanionTest, ATurretTurnsCatchesUpAndKeepsShootingAtTheFallen) {
  const auto fixed = PlaceTurret();
  // Cleared after the first turret is placed, so that only the second one turns. The first is
  // expected to end up without a target.
  mTurret.mIsFixedGunDir = false;
  const auto turret = PlaceTurret();
  Wait(1.6f);
  const BattleUnitPtr enemy = SpawnEnemy({0, 5});
  Wait(0.4f);
  // The gun is still turning 0.4 s after the enemy appears. Within the next 0.2 s four shots come
  // out, as many as the later 2 s bring, so the shots missed while waiting are made up.
  EXPECT_TRUE(Bullets().empty());
  Wait(0.2f);
  ASSERT_EQ(Bullets().size(), 4u);
  EXPECT_NEAR(Bullets()[0]->mMoveDir, 90, 3);
  EXPECT_EQ(fixed->curTargetEnemy, nullptr);

  Kill(*enemy);
  Wait(2);
  ASSERT_EQ(Bullets().size(), 8u);
  // The dead enemy's last position stays the target of the later shots.
  EXPECT_THAT(Bullets().back()->mCommonBulletConfig.mTargetPos, IsAt(0, 5));
}
