/*
 * Runs the game's web requests against a local HTTPS server and checks both sides: what the server
 * received and which callback the game ran. A test queues replies, sends a request, steps the game
 * until an answer is noted and then takes the requests from the server. Feedback, prize addresses,
 * gift codes and lucky draws are covered, as are the remote settings with their limits and
 * fallbacks. Replies left in the queue serve later requests, so their number and order matter.
 */
#include <nlohmann/json.hpp>

#include "data/Config.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Resources.h"
#include "model/time/ReflashDataManager.h"
#include "services/platform/BriskoHelper.h"
#include "services/web/NetAPI.h"
#include "services/web/NetConfigManager.h"
#include "services/web/NetManager.h"
#include "tests/support/GameServer.h"
#include "tests/support/SmallGameTest.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kLoopback = GameServer::kLoopback;
constexpr const char* kAccepted = R"({"code":0})";

class WebServices : public SmallGameTest {
 protected:
  WebServices() {
    // Requests verify the server, so its certificate must be known to the game. The members are
    // built before this body runs, so the server's port is ready for SetHost.
    Settings::Set("ca_file", options.dataFolder / "ca.pem");
    SetHost(kLoopback);
  }

  // The port stays that of the test server, so a test can change the name alone and still reach
  // the same server.
  void SetHost(const std::string& host) { Settings::Set("server_host", fmt::format("{}:{}", host, mServer.port)); }

  NetAPI::Done Note(const std::string& answer) {
    // The callback holds a pointer to the fixture and must not run after the test has ended.
    return [this, answer] { mAnswers.push_back(answer); };
  }

  /// Waits for the request's answer, and long enough to see a second one.
  std::string OnlyAnswer() {
    WaitUntil([&] { return !mAnswers.empty(); });
    Step(3);
    // Joining the answers makes a double callback visible: it would read "success and failure" and
    // match no expected text. The list is emptied for the next request.
    return fmt::format("{}", fmt::join(std::exchange(mAnswers, {}), " and "));
  }

  std::string SendFeedback() {
    NetAPI::commitIssue("秘密", Note("success"), Note("failure"));
    // Neither callback may run before the call returns, even if the request cannot be sent at all.
    EXPECT_THAT(mAnswers, IsEmpty());
    return OnlyAnswer();
  }

  void LoadSettings(const std::string& config) {
    // The log keeps the lines of earlier loads, so a new success shows as a higher count and not
    // as the mere presence of the line.
    const int loadsBefore = CountLogged("加载服务器配置：成功");
    // The config is pasted in as raw JSON, so callers must pass a complete object.
    mServer.Queue({R"({"code":0,"config":)" + config + "}"});
    Remote().Init();
    // A failed assertion leaves just this helper. The calling test goes on with the old settings.
    ASSERT_TRUE(WaitUntil([&] { return CountLogged("加载服务器配置：成功") > loadsBefore; }));
  }

  static NetConfigManager& Remote() { return *NetConfigManager::Instance; }

  GameServer mServer{options.dataFolder / "ca.pem"};
  Texts mAnswers;
};

TEST_F(WebServices, FeedbackArrivesInItsFixedFormAndStaysOutOfTheLog) {
  User().mChapterId = 3;
  User().mChapterMonsterWaveIndex = 7;
  // The reply repeats the secret text, so logging the reply would be noticed as well as logging
  // the request.
  mServer.Queue({R"({"code":0,"note":"秘密"})"});
  EXPECT_EQ(SendFeedback(), "success");
  // The whole body is compared as text, which fixes the order of the fields too. Chapter 3 and
  // wave 7 are sent as 3007.
  const std::string body = fmt::format(
      R"({{"did":"{}","content":"秘密","version":"{}","platform":"Android","deviceKind":"{}","ChapterId":"3007"}})",
      BriskoHelper::GetDeviceId(), Application::Version(), Application::DeviceModel());
  EXPECT_THAT(mServer.TakeRequests(), ElementsAre("/player/commitIssue application/json;charset=utf-8 " + body));
  EXPECT_EQ(CountLogged("秘密") + CountLogged(BriskoHelper::GetDeviceId()), 0);
}

