/*
 * Fires bullets from hand-written recipes in a running battle, advances time, and checks where
 * they are, whom they hurt and when they end. Step counts frames, 60 of them making a second,
 * while Wait takes seconds. Most cases line up dummies one unit apart with LineUp, shoot through
 * Fire and compare RowDamage, where one plain hit of the hero counts 100. The last case fires
 * nothing and compares the enemy grid with a plain search over the same crowd.
 */
#include "battle/views/BattleBaseObjectUnit.h"
#include "engine/core/Random.h"
#include "tests/support/BattleTest.h"

namespace {

class BulletTest : public BattleTest {
 protected:
  static BattleBulletPtr Fire(const CommonBulletConfig& recipe, Vec2 from = {}, float direction = 0) {
    return FireBullet(Hero(), recipe, from, direction);
  }

  /// Dummies at (1, 0), (2, 0) and so on.
  void LineUp(int count) {
    for (int i = 1; i <= count; ++i) mRow.push_back(SpawnEnemy({i, 0}));
  }

  std::vector<float> RowDamage() const {
    std::vector<float> damage;
    for (const BattleUnitPtr& enemy : mRow) damage.push_back(DamageTaken(*enemy));
    return damage;
  }

  // Holds on to the dummies in order of x, so index i stands at x = i + 1 and its damage can still
  // be read after it has died.
  std::vector<BattleUnitPtr> mRow;
};

using testing::ElementsAre;

}  // namespace

