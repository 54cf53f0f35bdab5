/*
 * Checks how the automatic player draws its lines: how soon, how often and how precisely at a
 * given pace, and whether it loops for the ace. Watched adds a per-frame observer to either battle
 * fixture, and the tests compare the times it returns, or the hero's rage, with what the pace
 * allows.
 */
#include "battle/flow/BattleConfigData.h"
#include "battle/scene/BattleTutorial.h"
#include "model/state/UserModel.h"
#include "tests/support/FightTest.h"
#include "ui/CustomBehaviour.h"

namespace {

/// Either battle, watched for the moments at which the player's lines begin.
template <class Battlefield>
class Watched : public Battlefield {
 protected:
  std::vector<double> LineStarts(AutoPlayer& player, float seconds) {
    std::vector<double> starts;
    // Each call starts with no line seen, so a line already being drawn when it begins counts as a
    // start.
    bool wasDrawing = false;
    auto* watch = Battlefield::template Spawn<CustomBehaviour>();
    watch->StartScheduler(
        [&] {
          const bool isDrawing = BattleSandbox::Battle().mBattleState == BattleState::DRAW;
          // Only the change into DRAW counts; the frames in which the line goes on add nothing.
          if (isDrawing && !wasDrawing) starts.push_back(Clock::UnscaledNow());
          wasDrawing = isDrawing;
        },
        0, CustomBehaviour::kForever);
    player.Play(seconds);
    // The scheduled callback refers to local variables, so it must be gone before they are.
    watch->GetNode()->Destroy();
    return starts;
  }
};

using AutoPlayerTest = Watched<BattleTest>;
using AutoPlayerFightTest = Watched<FightTest>;

// With MP to spare and a dash over in no time, only the pace holds the lines apart. Each begins where the one enemy
// stands, give or take the aim.
TEST_F(AutoPlayerTest, EachPaceKeepsItsReactionRhythmAndAim) {
  struct Case {
    const char* name;
    Pace pace;
    double fewestSecondsToReact, mostSecondsToReact, fewestSecondsApart;
    // Both limits apply to the largest miss of a case. A person has to miss by at least 0.05 once,
    // but never by more than 0.55.
    float leastWorstMiss, mostMiss;
  };
  const Case cases[] = {
      {"at once", {}, 0, 0.1, 0, 0, 0.01f},
      {"a slow rhythm", {.fewestLineSeconds = 2, .mostLineSeconds = 2.5f}, 0, 0.1, 2, 0, 0.01f},
      {"a person", Pace::Human(), 0.5, 0.6, 1, 0.05f, 0.55f},
  };
  Set(Hero(), AttributeType::MpRecovery, 1000);
  float& dashSpeed = BattleConfigData::Instance->mLineAttackMoveSpeed;
  // A guard that restores the speed when the test ends, even after a failed ASSERT. A shared_ptr
  // made with a deleter calls it for null as well, and `usual` is copied before the speed is
  // changed.
  const std::shared_ptr<void> usualDash(nullptr, [&dashSpeed, usual = dashSpeed](void*) { dashSpeed = usual; });
  dashSpeed *= 100;
  const Vec2 enemy{2, 3};
  SpawnEnemy(enemy);

  for (const Case& c : cases) {
    AutoPlayer player(*this, c.pace);
    const double seen = Clock::UnscaledNow();
    std::vector<double> starts;
    std::vector<float> misses;
    // Looks in slices of a quarter of a second, short enough to read each line's points before the
    // next line replaces them. It gives up after 60 slices, which is 15 seconds of play.
    for (int look = 0; look < 60 && starts.size() < 4; ++look) {
      const std::vector<double> more = LineStarts(player, 0.25f);
      if (more.empty()) continue;
      starts.insert(starts.end(), more.begin(), more.end());
      // From the hero to the enemy and on.
      misses.push_back(glm::distance(Vec2(Battle().mLineMsg.at(1)), enemy));
    }
    ASSERT_EQ(starts.size(), 4u) << c.name;
    EXPECT_GE(starts.front() - seen, c.fewestSecondsToReact) << c.name;
    EXPECT_LE(starts.front() - seen, c.mostSecondsToReact) << c.name;
    for (size_t i = 1; i < starts.size(); ++i)
      EXPECT_GE(starts[i] - starts[i - 1], c.fewestSecondsApart - 1e-3) << c.name;
    EXPECT_GE(std::ranges::max(misses), c.leastWorstMiss) << c.name;
    EXPECT_LE(std::ranges::max(misses), c.mostMiss) << c.name;
    // Lets the last line finish, so that it does not count as the next case's first one.
    ASSERT_TRUE(WaitUntil([this] { return Battle().mBattleState == BattleState::COMMON; }));
  }
}

// The ace lesson comes in chapter 2; before it, a new player does not know that a loop releases the ace.
TEST_F(AutoPlayerFightTest, APersonLoopsForTheAceOnlyOnceTheLessonHasShownHow) {
  Fight(1);
  // The fixture's player has the tutorial behind them, so the lesson is taken away first. The
  // untaught round has to come first, as the second one adds the lesson for good.
  std::erase(UserModel::Instance->mFinishedGuideGroupList, kAceLessonGroup);
  for (const bool isTaught : {false, true}) {
    if (isTaught) UserModel::Instance->AddFinishedGuideGroupID(kAceLessonGroup);
    ASSERT_EQ(BattleTutorial::IsLessonFinished(kAceLessonGroup), isTaught);
    Set(Hero(), AttributeType::MaxHp, kHp);
    // Both rounds start with full health, MP and rage, so that only the lesson differs.
    Hero().RecoveryHp(kHp);
    Hero().RecoveryMp(Hero().GetMaxMp());
    Hero().RecoveryRage(Hero().GetMaxRage());
    ASSERT_TRUE(WaitUntil([] { return Battle().GetCanAttackBattleEnemyNum() > 0 && Battle().CanDrawLine(); }));

    AutoPlayer human(*this, Pace::Human());
    // Without a line drawn, the unspent rage of the first round would prove nothing.
    ASSERT_FALSE(LineStarts(human, 3).empty());
    // Releasing the ace spends rage, so rage below its maximum shows that the player made a loop.
    EXPECT_EQ(Hero().GetCurRage() < Hero().GetMaxRage(), isTaught) << isTaught;
    ASSERT_TRUE(WaitUntil([] { return Battle().mBattleState == BattleState::COMMON; }));
  }
}

}  // namespace