TEST_F(WebServices, FeedbackDoesNotCreateThePlayer) {
  // With the model gone, the chapter must be sent as 0. Asking for the player just to fill in this
  // field would create one, which the last check would catch.
  UserModel::Instance.Reset();
  mServer.Queue({kAccepted});
  SendFeedback();
  EXPECT_THAT(mServer.TakeRequests(), ElementsAre(EndsWith(R"("ChapterId":"0"})")));
  EXPECT_FALSE(UserModel::Instance.Exists());
}

TEST_F(WebServices, APrizeAddressArrivesInItsFixedFormAndStaysOutOfTheLog) {
  mServer.Queue({kAccepted});
  NetAPI::CommitAddress("橘小侠", "13800000000", "", "竹林\"一号\"", Note("success"), Note("failure"));
  EXPECT_EQ(OnlyAnswer(), "success");
  // An empty contact field is sent as an empty text and not left out, and the quotes in the
  // address must be escaped.
  const std::string body =
      fmt::format(R"({{"did":"{}","name":"橘小侠","phone":"13800000000","qq":"","address":"竹林\"一号\""}})",
                  BriskoHelper::GetDeviceId());
  EXPECT_THAT(mServer.TakeRequests(), ElementsAre("/services/commitAddress application/json;charset=utf-8 " + body));
  EXPECT_EQ(CountLogged("橘小侠") + CountLogged("13800000000"), 0);
}

TEST_F(WebServices, OnlyCodeZeroInASoundReplyIsASuccess) {
  Allow("/player/commitIssue");
  constexpr size_t kMebibyte = 1 << 20;
  // A code of "0" as text passes, but false and null must not be taken for zero. The blanks after
  // the object keep it sound JSON, so size alone decides there: half a mebibyte passes, a little
  // over one fails. The deeply nested arrays must end as an ordinary failure and not bring the
  // game down.
  const std::pair<GameServer::Reply, const char*> cases[] = {
      {{R"({"code":"0"})"}, "success"},
      {{kAccepted + std::string(kMebibyte / 2, ' ')}, "success"},
      {{kAccepted + std::string(kMebibyte, ' ')}, "failure"},
      {{kAccepted, 500}, "failure"},
      {{kAccepted, 302}, "failure"},
      {{R"({"code":1})"}, "failure"},
      {{R"({"code":"ok"})"}, "failure"},
      {{R"({"code":false})"}, "failure"},
      {{R"({"code":null})"}, "failure"},
      {{"{}"}, "failure"},
      {{"[0]"}, "failure"},
      {{""}, "failure"},
      {{"<html>\xff"}, "failure"},
      {{std::string(100000, '[') + std::string(100000, ']')}, "failure"},
  };
  for (const auto& [reply, answer] : cases) {
    mServer.Queue(reply);
    EXPECT_EQ(SendFeedback(), answer) << reply.status << " " << reply.body.substr(0, 20);
    // One request for each call shows that a failed one is not sent again and that the 302 leads
    // to no second request here.
    EXPECT_THAT(mServer.TakeRequests(), SizeIs(1));
  }
}

