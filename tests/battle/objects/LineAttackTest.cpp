/*
 * Sends the hero along given lines in a real battle and checks what the dash strikes, how often
 * and how hard, and which lines count as a closed loop. ByHand and ShakyLoop build lines with a
 * repeatable wobble, which go either to Score, for the bare number from GeometryManager, or to
 * RunLine, for the whole effect in battle. Lines are laid out from the origin, so a test that runs
 * several either ends each at the origin or puts the hero back there first.
 */
#include "battle/objects/GeometryManager.h"
#include "tests/support/BattleTest.h"

using enum AttributeType;

namespace {

using Line = std::vector<Vec2>;

/// Through the corners from the origin, with a hand's tremor.
Line ByHand(const Line& corners) {
  // Each side gives six points, at 1/6 up to 6/6 of its way, so the starting point itself is left
  // out and the last point falls on the corner, apart from the tremor.
  constexpr int kPointsPerSide = 6;
  Line line;
  Vec2 from;
  for (const Vec2& to : corners) {
    for (int i = 1; i <= kPointsPerSide; ++i) {
      // The phase is the number of points so far, so the tremor runs on across corners and is the
      // same in every run. It moves a point by at most 0.15 on each axis.
      const float phase = line.size();
      line.push_back(Lerp(from, to, 1.f * i / kPointsPerSide) +
                     Vec2(std::sin(phase * 1.1f), std::cos(phase * 0.7f)) * 0.15f);
    }
    from = to;
  }
  return line;
}

/// A lopsided, wobbling loop from the origin that does not quite close.
Line ShakyLoop() {
  Line line;
  // The angle goes from -80 to 250 in steps of ten: 34 points, with 30 degrees of the loop left
  // open. The radius swings between 2.4 and 2.8.
  for (float angle = -80; angle < 255; angle += 10) {
    const float radius = 2.6f + 0.2f * std::sin(angle * 5 * kDegToRad);
    line.push_back(Vec2(0, 2.9f) + UnitVector(angle) * Vec2(radius, radius * 1.15f));
  }
  return line;
}

// The last corner comes back to (0, 0.5), so the nearness of the two ends cannot tell this line
// from a loop.
const Line kZigzag = ByHand({{3, 1}, {-1, 2}, {3, 3}, {-1, 4}, {0, 0.5f}});

float Score(const Line& line) {
  // The inner braces make one point, the origin, from which the other points of the line follow.
  std::vector<Vec3> points{{}};
  for (const Vec2& point : line) points.emplace_back(point, 0);
  return GeometryManager::Instance->GetClassifyResult(points).score;
}

class LineAttackTest : public BattleTest {
 protected:
  static void GiveAce() {
    Hero().AddSkillById("TestAce", 1);
    Hero().PresetAceSkill();
  }
};

}  // namespace

TEST_F(LineAttackTest, TheDashStrikesWhatItPassesEverHarder) {
  Set(Hero(), DrawLineHitDamageAddition, 0.5f);
  Set(Hero(), DrawLineCanAttackNum, 1);
  // The farther enemy is spawned first, so the rising damage must follow the order along the line
  // and not the order of spawning.
  const BattleUnitPtr second = SpawnEnemy({0, 6});
  const BattleUnitPtr first = SpawnEnemy({1, 3});
  const BattleUnitPtr aside = SpawnEnemy({2, 4});
  RunLine({{0, 8}});
  EXPECT_EQ(DamageTaken(*first), 100);
  EXPECT_EQ(DamageTaken(*second), 150);
  EXPECT_EQ(DamageTaken(*aside), 0);
  EXPECT_THAT(Hero().Pos(), IsAt(0, 8));
  EXPECT_EQ(Battle().mBattleState, BattleState::COMMON);
  EXPECT_FALSE(first->mIsStatic);
}

TEST_F(LineAttackTest, AnEnemyTakesOnlySoManyStrikesOfOneLine) {
  const struct {
    float limit, extraStrikes, freeDrawing;
    // The expected counts fit passes that land 1 + extraStrikes each, at least one, for as long as
    // the count before the pass is under the limit. Limit 2 with 2 extra gives 3 on the first pass
    // and then nothing; limit 9 gives 4, one for each pass. Free drawing lifts the limit.
    int strikes;
  } cases[] = {{0, 0, 0, 0}, {2, 0, 0, 2}, {9, 0, 0, 4}, {1, 0, 99, 4}, {2, 2, 0, 3}, {1, 5, 0, 6}, {1, -4, 0, 1}};
  // So far off the line that each pass is in reach for less than the distance between two strikes.
  const BattleUnitPtr enemy = SpawnEnemy({1.5f, 3});
  for (const auto& test : cases) {
    // The enemy is shared by all cases, so its HP is refilled to count only the strikes of this
    // one.
    Set(*enemy, Hp, kHp);
    Set(Hero(), DrawLineCanAttackNum, test.limit);
    Set(Hero(), DrawLineHitNumAddition, test.extraStrikes);
    Set(Hero(), InfiniteMpTime, test.freeDrawing);
    RunLine({{0, 6}, {0, 0}, {0, 6}, {0, 0}});
    EXPECT_EQ(DamageTaken(*enemy), test.strikes * kAttack) << "case " << &test - cases;
  }
}

TEST_F(LineAttackTest, AStrikeStopsTheHeroForAMoment) {
  const BattleUnitPtr enemy = SpawnEnemy({0, 4});
  StartLine({{0, 8}});
  ASSERT_TRUE(WaitUntil([&] { return DamageTaken(*enemy) > 0; }));
  const Vec2 stop = Hero().Pos();
  // The position is compared exactly, so the hero has to stand still for these two steps and not
  // merely slow down.
  Step(2);
  EXPECT_EQ(Hero().Pos(), stop);
}

