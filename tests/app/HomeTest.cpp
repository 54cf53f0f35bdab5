#include "battle/flow/RunningManager.h"
#include "tests/screens/progression/HomeScreenTest.h"

namespace {

using HomeTest = HomeScreenTest;

TEST_F(HomeTest, AnOpenFightInAChapterThatIsGoneDoesNotHoldTheGameUp) {
  constexpr int kNoSuchChapter = -3;
  User().mFightChapterID = kNoSuchChapter;
  GoHomeAt(2);
  Wait(1);
  Run("expect no text 是否继续");
  EXPECT_TRUE(RunningManager::Instance->IsActiveGuide);
}

TEST_F(HomeTest, AHeroWhoHasNeverWornAWeaponStandsInTheCourtyard) {
  User().mEquipmentSlotInfos.clear();
  GoHomeAt(2);
  Wait(1);
  EXPECT_TRUE(RunningManager::Instance->IsActiveGuide);
  EXPECT_TRUE(User().mEquipmentSlotInfos.empty());
}

}  // namespace