TEST_F(WebServices, APostWantsAnObjectWhereAGetTakesAnyJson) {
  const auto exchange = [&](bool isPost, const std::string& reply) {
    mServer.Queue({reply});
    const auto note = [&](const nlohmann::json& value) { mAnswers.push_back(value.dump()); };
    const auto fail = [&](const std::string& error) { mAnswers.push_back("failure " + error); };
    if (isPost) {
      NetManager::Instance->Post(Config::HTTP_URL("x"), nlohmann::ordered_json::object(), note, fail);
    } else {
      NetManager::Instance->Get(Config::HTTP_URL("x"), note, fail);
    }
    return OnlyAnswer();
  };
  // For a POST, a reply that is not an object arrives as null, whereas a GET hands [1] on
  // unchanged. An empty reply is null for both and still goes to the success callback.
  const std::tuple<bool, const char*, const char*> cases[] = {
      {true, "{}", "{}"},  {true, "[1]", "null"}, {true, "", "null"},
      {false, "{}", "{}"}, {false, "[1]", "[1]"}, {false, "", "null"},
  };
  for (const auto& [isPost, reply, answer] : cases) {
    const int warningsBefore = CountLogged("数据为空");
    EXPECT_EQ(exchange(isPost, reply), answer) << isPost << " " << reply;
    // Each null must come with one warning in the log. The std::string is needed because two plain
    // character pointers would be compared by address.
    EXPECT_EQ(CountLogged("数据为空") - warningsBefore, answer == std::string("null") ? 1 : 0)
        << isPost << " " << reply;
  }
  EXPECT_THAT(mServer.TakeRequests(), testing::Contains("/x application/json "));
}

TEST_F(WebServices, ASilentServerTimesOut) {
  Allow("timed out");
  // No reply is queued, so the request can end only by its timeout, which is shortened to keep the
  // test quick.
  NetManager::Instance->Timeout = 0.2f;
  EXPECT_EQ(SendFeedback(), "failure");
}

TEST_F(WebServices, NothingIsSentToAServerThatIsNotVerified) {
  Allow("/player/commitIssue");
  mServer.Queue({kAccepted});
  // The address leads to the same server, but its certificate was not made out for this name.
  SetHost("localhost");
  EXPECT_EQ(SendFeedback(), "failure") << "the certificate is for another name";

  SetHost(kLoopback);
  const TestCertificate stranger(options.dataFolder / "stranger.pem");
  // The name fits again, but the game now trusts a different certificate from the one the server
  // shows.
  Settings::Set("ca_file", options.dataFolder / "stranger.pem");
  EXPECT_EQ(SendFeedback(), "failure") << "the certificate is not trusted";

  NetManager::Instance->Get("http://127.0.0.1/", {}, [&](const std::string& error) { mAnswers.push_back(error); });
  EXPECT_EQ(OnlyAnswer(), "only https addresses are allowed");
  // The queued reply would have made a request succeed, so an empty list shows that all three
  // attempts stopped before anything was sent.
  EXPECT_THAT(mServer.TakeRequests(), IsEmpty());
}

TEST_F(WebServices, QuittingInMidRequestCallsNobodyBack) {
  NetAPI::commitIssue("bye", Note("success"), Note("failure"));
  // Quitting must wait until the server has the request. Otherwise the test could pass without a
  // request under way.
  ASSERT_TRUE(WaitUntil([&] { return !mServer.TakeRequests().empty(); }));
  Quit();
  Start();
  // Gives a late answer from the first run the chance to arrive in the second, where it must not.
  Step(3);
  EXPECT_THAT(mAnswers, IsEmpty());
}

TEST_F(WebServices, TheServersAddressComesFromTheSetting) {
  // A host without a port gets 3107. The brackets keep the colons of an IPv6 address from being
  // read as a port, and an empty host gives an empty address.
  const std::pair<const char*, const char*> cases[] = {{"a.test", "https://a.test:3107/x"},
                                                       {"a.test:8", "https://a.test:8/x"},
                                                       {"[::1]", "https://[::1]:3107/x"},
                                                       {"", ""}};
  for (const auto& [host, url] : cases) {
    Settings::Set("server_host", host);
    EXPECT_EQ(Config::HTTP_URL("x"), url);
  }
  // The loop ends with the empty host, so this request has nowhere to go and must report a
  // failure.
  EXPECT_EQ(SendFeedback(), "failure");
}