TEST_F(LineAttackTest, TheDashCutsBulletsAndIsProofAgainstTheRest) {
  // The shooter stands far from the line, so the dash meets only its bullets, which rest on the
  // line at speed 0.
  const BattleUnitPtr enemy = SpawnEnemy({6, -6});
  CommonBulletConfig recipe{.mStartSpeed = 0, .mCollisionRange = 1};
  const BattleBulletPtr plain = FireBullet(*enemy, recipe, {0, 3});
  recipe.mImmuneLineAttack = true;
  const BattleBulletPtr immune = FireBullet(*enemy, recipe, {0, 4});
  // The delay of 9 outlasts the dash, which passes this bullet before it is born and must leave it
  // alone.
  const BattleBulletPtr unborn = FireBullet(*enemy, {.mDelayTime = 9}, {0, 5});
  Set(*enemy, Attack, 10);
  immune->mBattleHurtData = enemy->GetBattleHurtData(1);
  RunLine({{0, 8}});
  EXPECT_FALSE(plain->mIsActive);
  EXPECT_TRUE(immune->mIsActive);
  EXPECT_TRUE(unborn->mIsActive);
  // Only the plain bullet counts as a hit.
  EXPECT_EQ(Hero().mLineAttackHitNum, 1);
  EXPECT_EQ(DamageTaken(Hero()), 0);
}

TEST_F(LineAttackTest, SkillsFireByDistanceAndTheBodyGrowsOnlyForTheDash) {
  Hero().AddSkillById("TestMove", 1);
  Set(Hero(), DrawLineChangeShapeByDis, 0.5f);
  // The line is 9 long, 5 up and 4 across. At a spacing of 2 the skill fires at 2, 4, 6 and 8,
  // hence four bullets, and the two tiny first sides must not upset the count.
  StartLine({{0, 0.1f}, {0, 0.2f}, {0, 5}, {4, 5}});
  ASSERT_TRUE(WaitUntil([] { return Hero().mBattleLineAttackState == BattleLineAttackState::ENDING; }));
  // The size is read in the ENDING state, while the growth still holds; half a second later it is
  // back to 1.
  EXPECT_NEAR(Hero().Attribute(Shape), 1.9f, 0.01f);
  Wait(0.5f);
  EXPECT_EQ(Hero().Attribute(Shape), 1);
  EXPECT_EQ(Bullets().size(), 4u);
}

TEST_F(LineAttackTest, AReviveInMidDashEndsTheDash) {
  const BattleUnitPtr enemy = SpawnEnemy({5, 5});
  const BattleUnitPtr struck = SpawnEnemy({0, 2});
  StartLine({{0, 8}});
  // The first damage to the struck enemy shows that the dash is under way, with most of its 8
  // units still ahead. The other enemy is never touched, yet must be set free as well.
  ASSERT_TRUE(WaitUntil([&] { return DamageTaken(*struck) > 0; }));
  const Node& combo = *Node::Find("Combo");
  Kill(Hero());
  ASSERT_TRUE(WaitUntil([] { return Battle().mIsGameOver; }));
  Hero().ReBirth();
  EXPECT_TRUE(Hero().mCanBulletHurt);
  EXPECT_FALSE(enemy->mIsStatic);
  Wait(1);
  EXPECT_FALSE(combo.IsActive());
}

TEST_F(LineAttackTest, ClosedShapesAreKnownAndScribblesAreNot) {
  constexpr float kAceScore = 0.8f;
  EXPECT_GE(Score(ShakyLoop()), kAceScore);
  EXPECT_GE(Score(ByHand({{5, 0.4f}, {2.2f, 4.6f}, {0.2f, 0.3f}})), kAceScore);
  EXPECT_GE(Score(ByHand({{4, 0.3f}, {4.3f, 4.4f}, {-0.2f, 4}, {0, 0.6f}})), kAceScore);
  // The three lines that follow also end near their start: a zigzag, a way out and back, and an
  // hourglass that crosses itself at (2, 2).
  EXPECT_LT(Score(kZigzag), kAceScore);
  EXPECT_LT(Score(ByHand({{0, 7}, {0.3f, 0}})), kAceScore);
  EXPECT_LT(Score(ByHand({{4, 4}, {0, 4}, {4, 0}, {0, 0}})), kAceScore);
  // A line without any extent must score exactly 0.
  EXPECT_EQ(Score({{0, 0}, {0, 0}}), 0);
}

TEST_F(LineAttackTest, TheAceNeedsALoopAndFullRage) {
  GiveAce();
  RunLine(ShakyLoop());
  EXPECT_FALSE(Hero().mIsAce);

  // The rage is now full, so only the shape can hold the ace back, and the zigzag must leave the
  // 40 unspent.
  Hero().RecoveryRage(999);
  Hero().SetPos({});
  RunLine(kZigzag);
  EXPECT_FALSE(Hero().mIsAce);
  EXPECT_EQ(Hero().GetCurRage(), 40);

  Hero().SetPos({});
  Line loop = ShakyLoop();
  // This last short side points right and down, which is 315 degrees, the direction expected of
  // the bullet below.
  loop.push_back(loop.back() + Vec2(0.1f, -0.1f));
  RunLine(loop);
  Step(3);
  EXPECT_THAT(Hero().Pos(), IsAt(0, 0));
  EXPECT_EQ(Hero().GetCurRage(), 0);
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_NEAR(Bullets()[0]->mMoveDir, 315, 0.1f);
}
