// The turn of the day and of the week. The tests begin on a Monday at noon.

#include "data/StaticConfig.h"
#include "engine/platform/Store.h"
#include "model/time/ReflashDataManager.h"
#include "tests/model/save/FilledState.h"
#include "tests/support/PlayerTest.h"

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

class SeasonTest : public PlayerTest {
 protected:
  SeasonTest() { Run("reach 10"); }

  static double RivalPower() {
    double sum = 0;
    for (const auto& [uid, person] : User().mClimbTowerRankInfos) sum += uid == 0 ? 0 : person->fightPower;
    return sum;
  }

  /// Each rival's power and floor, in UID order.
  static std::vector<std::pair<int64_t, int>> Standings() {
    std::vector<std::pair<int64_t, int>> standings;
    for (const auto& [uid, person] : User().mClimbTowerRankInfos) {
      if (uid != 0) standings.emplace_back(person->fightPower, person->levelID);
    }
    return standings;
  }
};

TEST_F(SeasonTest, TodaysCountersLastUntilMidnightInTheGameZone) {
  User().SignIn();
  User().UpdateDailyTask(TaskType::FishOnce, 2);
  // From Monday noon this comes back at about 23:58:20. The first 62 seconds end near 23:59:22,
  // still Monday, and the second 62 end near 00:00:24, so the two waits stand on either side of
  // midnight.
  ComeBackAfter(12 * kHour - 100);
  Wait(62);
  EXPECT_TRUE(User().mIsSignIn);
  EXPECT_EQ(User().mDailyTaskInfos.at(TaskType::FishOnce)->times, 2);
  Wait(62);
  EXPECT_FALSE(User().mIsSignIn);
  EXPECT_TRUE(User().mDailyTaskInfos.empty());
  EXPECT_EQ(User().mSignInDayIndex, 2);
}

TEST_F(SeasonTest, ACheckTimeThatIsNoNumberCountsAsAbsent) {
  User().SignIn();
  // The stored text cannot be read as a time. Ten seconds later the sign-in must still stand, and
  // three days later it must be gone, so the bad text neither starts a new day nor blocks later
  // ones.
  Store::SetString(ReflashDataManager::LASH_LOGIN_TIME_KYE, "yesterday");
  ComeBackAfter(10);
  EXPECT_TRUE(User().mIsSignIn);
  ComeBackAfter(3 * kDay);
  EXPECT_FALSE(User().mIsSignIn);
}

TEST_F(SeasonTest, ANewWeekKeepsTheOldPlaceAndStartsOver) {
  // The 200 entries include UID 0, the player's own.
  ASSERT_EQ(User().mClimbTowerRankInfos.size(), 200u);
  User().UpdateClimbTowerWaveIndex(1001, 5000);
  User().ReceiveClimbTowerReward(1003);
  User().mBattlePassDailyExp = 40;
  const std::string rival = User().mClimbTowerRankInfos.at(7)->nickName;

  // Monday noon plus 6 days and 11 hours is Sunday 23:00, one hour before the week turns. The two
  // hours further down lead to Monday 01:00.
  ComeBackAfter(6 * kDay + 11 * kHour);
  EXPECT_EQ(User().mClimbTowerRankInfos.at(7)->nickName, rival);
  EXPECT_EQ(User().mClimbTowerRankIndex, 0);
  EXPECT_EQ(User().mBattlePassDailyExp, 40);

  ComeBackAfter(2 * kHour);
  EXPECT_EQ(User().mClimbTowerRankIndex, 1);
  EXPECT_EQ(User().mClimbTowerWaveIndex, 0);
  EXPECT_EQ(User().mClimbTowerRankInfos.at(0)->levelID, 0);
  // The claim of 1003 is forgotten and the reward ID is back at 1000.
  EXPECT_EQ(User().mClimbTowerRewardID, 1000);
  EXPECT_EQ(User().mBattlePassDailyExp, 0);
}

TEST_F(SeasonTest, RivalsGrowWhileThePlayerIsAway) {
  // Five hours lead to 17:00 on the same Monday, and three more days to Thursday. This covers a
  // gap within a day and one over several midnights, and neither reaches the next season.
  for (const double gap : {5 * kHour, 3 * kDay}) {
    const double before = RivalPower();
    // 77 is only a marker: the catch-up must leave the countdown as it finds it.
    User().mClimbTowerRankPersonRefreshDownTime = 77;
    ComeBackAfter(gap);
    EXPECT_GT(RivalPower(), before);
    EXPECT_EQ(User().mClimbTowerRankPersonRefreshDownTime, 77);
  }
}

TEST_F(SeasonTest, RivalsRestAfterTheDaysStepsUntilTheNextDay) {
  const int steps = StaticConfig::GetIntDataById("RankPerformerScoreBreakMaxCount");
  for (const auto& [uid, person] : User().mClimbTowerRankInfos) person->refreshTimes = steps;
  const auto rested = Standings();
  // A new day that is a Monday checks the season instead, and this season has already begun.
  ReflashDataManager::Instance->ResetData();
  ComeBackAfter(11 * kHour);
  EXPECT_EQ(Standings(), rested);
  // Monday 23:00 plus 13 hours is Tuesday noon.
  ComeBackAfter(13 * kHour);
  EXPECT_NE(Standings(), rested);
}

TEST_F(SeasonTest, ACatchUpAfterTheSeasonsEndChangesNothing) {
  User().mClimbTowerOverTimeSpan = 0;
  // The printed state is compared as a whole, so a change in any printed field fails the test.
  const std::string before = Printed(User());
  Away(kHour);
  User().UpdataOffLineClimbTowerTime();
  EXPECT_EQ(Printed(User()), before);
}

}  // namespace
