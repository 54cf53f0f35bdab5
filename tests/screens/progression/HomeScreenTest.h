#pragma once

#include "tests/support/PlayerTest.h"

/// A player who has come some way and stands in the courtyard.
class HomeScreenTest : public PlayerTest {
 protected:
  void GoHomeAt(int chapter) {
    Run(fmt::format("reach {}", chapter));
    // Neither the advert box nor the name dialog is to open by itself.
    User().mAdsBoxIsOpen = true;
    User().mNickName = "橘子";
    Run("press enterGame\nuntil button LevelBtn\nwait 2");
  }
};
