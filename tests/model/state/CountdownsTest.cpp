/*
 * Checks how the player's countdowns settle, both over a gap away and on the running tick. The
 * tests put counts and remaining seconds into the shared User() state, let time pass and compare
 * what came back. CatchUp settles a whole gap in one offline update, while Wait lets the live tick
 * work; the two can leave different states, as the growing tree shows. The fixture fixes intervals
 * and caps so that the expected numbers can be worked out by hand.
 */
#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/tables/ChapterTables.h"
#include "model/time/WorldTimeManager.h"
#include "tests/support/PlayerTest.h"

namespace {

using Constant::Gold_ID;
using Constant::Physical_ID;

class CountdownsTest : public PlayerTest {
 protected:
  // GoogleTest builds a new fixture for each test, so a constant that one test overwrites, as the
  // zero interval does, is set again before the next.
  CountdownsTest() {
    const std::pair<const char*, const char*> constants[] = {
        {"StartPhysical", "10"},     {"RecoverPhysicalPowerInterval", "300"},
        {"FishMaxTimes", "5"},       {"FishCoolTime", "600"},
        {"ShopBoxCoolTime", "3600"}, {"ShopBoxCDMaxHoarding", "3"},
        {"AdsDownTime", "600"},      {"ShopItemRefreshDownTime", "7200"},
        {"MaxOnHookTime", "8"}};
    for (const auto& [key, value] : constants) SetConstant(key, value);
  }

  static void SetConstant(const std::string& key, const std::string& value) {
    const_cast<Static_Config_t*>(StaticConfig::Find(key))->Value = value;
  }

  static void SetIdleRates(const std::string& gold, const std::string& drawings) {
    auto& chapter = const_cast<Static_Chapter_t&>(*StaticChapter::GetChapter(User().mChapterId));
    chapter.TimeGold = gold;
    chapter.TimeDrawing = drawings;
  }

