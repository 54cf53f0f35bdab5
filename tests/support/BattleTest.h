#pragma once

#include "tests/stage/BattleSandbox.h"
#include "tests/support/PlayerTest.h"

/// The real battle scene of chapter 1 with nobody in it but a plain hero: no waves come, and no tutorial.
class BattleTest : public PlayerTest, public BattleSandbox {
 protected:
  BattleTest() {
    EnterBattle(*this);
    MakeHeroPlain();
  }

  /// Plays on until the dash along that line, or the ace it releases, is over.
  void RunLine(const std::vector<Vec2>& points) {
    StartLine(points);
    ASSERT_TRUE(WaitUntil([] { return Hero().mCurBattleUnitState != BattleUnitState::LINE_ATTACK; }));
  }

  /// Strikes the fighter down with a hit of the hero's.
  static void Kill(BattleUnitObjectData& fighter) { fighter.Onhurt(*Hero().GetBattleHurtData(kHp)); }
};

/// For a point on the battlefield.
MATCHER_P2(IsAt, x, y, "") {
  constexpr float kTolerance = 0.05f;
  *result_listener << "which is " << arg.x << ", " << arg.y;
  return glm::distance(Vec2(arg), Vec2(x, y)) < kTolerance;
}
