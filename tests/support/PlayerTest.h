#pragma once

#include "model/state/UserModel.h"
#include "tests/support/GameTest.h"

/// A game that has started up: the shipped tables, every manager, and a new player at the enter button.
class PlayerTest : public GameTest {
 protected:
  PlayerTest() { StartUp(); }

  static UserModel& User() { return *UserModel::Instance; }

  /// Leaves as a player does, stays away for a while and starts up again.
  void ComeBackAfter(double seconds) {
    Quit();
    Away(seconds);
    StartUp();
  }
};
