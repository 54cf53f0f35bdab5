/*
 * Follows a line from the finger to the hero's dash: where it starts, what it costs in MP, what
 * cuts it short and what ends it unused. Touch sends single events given in field coordinates,
 * DrawOnField draws a whole line, and auto fight draws its own. The results are read from the
 * battle's state, from mLineMsg, which holds the points of the line, and from the hero's MP and
 * place.
 */
#include "battle/flow/BattleConfigData.h"
#include "battle/scene/LineInput.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/FightTest.h"

namespace {

class LineInputTest : public BattleTest {
 protected:
  // Without recovery, any change in MP is the cost of the line alone, and spent MP stays spent.
  LineInputTest() { Set(Hero(), AttributeType::MpRecovery, 0); }

  // The point is converted with the camera as it is at this moment, and every event gets a step of
  // its own, so that a press and a move are not handled together.
  void Touch(InputEvent::Kind kind, Vec2 world) {
    Input::Submit({kind, Camera::Main->WorldToScreen(world)});
    Step();
  }
  void DrawOnField(const std::vector<Vec2>& points) { AutoPlayer(*this).DrawThrough(points); }

  /// What a unit of an auto-fight line costs.
  static float AutoMpPerUnit() {
    // The distance cost is the price of ten units, hence the division; auto fight multiplies it by
    // a factor of its own.
    return Hero().GetDrawLineDistanceConsumeMp() / 10 * BattleConfigData::Instance->mAutoFightAdditionalConsumeMp;
  }
};

using Kind = InputEvent::Kind;

TEST_F(LineInputTest, ALineRunsFromTheHeroInSlowMotionAndCostsItsStartLengthAndTime) {
  const BattleUnitPtr enemy = SpawnEnemy({4, 3});
  const float before = Hero().Attribute(AttributeType::Mp);
  Touch(Kind::Press, {4, 0});
  EXPECT_FLOAT_EQ(Battle().TimeScale(), 0.1f);
  // Two seconds at a tenth of the speed are 0.2 s of battle time, which is the factor of the time
  // cost below.
  Wait(2);
  Touch(Kind::Move, {4, 6});
  Touch(Kind::Release, {4, 6});

  // The line begins at the hero although the finger came down at (4, 0), and lifting the finger
  // where it already was adds no point.
  EXPECT_THAT(Battle().mLineMsg, testing::ElementsAre(IsAt(0, 0), IsAt(4, 0), IsAt(4, 6)));
  // The line is 4 + 6 = 10 long, so it costs the distance price exactly once.
  const float cost = Hero().GetDrawLineStartConsumeMp() + Hero().GetDrawLineDistanceConsumeMp() + Hero().GetDrawLineTimeConsumeMp() * 0.2f;
  // The touches take a few steps themselves, and the margin covers their time cost.
  EXPECT_NEAR(Hero().Attribute(AttributeType::Mp), before - cost, 0.5f);
  Wait(2);
  EXPECT_THAT(Hero().Pos(), IsAt(4, 6));
  EXPECT_GE(DamageTaken(*enemy), kAttack);
}

// The finger that drew goes to the dialog: the slow motion must not wait for the next touch to end.
TEST_F(LineInputTest, ADialogThatOpensDuringADrawingEndsIt) {
  Touch(Kind::Press, {4, 0});
  Touch(Kind::Move, {4, 3});
  ASSERT_EQ(Battle().mBattleState, BattleState::DRAW);
  Run("talents 3001\nuntil button Card1");
  EXPECT_EQ(Battle().mBattleState, BattleState::COMMON);
  EXPECT_TRUE(Battle().mLineMsg.empty());

  // The finger lifts only after the line was dropped, and this late release must not send the hero
  // off.
  Touch(Kind::Release, {4, 3});
  Run("press Card1\nuntil no dialog UIBattle/Talent/SelectTalentDialog");
  EXPECT_FALSE(Battle().mIsPause);
  EXPECT_FLOAT_EQ(Battle().TimeScale(), 1);
  Wait(1);
  EXPECT_THAT(Hero().Pos(), IsAt(0, 0));
  EXPECT_EQ(Battle().mBattleState, BattleState::COMMON);
}

// A player who comes back has forgotten the line: it ends with the focus, without a dash, whether the finger lifted
// while the window was away or is still down when it returns. The next touch draws anew.
TEST_F(LineInputTest, LosingTheFocusDuringADrawingEndsIt) {
  // The hero must not move in either round, so the second one starts from the same place as the
  // first.
  for (const bool isLiftedAway : {true, false}) {
    SCOPED_TRACE(isLiftedAway ? "lifted while away" : "held through the return");
    const Vec2 start = Hero().Pos();
    Touch(Kind::Press, start + Vec2(4, 0));
    Touch(Kind::Move, start + Vec2(4, 3));
    ASSERT_EQ(Battle().mBattleState, BattleState::DRAW);
    Run("focus off");
    EXPECT_EQ(Battle().mBattleState, BattleState::COMMON);
    EXPECT_TRUE(Battle().mLineMsg.empty());

    // Touches that arrive without the focus must not take the line up again.
    Touch(Kind::Move, start + Vec2(4, 5));
    if (isLiftedAway) Touch(Kind::Release, start + Vec2(4, 5));
    Run("focus on");
    // After the return the finger moves once more, lifted or held. Without a new press this draws
    // nothing.
    Touch(Kind::Move, start + Vec2(2, 5));
    if (!isLiftedAway) Touch(Kind::Release, start + Vec2(2, 5));
    EXPECT_FLOAT_EQ(Battle().TimeScale(), 1);
    Wait(1);
    EXPECT_THAT(Hero().Pos(), IsAt(start.x, start.y));
    EXPECT_EQ(Battle().mBattleState, BattleState::COMMON);
    EXPECT_TRUE(Battle().mLineMsg.empty());
  }

  // A press and a release at one point are enough for a line from the hero to that point, which
  // shows that drawing works again.
  Touch(Kind::Press, Hero().Pos() + Vec2(0, 4));
  Touch(Kind::Release, Hero().Pos() + Vec2(0, 4));
  Wait(2);
  EXPECT_THAT(Hero().Pos(), IsAt(0, 4));
}

TEST_F(LineInputTest, DeadZonesCoverTheButtons) {
  // Most cases sit right at an edge: y 200 is dead and 201 is not, x 860 is dead and 859 is not.
  // The touch at (900, 1620) is dead only while the box is there.
  const struct {
    Vec2 touch;
    AdsBoxStatus box;
    bool isDead;
  } cases[] = {{{540, 200}, AdsBoxStatus::Hide, true},  {{540, 201}, AdsBoxStatus::Hide, false},
               {{540, 1720}, AdsBoxStatus::Hide, true}, {{860, 380}, AdsBoxStatus::Hide, true},
               {{859, 380}, AdsBoxStatus::Hide, false}, {{900, 1620}, AdsBoxStatus::Appear, true},
               {{900, 1620}, AdsBoxStatus::Hide, false}};
  for (const auto& [touch, box, isDead] : cases) {
    User().mAdsBoxStatus = box;
    EXPECT_EQ(LineInput::IsInDeadZone(touch), isDead) << touch.x << " " << touch.y;
  }
  // The press falls in the dead zone, so nothing is drawn even though the finger then moves out
  // onto the field.
  Draw({{540, 190}, {540, 900}});
  EXPECT_TRUE(Battle().mLineMsg.empty());
}

TEST_F(LineInputTest, TheLastMpBuysAShortLineAndThenOnlyAWarning) {
  // A fifth of the distance price buys two units, so the line to (0, 6) is cut off at (0, 2).
  Set(Hero(), AttributeType::Mp, Hero().GetDrawLineStartConsumeMp() + Hero().GetDrawLineDistanceConsumeMp() * 0.2f);
  DrawOnField({{0, 6}, {4, 6}});
  EXPECT_THAT(Battle().mLineMsg, testing::ElementsAre(IsAt(0, 0), IsAt(0, 2)));
  Wait(1.5f);
  // The first line used up the MP and none comes back, so this tap cannot pay for a start and
  // brings only the warning.
  Tap({540, 900});
  EXPECT_EQ(Battle().mBattleState, BattleState::COMMON);
  Run("until text 能量不足！ 1");
}

TEST_F(LineInputTest, ALineStopsGrowingAtItsLimit) {
  // With endless MP only the limit on length can stop the line.
  Battle().mIsGuideInfiniteMp = true;
  DrawOnField({{-5, 0}, {5, 0}, {-5, 1}, {5, 2}, {-5, 3}});
  // The corners would make about 45 units. The line may pass 30 by part of a step, but no more.
  EXPECT_THAT(Hero().mAlreadyDrawLineDis, testing::AllOf(testing::Gt(30), testing::Lt(31.5f)));
}

// A finger that strays past the edge of the hero's ground draws along the edge, and pays for no more than that.
TEST_F(LineInputTest, ALineCostsWhatItDrawsWhereverTheFingerStrays) {
  const float top = Battle().mScene->HeroArea().max.y;
  Touch(Kind::Press, {0, 4});
  Touch(Kind::Move, {0, top + 1.5f});
  // The finger stays 1.5 above the edge while it moves sideways, so each point has to land on the
  // edge below it.
  for (float x = 0.5f; x <= 4; x += 0.5f) Touch(Kind::Move, {x, top + 1.5f});
  ASSERT_EQ(Battle().mBattleState, BattleState::DRAW);

  EXPECT_THAT(Battle().mLineMsg.back(), IsAt(4, top));
  // The length is summed from the points that were kept. A price taken from the finger's own way
  // would come out larger.
  float length = 0;
  for (size_t i = 1; i < Battle().mLineMsg.size(); ++i) {
    length += glm::distance(Vec2(Battle().mLineMsg[i - 1]), Vec2(Battle().mLineMsg[i]));
  }
  EXPECT_NEAR(Hero().mAlreadyDrawLineDis, length, 0.01f);
  Touch(Kind::Release, {4, top + 1.5f});
}

TEST_F(LineInputTest, TheSweepLessonTakesOnlyALineThroughEveryDummy) {
  Battle().mScene->StartGuideEvent("SummonDrawLineEnemy");
  Wait(1.5f);
  Battle().mScene->StartGuideEvent("FinishLineAttack");
  // This line stops at (3, 0), short of some of the dummies, so it is refused and the hint
  // appears. The next one goes on down to -4.46 and meets them all.
  DrawOnField({{3, 2.36f}, {3, 0}});
  EXPECT_EQ(Battle().mBattleState, BattleState::COMMON);
  Run("until text 请画线攻击所有敌人！ 1");

  DrawOnField({{3, 2.36f}, {3, -4.46f}});
  EXPECT_TRUE(WaitUntil([] { return Battle().GetBattleEnemyNum() == 0 && !Battle().mIsGuideWaitDrawLineAttack; }));
}

TEST_F(LineInputTest, AutoFightRestsASecondOfBattleTimeBeforeItsFirstLine) {
  SpawnEnemy({3, 0});
  Battle().OpenAutoFight();
  // Auto fight runs the battle at 1.2 times: 0.8 s is 0.96 s of battle time.
  Wait(0.8f);
  EXPECT_TRUE(Battle().mLineMsg.empty());
  // 0.9 s at 1.2 times the speed is 1.08 s of battle time, just past the rest. The third point may
  // lie anywhere.
  Wait(0.1f);
  EXPECT_THAT(Battle().mLineMsg, testing::ElementsAre(IsAt(0, 0), IsAt(3, 0), testing::_));
}

TEST_F(LineInputTest, AutoFightDrawsNoLineThatItsMpCannotCarryToTheFirstTarget) {
  SpawnEnemy({6.5f, 0});
  // Dear lines, so that the MP for the start is there while the MP for the way is not.
  Set(Hero(), AttributeType::DrawLineDistanceConsumeMp, 100);
  // The enemy is 6.5 units away: MP for 6.4 units must hold the line back, and MP for 6.6 must
  // release it.
  Set(Hero(), AttributeType::Mp, 6.4f * AutoMpPerUnit());
  ASSERT_TRUE(Battle().CanDrawLine());
  Battle().OpenAutoFight();
  Wait(3);
  EXPECT_TRUE(Battle().mLineMsg.empty());

  Set(Hero(), AttributeType::Mp, 6.6f * AutoMpPerUnit());
  // The rest before the first line is long over, so two steps are enough once the MP is there.
  Step(2);
  EXPECT_THAT(Battle().mLineMsg, testing::ElementsAre(IsAt(0, 0), IsAt(6.5f, 0), testing::_));
}

TEST_F(LineInputTest, AutoFightEndsItsLineAtASafePointThatCostsNothing) {
  SpawnEnemy({3, 0});
  // A probability of 1 makes sure that the line ends at a safe point.
  BattleConfigData::Instance->mAutoFightSafePosProbability = 1;
  const float before = Hero().Attribute(AttributeType::Mp);
  Battle().OpenAutoFight();
  ASSERT_TRUE(WaitUntil([] { return !Battle().mLineMsg.empty(); }));
  ASSERT_EQ(Battle().mLineMsg.size(), 3);
  EXPECT_NEAR(glm::distance(Vec2(Battle().mLineMsg[2]), Vec2(3, 0)), 3, 0.05f);
  // Only the 3 units to the enemy are paid for; the 3 from there to the safe point are free.
  const float cost = Hero().GetDrawLineStartConsumeMp() + 3 * AutoMpPerUnit();
  EXPECT_NEAR(before - Hero().Attribute(AttributeType::Mp), cost, 0.01f);
}

TEST_F(FightTest, AShakyHandDrawnLoopReleasesTheAceAndAZigzagDoesNot) {
  Fight(1);
  Hero().RecoveryRage(Hero().GetMaxRage());
  // It comes back to where it began, so only its shape tells it from a loop.
  Draw({{540, 960}, {760, 1010}, {560, 1070}, {770, 1130}, {550, 1120}, {740, 1040}, {560, 1000}});
  EXPECT_FALSE(Hero().mIsAce);
  Wait(4);

  // The zigzag has been run by now, so the loop is laid out around the place where the hero stands
  // at this moment. Its points are offsets in screen pixels.
  const Vec2 hero = Camera::Main->WorldToScreen(Hero().Pos());
  // The ends lie about 77 pixels apart, so the loop stays open and has to be known by its shape.
  std::vector<Vec2> loop = {{6, -4},     {88, 22},    {171, 41},  {198, 139}, {243, 214}, {181, 301}, {139, 396},
                            {31, 384},   {-66, 412},  {-128, 322}, {-204, 268}, {-171, 163}, {-166, 71}, {-58, 38}};
  for (Vec2& point : loop) point += hero;
  Draw(loop);
  EXPECT_TRUE(Hero().mIsAce);
  // The release shows in the rage, which has to fall from full to below half.
  EXPECT_TRUE(WaitUntil([] { return Hero().GetRagePercent() < 0.5f; }, 3));
}

}  // namespace