  void CatchUp(int seconds) {
    Away(seconds);
    User().UpdateOffLineData();
  }
};

// Counts are in charges and the rest in seconds. The first row of each braced table must spell out
// Case, since the element type is deduced from it.
struct Case {
  int64_t have, countdown, gap, thenHave, thenCountdown;
};

TEST_F(CountdownsTest, StaminaComesBackUpToItsCap) {
  // A gap of 110 uses up the 10 seconds left, grants one and takes 100 off the next 300, leaving
  // 200. Reaching the cap of 10 restores a full interval; 12 is above it, so both values stay.
  for (const Case c : {Case{3, 10, 9, 3, 1}, {3, 10, 10, 4, 300}, {3, 10, 110, 4, 200}, {3, 10, 9999, 10, 300}, {12, 7, 9999, 12, 7}}) {
    User().mProps[Physical_ID] = c.have;
    User().mPhysicalPowerDownTime = c.countdown;
    CatchUp(c.gap);
    EXPECT_EQ(User().PropCount(Physical_ID), c.thenHave) << c.gap;
    EXPECT_EQ(User().mPhysicalPowerDownTime, c.thenCountdown) << c.gap;
  }
}

TEST_F(CountdownsTest, ChargesComeBackUpToTheirCaps) {
  // 700 seconds pay one charge after 30 and another after 600; the 70 left over turn 600 into 530.
  for (const Case c : {Case{2, 30, 1300, 5, 600}, {2, 30, 700, 4, 530}}) {
    User().mFishingTimes = c.have;
    User().mFishingDownTime = c.countdown;
    CatchUp(c.gap);
    EXPECT_EQ(std::pair(User().mFishingTimes, User().mFishingDownTime), std::pair(c.thenHave, c.thenCountdown));
  }
  ShopBoxInfo& box = *User().mShopBoxs.at(ShopBoxType::Gold);
  for (const Case c : {Case{1, 100, 3800, 3, 3600}, {1, 100, 200, 2, 3500}}) {
    box.cumulativeTimes = c.have;
    box.coolTime = c.countdown;
    CatchUp(c.gap);
    EXPECT_EQ(std::pair(box.cumulativeTimes, box.coolTime), std::pair(c.thenHave, c.thenCountdown));
  }
}

TEST_F(CountdownsTest, TheFirstStaminaSpentReturnsAfterASecond) {
  User().mProps[Physical_ID] = 5;
  Wait(3.2f);
  EXPECT_EQ(User().PropCount(Physical_ID), 6);
  // One second grants the charge and starts a full 300; the other two bring it to 298.
  EXPECT_EQ(User().mPhysicalPowerDownTime, 298);
}

TEST_F(CountdownsTest, AGapRollsTheOffersAndHidesTheAdvertBoxWithoutCountingIt) {
  const auto offers = User().mShopItems.Keys();
  User().mShopItemDownTime = 50;
  User().mAdsBoxDownTime = 20;
  CatchUp(100);
  EXPECT_NE(User().mShopItems.Keys(), offers);
  // The 50 seconds beyond the old countdown come off the new one: 7200 - 50. The advert box
  // likewise gets 600 - 80.
  EXPECT_EQ(User().mShopItemDownTime, 7150);
  EXPECT_EQ(User().mAdsBoxStatus, AdsBoxStatus::Hide);
  EXPECT_EQ(User().mAdsBoxDownTime, 520);
  EXPECT_EQ(User().mAdsBoxNumber, 0);
}

TEST_F(CountdownsTest, ATreeThatAGapBringsToZeroCompletesWithTheNextTick) {
  User().mTreasureTreeStatus = TreasureTreeStatus::Growing;
  User().mTreasureUpgradeDownTime = 5;
  CatchUp(5);
  EXPECT_EQ(User().mTreasureTreeStatus, TreasureTreeStatus::Growing);
  Wait(1.1f);
  EXPECT_EQ(User().mTreasureTreeStatus, TreasureTreeStatus::Complete);
}

TEST_F(CountdownsTest, IdleIncomeStopsAtItsCapAndIsCutDownToALowerOne) {
  SetIdleRates("3600", "2");
  for (int day = 0; day < 2; ++day) {
    CatchUp(86'400);
    User().UpdateOnHookCumulativeTime();
    const auto counts = User().mOnHookCumulativeRewards.Values();
    // Eight hours at 3600 an hour; the second day adds nothing.
    EXPECT_EQ(User().mOnHookCumulativeRewards.Get(Gold_ID), 28'800);
    EXPECT_EQ(std::reduce(counts.begin(), counts.end()), 28'800 + 16);
  }
  SetIdleRates("100", "0");
  User().UpdateOnHookCumulativeTime();
  EXPECT_EQ(User().mOnHookCumulativeRewards.Get(Gold_ID), 800);
}

TEST_F(CountdownsTest, AFractionalIdleRateOverpaysOnline) {
  SetIdleRates("1000", "0");
  for (int second = 0; second < 3600; ++second) User().UpdateOnHookCumulativeTime();
  EXPECT_EQ(User().mOnHookCumulativeRewards.Get(Gold_ID), 1199);
}

TEST_F(CountdownsTest, AnIntervalOfZeroGrantsNothing) {
  Allow("FishCoolTime");
  SetConstant("FishCoolTime", "0");
  User().mFishingTimes = 0;
  // No gap can be divided into intervals of zero length, so the count must stay put instead of
  // jumping to its cap.
  CatchUp(9999);
  EXPECT_EQ(User().mFishingTimes, 0);
}

TEST_F(CountdownsTest, TheTickMakesUpForTimeInTheBackground) {
  const int64_t before = User().mShopItemDownTime;
  SetFocus(false);
  Away(1000);
  SetFocus(true);
  EXPECT_FALSE(WorldTimeManager::Instance->IsWorldTimeSafe());
  Wait(2.5f);
  // The 1000 seconds away plus two ticks, with one second of tolerance for where the ticks fall.
  EXPECT_NEAR(before - User().mShopItemDownTime, 1002, 1);
}

}  // namespace
