/*
 * Checks how time answers are decoded, how a server list is read and how WorldTimeManager corrects
 * the device clock. Answer builds a packet, FakeServer sends it from a loopback port when the test
 * says so, and Chronyd runs a real server as a child process. In the fixture, Ask stores the
 * server list before it starts the query, because the query works from that setting. Reply comes
 * after Ask, since it first reads the waiting request, and Result then runs frames until the
 * callback has filled mResult.
 */
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/platform/Settings.h"
#include "model/time/Ntp.h"
#include "model/time/WorldTimeManager.h"
#include "tests/support/GameTest.h"

namespace {

using namespace std::chrono_literals;
using Packet = std::vector<uint8_t>;

// 70 years with 17 leap days are 25,567 days of 86,400 seconds.
constexpr int64_t kSecondsFrom1900To1970 = 2'208'988'800;

// The defaults make a good answer: 0x24 is leap indicator 0, version 4 and mode 4 (server). Only
// the whole seconds of the transmit time are written, in network byte order at byte 40; the
// fraction from byte 44 stays zero. The cast keeps the low 32 bits, so dates after early 2036 wrap
// as they do on the wire.
Packet Answer(int64_t secondsSince1970, uint8_t flags = 0x24, uint8_t stratum = 2) {
  Packet packet(48);
  packet[0] = flags;
  packet[1] = stratum;
  const uint32_t seconds = htonl(static_cast<uint32_t>(secondsSince1970 + kSecondsFrom1900To1970));
  std::memcpy(&packet[40], &seconds, sizeof seconds);
  return packet;
}

/// A port on the loopback that answers when the test tells it to.
class FakeServer {
 public:
  FakeServer() : mSocket(socket(AF_INET, SOCK_DGRAM, 0)) {
    // The port is left at zero, so bind picks a free one, and getsockname then reads which one it
    // was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    // A request that does not come within five seconds fails the test and does not hang it.
    const timeval patience{.tv_sec = 5};
    setsockopt(mSocket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_EQ(bind(mSocket, reinterpret_cast<sockaddr*>(&address), length), 0);
    getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length);
    mPort = std::to_string(ntohs(address.sin_port));
  }
  ~FakeServer() { close(mSocket); }

  const std::string& Port() const { return mPort; }
  std::string Address() const { return "127.0.0.1:" + mPort; }

  /// Answers the oldest request.
  void Reply(const Packet& answer) const {
    Packet request(64);
    sockaddr_in client{};
    socklen_t length = sizeof client;
    // The buffer is larger than a request, so one of more than 48 bytes is noticed too. The call
    // also fills in the sender's address, to which the answer goes.
    ASSERT_EQ(recvfrom(mSocket, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&client), &length), 48);
    // 0x1B is version 3 and mode 3, a client's request.
    EXPECT_EQ(request[0], 0x1B);
    sendto(mSocket, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&client), length);
  }

 private:
  int mSocket;
  std::string mPort;
};

/// A real time server that serves this machine's clock.
class Chronyd {
 public:
  // The temporary FakeServer finds a free port and closes its socket as soon as the member is set,
  // which leaves the port for chronyd to bind.
  explicit Chronyd(const std::filesystem::path& folder) : server{"127.0.0.1", FakeServer().Port()} {
    const std::string file = folder / "chrony.conf";
    std::ofstream(file) << fmt::format(
        "port {}\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\ncmdport 0\nbindcmdaddress /\npidfile {}\n",
        server.port, (folder / "chrony.pid").string());
    // It stays the user who runs the tests: a machine that has only unpacked the server lacks the server's own user.
    const passwd* user = getpwuid(geteuid());
    const std::string userName = user ? user->pw_name : "root";
    // With -x the server leaves the system clock alone. With -d it stays in the foreground, so
    // mProcess remains the process that the destructor has to stop.
    const char* arguments[] = {"chronyd", "-x", "-d", "-U", "-u", userName.c_str(), "-f", file.c_str(), nullptr};
    if (posix_spawnp(&mProcess, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
      throw std::runtime_error("chronyd is not on the PATH");
    }
    // The spawn returns before the server listens, so it is queried until it answers, with at most
    // 100 tries.
    for (int attempt = 0; attempt < 100 && !Ntp::Query(server); ++attempt) std::this_thread::sleep_for(50ms);
  }
  ~Chronyd() {
    kill(mProcess, SIGTERM);
    waitpid(mProcess, nullptr, 0);
  }

  const Ntp::Server server;

 private:
  pid_t mProcess = 0;
};

class WorldTimeTest : public GameTest {
 protected:
  void Ask(const std::string& servers) {
    Settings::Set("time_servers", servers);
    mResult.reset();
    mClock->StartRoutine(mClock->GetWorldTime([this](int64_t result) { mResult = result; }));
    Step();
  }

