/*
 * Plays the feedback form, the questionnaire and the prize address form against a local server
 * whose replies are queued by the tests. The fixture points the game at that server, waits for the
 * remote settings to arrive and drops the requests made so far, so that a test can compare the
 * remaining ones exactly. Replies are queued before the press that needs them; leaving one out is
 * how a test keeps a send unanswered.
 */
#include "data/Constant.h"
#include "engine/platform/Settings.h"
#include "engine/widgets/TextInput.h"
#include "services/web/NetConfigManager.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "tests/support/GameServer.h"
#include "ui/DialogManager.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kAccepted = R"({"code":0})";

class Feedback : public HomeScreenTest {
 protected:
  Feedback() {
    Settings::Set("ca_file", options.dataFolder / "ca.pem");
    Settings::Set("server_host", fmt::format("{}:{}", GameServer::kLoopback, mServer.port));
    // Start-up is still trying to load the remote settings.
    mServer.Queue({R"({"code":0,"config":{"questionnaireUrl":"https://example.org/ask"}})"});
    EXPECT_TRUE(WaitUntil([] { return NetConfigManager::Instance->IsShowQuestionnaire(); }));
    // Clears the start-up traffic, which would otherwise be counted among the requests of the
    // test.
    mServer.TakeRequests();
  }

  static bool IsFormOpen() { return IsOpen(Constant::AppraiseDialog); }
  static TextInput& Input() {
    return *DialogManager::Instance->FindDialog(Constant::AppraiseDialog)->GetComponentInChildren<TextInput>();
  }

  /// Opens the form if need be and commits the text, once earlier toasts have gone.
  void Commit(const std::string& text) {
    Wait(3);
    if (!IsFormOpen()) Run("press questionTip\nwait 0.5");
    Input().SetText(text);
    Press("commit");
  }

  // Built after the base class, whose options it uses, and before the constructor body, which
  // reads its port. Both sides must name the same ca.pem.
  GameServer mServer{options.dataFolder / "ca.pem"};
};

TEST_F(Feedback, AFailedSendKeepsTheTextAndMayBeRepeatedAtOnce) {
  mServer.Queue({R"({"code":1})"});
  Commit("首领太难了");
  Run("until text 提交失败，请稍后重试\nexpect no text 提交成功");
  ASSERT_TRUE(IsFormOpen());
  EXPECT_EQ(Input().GetText(), "首领太难了");

  mServer.Queue({kAccepted});
  Run("press commit\nuntil text 提交成功");
  EXPECT_FALSE(IsFormOpen());
  EXPECT_THAT(mServer.TakeRequests(), ElementsAre(HasSubstr("首领太难了"), HasSubstr("首领太难了")));
}

TEST_F(Feedback, AfterASuccessTheNextWaitsAMinute) {
  mServer.Queue({kAccepted});
  mServer.Queue({kAccepted});
  Commit("一");
  // 52 seconds plus the 3.5 that Commit spends make about 55.5, still within the minute. The
  // further 3 and the 3 of the next Commit bring it past 60. The refused attempt sends nothing, so
  // the second queued reply is still there for the last one.
  Run("until text 提交成功\nwait 52");
  Commit("二");
  Run("until text 请勿频繁提交 1\nwait 3");
  EXPECT_THAT(mServer.TakeRequests(), SizeIs(1));
  Commit("二");
  Run("until text 提交成功");
}

TEST_F(Feedback, AnUnansweredSendIsNeitherThankedForNorOvertaken) {
  Commit("一");
  // No reply was queued, so the first send is still pending when the second press is turned away.
  Run("press commit\nuntil text 请勿频繁提交 1\nexpect no text 提交成功");
  EXPECT_TRUE(IsFormOpen());
}

TEST_F(Feedback, TheLimitCountsUtf16Units) {
  std::string longest;
  // The character is one UTF-16 unit but three bytes in UTF-8: 200 of them are accepted at 600
  // bytes, and the added "!" makes 201 units, one too many.
  for (int i = 0; i < 200; ++i) longest += "喵";
  Commit(longest + "!");
  Run("until text 字数过长 1");

  // A character beyond the basic plane counts twice.
  Commit(std::string(199, 'a') + "\U00020000");
  Input().SetText("");
  Run("until text 字数过长 1");
  EXPECT_THAT(mServer.TakeRequests(), IsEmpty());

  mServer.Queue({kAccepted});
  Commit(longest);
  Run("until text 提交成功");
}

TEST_F(Feedback, TheQuestionnairePaysOnceForBeingOpened) {
  GoHomeAt(6);
  const int64_t diamonds = User().PropCount("Diamond");
  Run("until button question\npress question\nwait 0.5");
  Run("press goFeedBack\nwait 0.5\nexpect link example.org/ask\npress Collect\nwait 0.5\nexpect no button question");
  EXPECT_GT(User().PropCount("Diamond"), diamonds);
  EXPECT_TRUE(User().mIsReceiveQuestionFeedBackReward);
}

TEST_F(Feedback, AnAddressIsSentOnceAndItsFormThenClosesWithoutAsking) {
  User().mLotteryRewardTypes = {1};
  mServer.Queue({kAccepted});
  Open(Constant::LotteryDialog);
  Run("press mNameInput\ntype 橘子\npress mPhoneInput\ntype 1\npress mAddressInput\ntype 竹林");
  // Both presses report success, yet one reply is queued and one request expected: the second
  // press must not send the address again.
  for (int press = 0; press < 2; ++press) Run("press SubmitButtonClick\nuntil text 地址提交成功\nwait 0.5\npress ok");
  EXPECT_TRUE(User().mIsCommitAddress);
  EXPECT_THAT(mServer.TakeRequests(), ElementsAre(testing::AllOf(HasSubstr("commitAddress"), HasSubstr("竹林"))));
  DialogManager::Instance->FindDialog(Constant::LotteryDialog)->Call("ButtonClick");
  EXPECT_FALSE(IsOpen(Constant::LotteryDialog));
}

}  // namespace