TEST_F(BulletTest, FliesAfterItsDelayAndEndsWithItsTime) {
  // The recipe's 30 degrees are added to the 60 of the shot, so the bullet flies straight up. In
  // the first second it waits 0.5 s and then covers 0.5 * 4 = 2 units.
  const BattleBulletPtr bullet =
      Fire({.mDelayTime = 0.5f, .mDurationTime = 0, .mStartDir = 30, .mStartSpeed = 4}, {}, 60);
  // After one second x is 1 * 1 and y is -2 * 1 * 1 / 2 = -1, so acceleration bends the path
  // without touching the sideways speed.
  const BattleBulletPtr falling = Fire({.mStartSpeed = 1, .mIsHaveAcceleration = true, .mAccelerationY = -2});
  Step();
  EXPECT_FALSE(bullet->mBattleBaseObjectUnit->mObj->IsActive());
  Step(59);
  EXPECT_THAT(bullet->Pos(), IsAt(0, 2));
  EXPECT_EQ(bullet->mBattleBaseObjectUnit->mObj->Angle(), 90);
  EXPECT_THAT(falling->Pos(), IsAt(1, -1));
  // A duration of 0 does not mean an instant end: the delayed bullet still lives at 5.4 s and is
  // gone by 5.6 s, which puts its flight at about 5 s after the 0.5 s delay.
  Wait(4.4f);
  EXPECT_TRUE(bullet->mIsActive);
  Wait(0.2f);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(BulletTest, PiercesAsManyEnemiesAsItMay) {
  LineUp(5);
  Fire({.mBulletCanAttackEnemyNum = 3});
  Wait(1);
  EXPECT_THAT(RowDamage(), ElementsAre(100, 100, 100, 0, 0));
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(BulletTest, AreaHitsComeOnceOrByInterval) {
  LineUp(5);
  CommonBulletConfig pulse{
      .mStartSpeed = 0, .mBulletDamageType = BulletDamageType::Interval, .mIntervalDamageTime = 0.5f};
  Fire(pulse, {1, 0});
  // Changed between the two shots, so only the second pulse may hurt the same dummy again.
  pulse.mCanAttackRepeatEnemy = true;
  Fire(pulse, {2, 0});
  // With range 1 around x = 3.5 this reaches the dummies at 3 and 4, each 0.5 away, but not those
  // at 2 and 5, which are 1.5 away.
  Fire({.mStartSpeed = 0, .mBulletDamageType = BulletDamageType::Delay, .mDelayDamageTime = 1, .mCollisionRange = 1},
       {3.5f, 0});
  Wait(0.9f);
  EXPECT_THAT(RowDamage(), ElementsAre(100, 100, 0, 0, 0));
  Wait(1.3f);
  // By 2.2 s the repeating pulse has struck at 0.5, 1, 1.5 and 2 s, hence 400. The first pulse
  // stays at its single hit, and the delayed one struck once at 1 s.
  EXPECT_THAT(RowDamage(), ElementsAre(100, 400, 100, 100, 0));
}

TEST_F(BulletTest, HomesInOnItsTargetAloneEvenWhenThatIsGone) {
  LineUp(3);
  const CommonBulletConfig homing{.mStartSpeed = 3, .mIsAppointTargetEnemy = true};
  // Starts facing away from its target and has to turn around. It then passes the dummy at x = 1
  // without hurting it, because a homing bullet hits nobody but its target.
  Fire(homing, {}, 180)->mTargetEnemy = mRow[1];
  const BattleBulletPtr late = Fire(homing, {3, 6});
  late->mTargetEnemy = mRow[2];
  // Gets no target, so it ends on the first step, without harming the dummy it starts on.
  const BattleBulletPtr aimless = Fire(homing, {1, 0});
  Step();
  EXPECT_FALSE(aimless->mIsActive);

  // The target dies after one step, yet the bullet flies on to the place where it stood: 6 units
  // at speed 3 take 2 s, within the 2.5 s waited.
  mRow[2]->Dead();
  Wait(2.5f);
  EXPECT_THAT(RowDamage(), ElementsAre(0, 100, 0));
  EXPECT_FALSE(late->mIsActive);
  EXPECT_THAT(late->Pos(), IsAt(3, 0));
}

TEST_F(BulletTest, AShellBurstsWhereItLands) {
  LineUp(3);
  // The 99 s damage delay cannot run out during the test, so the damage must come from the
  // landing. The first two dummies lie on the way and stay unhurt.
  const BattleBulletPtr shell = Fire({.mIsMoveToTargetPos = true,
                                      .mTargetPos = {3, 0},
                                      .mBulletDamageType = BulletDamageType::Delay,
                                      .mDelayDamageTime = 99});
  Wait(0.5f);
  EXPECT_THAT(RowDamage(), ElementsAre(0, 0, 100));
  EXPECT_FALSE(shell->mIsActive);
}

TEST_F(BulletTest, ABoomerangReturnsAndWaitsOutAPause) {
  const BattleBulletPtr boomerang = Fire({.mStartSpeed = 6, .mIsBoomerangMode = true, .mBoomerangSpeed = 0.1f});
  Step(60);
  // The speed falls by 0.1 each frame before the move. Over 60 frames that is (60 * 6 - 0.1 *
  // 1830) / 60 = 2.95, and the speed is now 0.
  EXPECT_THAT(boomerang->Pos(), IsAt(2.95f, 0));
  Battle().Pause();
  Step(100);
  Battle().Resume();
  // Frames 61 to 119 run at speeds of -0.1 to -5.9 and take back exactly 2.95. One frame counted
  // during the pause would spoil the return to 0.
  Step(59);
  EXPECT_THAT(boomerang->Pos(), IsAt(0, 0));
}

TEST_F(BulletTest, OrbitsBreatheFollowTheirCreatorAndEndWithIt) {
  LineUp(1);
  CommonBulletConfig orbit{.mIsDestroyWithCreater = true,
                           .mIsSurroundMode = true,
                           .mSurroundSpeedDir = 90,
                           .mSurroundRange = 2,
                           .mCollisionRange = 0};
  const BattleBulletPtr plain = FireBullet(*mRow[0], orbit, {});
  orbit.mIsChangeRange = true;
  orbit.mChangeRangeLimit = {1, 3};
  // Starting from 2 and moving at 4 per second between 1 and 3, the range is back at 2 after one
  // second, so both orbits can be compared there.
  orbit.mChangeRangeSpeed = 4;
  orbit.mIsSelfSurround = true;
  orbit.mSelfSurroundRange = 0.5f;
  const BattleBulletPtr fancy = FireBullet(*mRow[0], orbit, {});
  mRow[0]->SetPosWithOutZ({3, 3});
  Step(60);
  // The creator has moved to (3, 3) since the shot. A quarter turn at range 2 puts the plain
  // bullet right below it, and the fancy one circles that same point at 0.5, which gives x = 2.5.
  EXPECT_THAT(plain->Pos(), IsAt(3, 1));
  EXPECT_NEAR(fancy->mPos.x, 2.5f, 0.05f);
  EXPECT_NEAR(fancy->mPos.y, 1, 0.15f);

  Kill(*mRow[0]);
  Wait(0.6f);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(BulletTest, AnEnemysBulletTakesAimAndHurtsAfterItsCastersDeath) {
  const BattleUnitPtr caster = SpawnEnemy({5, 5});
  Set(*caster, AttributeType::Attack, 30);
  const BattleBulletPtr bullet = FireBullet(*caster, {.mIsDelayAim = true, .mDelayAimTimer = 1.5f}, {4, 4});
  Kill(*caster);
  // The hero moves after the shot, so a bullet that aimed when fired would miss. It rests at its
  // start until the 1.5 s are over, and its damage is still the attack of the dead caster.
  Hero().SetPosWithOutZ({-2, 1});
  Wait(1.4f);
  EXPECT_THAT(bullet->Pos(), IsAt(4, 4));
  EXPECT_EQ(Battle().GetBattleEnemyNum(), 0);
  Wait(1);
  EXPECT_EQ(DamageTaken(Hero()), 30);
}

TEST_F(BulletTest, ABulletThatHitsAgainIsReducedOnceEachTime) {
  const BattleUnitPtr caster = SpawnEnemy({5, 5});
  Set(*caster, AttributeType::Attack, 40);
  Set(Hero(), AttributeType::CommonDamageReduce, 0.5f);
  const BattleBulletPtr pulse = FireBullet(*caster,
                                           {.mStartSpeed = 0,
                                            .mBulletDamageType = BulletDamageType::Interval,
                                            .mIntervalDamageTime = 0.5f,
                                            .mCanAttackRepeatEnemy = true},
                                           {});
  Wait(1.6f);
  // Hits at 0.5, 1 and 1.5 s deal 40 * 0.5 = 20 each. Writing the reduced value back into the
  // shared record would give 20 + 10 + 5 = 35 instead.
  EXPECT_EQ(DamageTaken(Hero()), 60);
  EXPECT_EQ(pulse->mBattleHurtData->mDamage, 40);
}

TEST_F(BulletTest, AContagionJumpsOnForItsGenerations) {
  LineUp(5);
  // A contagion range of 1.2 reaches just the next dummy, one unit away. The spread happens
  // although the probability is 0, and the maximum of 2 ends it after the jumps to the second and
  // third dummies, despite the minimum of 9.
  Fire({.mIsAutoAimTarget = true,
        .mIsStartPosByAimTarget = true,
        .mStartSpeed = 0,
        .mIsContagionMode = true,
        .mCanContagionMaxNum = 2,
        .mContagionProbability = 0,
        .mContagionRange = 1.2f,
        .mCanContagionMinNum = 9},
       {1, 0});
  Wait(0.2f);
  EXPECT_THAT(RowDamage(), ElementsAre(100, 100, 100, 0, 0));
}

TEST_F(BulletTest, FollowUpsComeAtTheirOccasionWithTheirShareOfTheHit) {
  const struct {
    TriggerBulletsType occasion;
    size_t followUps;
  } cases[] = {{TriggerBulletsType::Immediately, 1},
               {TriggerBulletsType::Interval, 3},
               {TriggerBulletsType::Hit, 1},
               {TriggerBulletsType::Delay, 0}};
  LineUp(1);
  // Without speed or collision range the follow-ups stay around to be counted. Their share is 100
  // * 0.255 = 25.5, expected as 26.
  const CommonBulletConfig child{.mStartSpeed = 0, .mCollisionRange = 0, .mAdditionalDamageRate = 0.255f};
  for (const auto& test : cases) {
    Fire({.mStartSpeed = 1,
          .mIsUseTriggerBullets = true,
          .mTriggerBulletsType = test.occasion,
          .mTriggerBulletsIntervalTime = 0.18f,
          .mBullets = {child}});
    Wait(1);
    // A whole second would hold five intervals of 0.18 s, but the parent is used up on the dummy
    // after the third, at 0.54 s. The count also proves that the parent itself is gone.
    EXPECT_EQ(Bullets().size(), test.followUps) << EnumName(test.occasion);
    for (const BattleBulletPtr& followUp : Bullets()) {
      EXPECT_EQ(followUp->mBattleHurtData->mDamage, 26);
      // Ended by hand so that the next occasion starts its count from none.
      followUp->End();
    }
  }
}

TEST_F(BulletTest, AChainStretchesFromTheNearestEnemyBackToItsParent) {
  LineUp(1);
  const CommonBulletConfig beam{.mIsAutoAimTarget = true,
                                .mIsStartPosByAimTarget = true,
                                .mStartSpeed = 0,
                                .mBulletCanAttackEnemyNum = 9,
                                .mIsChainMode = true};
  Fire({.mStartSpeed = 0,
        .mIsUseTriggerBullets = true,
        .mTriggerBulletsType = TriggerBulletsType::Immediately,
        .mBullets = {beam}},
       {1, 5});
  Step();
  // Index 0 is the parent at (1, 5) and index 1 the beam, which starts at the dummy 5 units below.
  const Node* look = Bullets().at(1)->mBattleBaseObjectUnit->mObj;
  // The look is turned and scaled so that its local point (10, 0) lands on the parent, here 5
  // units straight up.
  EXPECT_THAT(look->ToWorld(Vec2(10, 0)), IsAt(look->Position().x, look->Position().y + 5));
  EXPECT_THAT(RowDamage(), ElementsAre(100));
}

TEST_F(BulletTest, TheContactGridMissesNobodyInAMovingCrowd) {
  const auto anywhere = [] { return Vec2{Random::Range(-7.f, 7.f), Random::Range(-9.f, 9.f)}; };
  for (int i = 0; i < 150; ++i) SpawnEnemy(anywhere());
  const std::vector<BattleUnitPtr>& crowd = Battle().GetAppointCampUnitList(BattleObjectCampType::ENEMY);
  for (int round = 0; round < 400; ++round) {
    // Every twentieth round an enemy makes a long jump, in the others it shifts by 0.18 and 0.23
    // at most along x and y. Most rounds query without a Step after the move, so the grid has to
    // be right at once.
    crowd[round % crowd.size()]->ChangePosWithOutZ(anywhere() * (round % 20 == 0 ? 1 : 0.025f));
    // Removing the first enemy shifts the index of all that follow. crowd refers to the battle's
    // own list, so the size used above shrinks with it.
    if (round % 50 == 0) {
      crowd.front()->End();
      Step();
    }
    const Vec2 centre = anywhere();
    const float range = Random::Range(0.f, 3.f);
    std::vector<int> expected, found;
    const auto note = [&](std::vector<int>& keys, const BattleUnitObjectData& enemy) {
      if (glm::distance(centre, enemy.BodyPos()) < range) keys.push_back(enemy.mUniqueKey);
    };
    for (const BattleUnitPtr& enemy : crowd) note(expected, *enemy);
    // The grid may offer enemies that are too far away, as note measures the distance again. It
    // may neither skip one nor change the order, because the key lists are compared element by
    // element.
    Battle().mEnemyGrid.ForEachNear(crowd, centre, range, [&](const auto& enemy) { note(found, enemy); });
    ASSERT_EQ(found, expected);
  }
}
