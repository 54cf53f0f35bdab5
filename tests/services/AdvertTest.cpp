/*
 * Checks the course of a reward advert: asking for it stops the game's time, the reward runs at
 * the end of the view, and time goes on afterwards. The tests ask through ShowRewardAd, let time
 * pass and then compare the recorded rewards, the analytics events and the time scale. The
 * "adverts" setting makes a request fail, either before the view opens or at its end.
 */
#include "data/rules/AdvertRules.h"
#include "engine/core/Clock.h"
#include "engine/platform/Settings.h"
#include "services/web/NetConfigManager.h"
#include "tests/support/SmallGameTest.h"

using GameFunction::ShowRewardAd;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class Adverts : public SmallGameTest {
 protected:
  // Long enough for a view to finish, in seconds. Tests that need the view still open wait for 1
  // instead.
  static constexpr float kPastTheEnd = 3.2f;

  void Ask(const std::string& reward) {
    // The time scale is noted at the moment the reward runs, so "bait at 0" proves that the game
    // was still paused then.
    ShowRewardAd("fish_vurn",
                 [this, reward] { mRewards.push_back(fmt::format("{} at {}", reward, Clock::TimeScale())); });
  }

  Texts mRewards;
};

TEST_F(Adverts, AViewPausesTheGameUntilItsRewardHasRun) {
  Ask("bait");
  Wait(kPastTheEnd);
  EXPECT_THAT(mRewards, ElementsAre("bait at 0"));
  EXPECT_EQ(Clock::TimeScale(), 1);
  const std::string place = "ad_type=激励视频 rit_id=home_vurn ad_position=fish_vurn ad_position_type=多倍奖励";
  EXPECT_THAT(TakeEvents(),
              ElementsAre("brisko_game_button_click " + place + " growth_deepevent=1",
                          "brisko_game_show " + place + " rit_scene=0 rit_scene_describe=3 growth_deepevent=1",
                          "brisko_game_show_end " + place + " result=成功 growth_deepevent=1"));
}

TEST_F(Adverts, AViewAddsARollOnlyWhileTheLuckyDrawIsOnAndUnused) {
  // The last column is the running total after each view, not the gain of that view. The player is
  // the same in all three rounds.
  for (const auto& [isOn, isUsed, rolls] : {std::tuple{false, false, 0}, {true, true, 0}, {true, false, 1}}) {
    NetConfigManager::Instance->mIsLotteryActiveOpen = isOn;
    User().mIsLotteryed = isUsed;
    Ask("bait");
    Wait(kPastTheEnd);
    EXPECT_EQ(User().mLottryCount, rolls);
  }
  // Every one of the three views counts towards the daily task, whether or not it gave a roll.
  EXPECT_EQ(User().mDailyTaskInfos.at(TaskType::AdsOnce)->times, 3);
}

TEST_F(Adverts, FailuresGrantNothingAndLeaveTheGameRunning) {
  Settings::Set("adverts", "not_ready");
  // Starting from a stopped clock shows that the failed request itself sets the game running
  // again.
  Clock::SetTimeScale(0);
  Ask("bait");
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_THAT(TakeToasts(), ElementsAre("广告正在加载中..."));
  EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("brisko_game_button_click")));

  // Here the view does open, so an end event is sent, but it carries the failed result and neither
  // reward nor task progress follows.
  Settings::Set("adverts", "fail");
  Ask("bait");
  Wait(kPastTheEnd);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_THAT(TakeEvents().back(), HasSubstr("result=失败"));
  EXPECT_THAT(mRewards, IsEmpty());
  EXPECT_TRUE(User().mDailyTaskInfos.empty());
}

TEST_F(Adverts, ASecondRequestTakesOverTheOpenOne) {
  Ask("first");
  Wait(1);
  Ask("second");
  // Two full lengths leave room for a late reward or a second end event from the first request,
  // which must not come.
  Wait(2 * kPastTheEnd);
  EXPECT_THAT(mRewards, ElementsAre("second at 0"));
  EXPECT_EQ(std::ranges::count_if(TakeEvents(), testing::Matches(StartsWith("brisko_game_show_end"))), 1);
}

TEST_F(Adverts, TimeAwayDoesNotCountAndComingBackDoesNotUnpause) {
  Ask("bait");
  SetFocus(false);
  // More than a whole view passes without focus. One further second after the return must
  // therefore not finish it.
  Wait(kPastTheEnd);
  SetFocus(true);
  Wait(1);
  EXPECT_THAT(mRewards, IsEmpty());
  EXPECT_EQ(Clock::TimeScale(), 0);
  Wait(kPastTheEnd);
  EXPECT_THAT(mRewards, ElementsAre("bait at 0"));
}

TEST_F(Adverts, ARewardThatThrowsDoesNotLeaveTheGamePaused) {
  Allow("out of buns");
  // The exception comes out of the reward while time is stopped, and the time scale must return to
  // 1 all the same.
  ShowRewardAd("fish_vurn", [] { throw std::runtime_error("out of buns"); });
  Wait(kPastTheEnd);
  EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