TEST_F(WebServices, AGiftCodeAndItsBatchAreRedeemedOnce) {
  const auto redeem = [&](const std::string& code) {
    const auto note = [&](const std::string& type, const std::string& amount) { mAnswers.push_back(type + amount); };
    NetAPI::RequestGiftCode(code, note, Note("failure"));
    return OnlyAnswer();
  };
  // Both replies name the same batch, so the second code is turned down although the server
  // accepts it.
  for (int i = 0; i < 2; ++i) mServer.Queue({R"({"code":0,"PropType":"Gold","PropParameter":50,"batchId":"spring"})"});
  EXPECT_EQ(redeem("MEOW1"), "Gold50");
  for (const char* code : {"MEOW1", "no good", "MEOW2"}) EXPECT_EQ(redeem(code), "failure") << code;
  // Of the four calls two reach the server. The repeated MEOW1 and the code with a blank are
  // refused beforehand.
  EXPECT_THAT(mServer.TakeRequests(), ElementsAre(EndsWith(R"("MEOW1"})"), EndsWith(R"("MEOW2"})")));
}

TEST_F(WebServices, ALuckyDrawSendsItsCountAsANumberAndNeedsARewardType) {
  const auto draw = [&](const std::string& reply) {
    mServer.Queue({reply});
    NetAPI::Lottery(
        3, [&](int rewardType) { mAnswers.push_back(std::to_string(rewardType)); }, Note("failure"));
    return OnlyAnswer();
  };
  // The reward type may come as a number or as digits in a text. If it is missing or not a number,
  // the draw fails despite code 0.
  EXPECT_EQ(draw(R"({"code":0,"rewardType":2})"), "2");
  EXPECT_EQ(draw(R"({"code":0,"rewardType":"4"})"), "4");
  EXPECT_EQ(draw(R"({"code":0})"), "failure");
  EXPECT_EQ(draw(R"({"code":0,"rewardType":"two"})"), "failure");
  // The count stands without quotes, unlike the numbers in the feedback, which are sent as texts.
  const std::string body = fmt::format(R"({{"did":"{}","lotteryCount":3}})", BriskoHelper::GetDeviceId());
  EXPECT_THAT(mServer.TakeRequests(), testing::Each("/services/lottery application/json;charset=utf-8 " + body));
}