  /// The queries take real time, so the frames slow down until the cycle has ended.
  int64_t Result() {
    WaitUntil([this] {
      std::this_thread::sleep_for(5ms);
      return mResult.has_value();
    });
    return mResult.value();
  }

  static int64_t DeviceSeconds() { return Clock::DeviceMilliseconds() / 1000; }
  int64_t Offset() const { return mClock->TimestampNow() - Clock::DeviceMilliseconds(); }

  WorldTimeManager* mClock = Spawn<WorldTimeManager>();
  // Empty means that the cycle has not ended; 0 means that it ended without a time.
  std::optional<int64_t> mResult;
};

TEST(NtpTest, AcceptsOnlyASynchronisedServersAnswer) {
  // As Unix time this is the start of 2040. Counted from 1900 it is 4,417,977,600, which wraps to
  // 123,010,304 in 32 bits, so the decoder has to place such small values after 2036.
  constexpr int64_t kIn2040 = 2'208'988'800;
  Packet half = Answer(1'900'000'000);
  // The top bit of the fraction is half a second, hence the 500 milliseconds.
  half[44] = 0x80;
  EXPECT_EQ(Ntp::Decode(half), 1'900'000'000'500);
  EXPECT_EQ(Ntp::Decode(Answer(kIn2040)), kIn2040 * 1000);
  // In order: one byte short, a client's mode, leap indicator 3 for an unsynchronised clock,
  // stratum 0, stratum 16, and a transmit time of zero.
  for (const Packet& bad : {Packet(half.begin(), half.end() - 1), Answer(1, 0x23), Answer(1, 0xE4), Answer(1, 0x24, 0),
                            Answer(1, 0x24, 16), Answer(-kSecondsFrom1900To1970)}) {
    EXPECT_EQ(Ntp::Decode(bad), std::nullopt);
  }
}

TEST(NtpTest, ReadsHostsWithAndWithoutPorts) {
  const std::vector<Ntp::Server> expected{{"a", "123"}, {"b", "7"}, {"::1", "123"}, {"::1", "9"}};
  // An empty entry is skipped. More than one colon without brackets is a bare IPv6 host, so a port
  // after such a host needs the brackets.
  EXPECT_EQ(Ntp::ParseServers("a, b:7,,::1,[::1]:9"), expected);
}

TEST_F(WorldTimeTest, ARealServerCorrectsTheDeviceClock) {
  const Chronyd chronyd(options.dataFolder);
  // It takes the request and never answers, so the time has to come from the second server in the
  // list.
  const FakeServer silent;
  Ask(silent.Address() + ",127.0.0.1:" + chronyd.server.port);
  EXPECT_NEAR(Result() / 1000, std::time(nullptr), 30);
  EXPECT_TRUE(mClock->IsWorldTimeSafe());
}

TEST_F(WorldTimeTest, OnlyADriftOfOverThirtySecondsIsCorrected) {
  const FakeServer server;
  // The drift is added to the device clock, but it is judged against the clock as corrected so
  // far. 20 stays under the limit and 60 is taken over. 45 is then only 15 away from the offset of
  // 60, so the offset stays.
  for (const auto& [drift, offset] : {std::pair(20, 0), {60, 60}, {45, 60}}) {
    Ask(server.Address());
    server.Reply(Answer(DeviceSeconds() + drift));
    EXPECT_NE(Result(), 0);
    EXPECT_NEAR(Offset() / 1000, offset, 5);
  }
}

TEST_F(WorldTimeTest, SilenceTimesOutAndItsLateAnswerChangesNothing) {
  const FakeServer late;
  Ask(late.Address());
  // A second request while the first is still running is turned away with a log line.
  mClock->StartRoutine(mClock->GetWorldTime());
  EXPECT_EQ(CountLogged("无法重复获取"), 1);
  // No result after 9.5 seconds and a 0 after 10.5 put the timeout at about ten seconds.
  Wait(9.5f);
  EXPECT_FALSE(mResult);
  Wait(1);
  EXPECT_EQ(mResult, 0);

  const FakeServer refusing;
  Ask(refusing.Address());
  // The old request still waits in this socket, so its answer arrives while the second cycle runs.
  // The second server then refuses with stratum 0. Both packets are 999 seconds ahead, so taking
  // either one would show in the offset.
  late.Reply(Answer(DeviceSeconds() + 999));
  refusing.Reply(Answer(DeviceSeconds() + 999, 0x24, 0));
  EXPECT_EQ(Result(), 0);
  EXPECT_EQ(CountLogged("GetRemoteTime:catch"), 1);
  EXPECT_FALSE(mClock->IsWorldTimeSafe());
  EXPECT_EQ(Offset(), 0);
}

}  // namespace