TEST_F(WebServices, SettingsAreAskedForUntilTheyComeButThriceAtMost) {
  // Four refusals are queued but three are used up. The fourth stays behind for the next load.
  for (int i = 0; i < 4; ++i) mServer.Queue({R"({"code":1})"});
  Remote().Init();
  WaitUntil([&] { return CountLogged("加载服务器配置：失败") == 3; });
  // Leaves time for a fourth attempt, which must not come. Until settings arrive, the built-in
  // dates are in force.
  Wait(3);
  EXPECT_THAT(mServer.TakeRequests(), SizeIs(3));
  EXPECT_EQ(Remote().GetLotteryActiveTime(), "2022年07月29日-2022年08月12日");

  LoadSettings(R"({"androidQQNum":123456,"androidQQKey":["x"],"questionnaireUrl":"https://a.test/q"})");
  Wait(3);
  // The first of these requests got the refusal left over from above, the second the good reply.
  // Nothing more is asked after that.
  EXPECT_THAT(mServer.TakeRequests(), SizeIs(2));
  // A group number given as a JSON number is taken as text, while a key of the wrong kind counts
  // as empty and does not spoil the other settings.
  EXPECT_EQ(Remote().GetQQNum(), "123456");
  EXPECT_EQ(Remote().GetQQKey(), "");
  EXPECT_EQ(Remote().GetQuestionnaireUrl(), "https://a.test/q");

  LoadSettings(R"({"questionnaireUrl":"file:///etc/passwd"})");
  // The questionnaire is offered for a web address but not for one that points to a local file.
  EXPECT_FALSE(Remote().IsShowQuestionnaire());
}

TEST_F(WebServices, AGroupNumberTooLongIsNeverCutButGivesWayToTheBuiltInOne) {
  Settings::Set("group_key", "k");
  Settings::Set("group_number", "123456789");
  // Both values are far too long. The group number falls back to the setting, while the
  // questionnaire has nothing to fall back on and becomes empty.
  LoadSettings(R"({"androidQQNum":")" + std::string(100'000, '9') + R"(","questionnaireUrl":"https://a.test/)" +
               std::string(100'000, 'q') + "\"}");
  EXPECT_EQ(Remote().GetQQNum(), "123456789");
  EXPECT_EQ(Remote().GetQuestionnaireUrl(), "");
  // One digit over the limit of twenty is refused as a whole, since a shortened number would name
  // a different group.
  LoadSettings(R"({"androidQQNum":")" + std::string(21, '9') + "\"}");
  EXPECT_EQ(Remote().GetQQNum(), "123456789");

  // The longest that is taken fits the panel, and is what is copied.
  LoadSettings(R"({"androidQQNum":")" + std::string(20, '9') + "\"}");
  EXPECT_EQ(Remote().GetQQNum(), std::string(20, '9'));
  Instantiate(Resources::LoadTemplate("Services/GroupPage"));
  Step();
  // A text that runs out of its box is an error here.
  Run("shot " + (options.dataFolder / "group.png").string() + " 540\npress Group");
  EXPECT_EQ(Application::Clipboard(), std::string(20, '9'));

  // The built-in number is held to the same limit, and the empty config also drops the twenty
  // digits of the load before. What remains is an empty number.
  Settings::Set("group_number", std::string(21, '8'));
  LoadSettings("{}");
  EXPECT_EQ(Remote().GetQQNum(), "");
}

TEST_F(WebServices, AGroupNumberOfOtherThanDigitsGivesWayToTheBuiltInOne) {
  Settings::Set("group_key", "k");
  Settings::Set("group_number", "123456789");
  // Twenty W are no longer than the longest number that is taken, so they are refused for what
  // they are and not for their length. The last unit hides a character that reverses the writing
  // direction in front of a digit.
  for (const std::string unit : {"W", "国", "1 ", "\u202e1"}) {
    SCOPED_TRACE(unit);
    std::string text;
    for (int i = 0; i < 20; ++i) text += unit;
    LoadSettings(R"({"androidQQNum":")" + text + R"("})");
    EXPECT_EQ(Remote().GetQQNum(), "123456789");
    Instantiate(Resources::LoadTemplate("Services/GroupPage"));
    Step();
    Run("shot " + (options.dataFolder / "group.png").string() + " 540");
  }
}

TEST_F(WebServices, TheLuckyDrawRunsStrictlyBetweenItsDatesInTheGamesZone) {
  LoadSettings(R"({"lotteryStartTime":"2030-1-7","lotteryEndTime":"2030-01-09"})");
  EXPECT_TRUE(Remote().mIsLotteryActiveOpen);
  // The dates count in the zone +08:00. There, 11:00:00-05:00 on the 6th is midnight at the start
  // of the 7th, which is still closed, and one second later is open. At the other end 23:59:59 on
  // the 9th is closed and the second before it open.
  const std::pair<const char*, bool> cases[] = {{"2030-01-06T11:00:00-05:00", false},
                                                {"2030-01-06T11:00:01-05:00", true},
                                                {"2030-01-09T23:59:59+08:00", false},
                                                {"2030-01-09T23:59:58+08:00", true}};
  for (const auto& [time, isOpen] : cases) {
    SetClock(time);
    // Moving the clock alone is not enough: the flag is read after the reset has worked it out for
    // the new time.
    ReflashDataManager::Instance->ResetData();
    EXPECT_EQ(Remote().mIsLotteryActiveOpen, isOpen) << time;
  }

  // The dates lack a day, name a day that does not exist or hold something other than usable
  // numbers. 257 would turn into 1 if it were cut to a byte, and the long year fits no integer
  // type.
  for (const std::string start :
       {"2031-02", "2031-02-30", "2031-257-1", "2031-1-257", "99999999999999999999-1-1", "x-y-z"}) {
    LoadSettings(R"({"lotteryEndTime":"2031-03-01","lotteryStartTime":")" + start + "\"}");
    // The end date is sound each time, yet the old pair stays whole. Taking one half would mix two
    // periods.
    EXPECT_EQ(Remote().GetLotteryActiveTime(), "2030年01月07日-2030年01月09日") << start;
  }
}

}  // namespace
