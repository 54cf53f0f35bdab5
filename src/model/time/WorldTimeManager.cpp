/*
 * Keeps the game's clock as the device clock plus an offset learned from time servers. A scheduler
 * set up by Init starts GetWorldTime whenever the time is not valid and no query is running.
 * GetWorldTime opens a Cycle, waits for its first answer, for all queries to fail or for the
 * timeout, and passes a result to AcceptTime, which sets the offset and marks the time valid.
 * Coming back to the foreground makes it invalid again, while TimestampNow goes on using the last
 * offset.
 */
#include "model/time/WorldTimeManager.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "data/Config.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "model/time/Ntp.h"
#include "ui/DialogManager.h"
#include "util/Utils.h"

namespace {

constexpr float kCycleTimeout = 10;
constexpr float kRetryInterval = 1;
/// The offset is left alone while it is right to within this many milliseconds.
constexpr int64_t kToleratedDrift = 30'000;

// With checking switched off the list is empty, and GetWorldTime then takes the device's own time.
std::vector<Ntp::Server> TimeServers() {
  return Config::NTP_CHECK_ENBALE ? Ntp::ParseServers(Settings::Get("time_servers")) : std::vector<Ntp::Server>();
}

std::string Printed(int64_t timestamp) {
  const DateTime time = Utils::TimestampToDateTime(timestamp, Config::TIMEZONE_OFFSET_HOUR);
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                     time.second);
}

}  // namespace

/// One round of queries, a thread for each server. The threads share nothing but this object and nobody waits for
/// them, so a late answer changes nothing and a blocked name lookup does not hold up the exit.
class WorldTimeManager::Cycle : public std::enable_shared_from_this<Cycle> {
 public:
  // The count must match the number of servers asked, since IsDecided compares the failures with
  // it.
  explicit Cycle(int queries) : mQueries(queries) {}

  void GetNetworkTime(const Ntp::Server& server) {
    try {
      // The thread holds a share of the cycle and its own copy of the server, because GetWorldTime
      // may finish and drop both while the query still blocks.
      std::thread([cycle = shared_from_this(), server] { cycle->GetRemoteTime(server); }).detach();
    } catch (const std::system_error&) {
      Log::Warning("线程错误");
    }
  }

  /// A server has answered, or all have failed.
  bool IsDecided() const {
    const std::scoped_lock lock(mMutex);
    return mAnswer || mFailures == mQueries;
  }

  int Failures() const {
    const std::scoped_lock lock(mMutex);
    return mFailures;
  }

  /// The present time according to the first answer.
  std::optional<int64_t> NetworkNow() const {
    const std::scoped_lock lock(mMutex);
    if (!mAnswer) return std::nullopt;
    // The steady clock does not follow changes to the device's time, so an answer of 5000 read 200
    // ms later gives 5200 whatever happens to that clock.
    return *mAnswer + (std::chrono::steady_clock::now() - mAnsweredAt) / std::chrono::milliseconds(1);
  }

 private:
  void GetRemoteTime(const Ntp::Server& server) {
    const std::optional<int64_t> time = Ntp::Query(server);
    // Locked only after the blocking query, or IsDecided would stall the waiting routine for as
    // long as a server is silent.
    const std::scoped_lock lock(mMutex);
    if (!time) {
      ++mFailures;
    } else if (!mAnswer) {
      mAnswer = time;
      mAnsweredAt = std::chrono::steady_clock::now();
    }
  }

  const int mQueries;
  mutable std::mutex mMutex;
  int mFailures = 0;
  std::optional<int64_t> mAnswer;
  std::chrono::steady_clock::time_point mAnsweredAt;
};

void WorldTimeManager::OnCreate() {
  Instance = this;
  Scenes::Keep(GetNode());
}

void WorldTimeManager::OnStart() {
  MessageManager::Instance->AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW, this);
}

void WorldTimeManager::MessageCallbackHandler(const std::string&, const std::any&) {
  // The device's clock may have been changed while the game was in the background.
  mWorldTimeValid = false;
  Log::Debug("非安全时间");
}

int64_t WorldTimeManager::TimestampNow() const { return Clock::DeviceMilliseconds() + mOffsetTime; }

void WorldTimeManager::Init() {
  const auto askAgain = [this] {
    if (!mIsQuerying && !mWorldTimeValid) StartRoutine(GetWorldTime());
  };
  StartScheduler(askAgain, kRetryInterval, kForever);
}

Routine WorldTimeManager::UpdateWorldTime() {
  while (!mWorldTimeValid) {
    Log::Debug("UpdateWorldTime");
    co_await GetWorldTime();
    if (mWorldTimeValid) break;
    // Set before the dialog opens and cleared by its callback, so the next attempt waits for the
    // player.
    mIsRetryOffered = true;
    DialogManager::Instance->AddPopDialog("连接超时，请检查网络后重试", Guard([this] { mIsRetryOffered = false; }));
    co_await Until([this] { return !mIsRetryOffered; });
  }
}

Routine WorldTimeManager::GetWorldTime(std::function<void(int64_t)> callback) {
  if (mIsQuerying) {
    Log::Warning("当前正在更新世界时间，无法重复获取");
    co_return;
  }
  const std::vector<Ntp::Server> servers = TimeServers();
  const auto cycle = std::make_shared<Cycle>(Count(servers));
  for (const Ntp::Server& server : servers) cycle->GetNetworkTime(server);

  mIsQuerying = true;
  const double deadline = Clock::Now() + kCycleTimeout;
  // With no servers, 0 failures equal 0 queries and the wait ends at once.
  co_await Until([&] { return cycle->IsDecided() || Clock::Now() >= deadline; });
  mIsQuerying = false;

  for (int i = 0; i < cycle->Failures(); ++i) Log::Warning("GetRemoteTime:catch");
  const std::optional<int64_t> now = servers.empty() ? Clock::DeviceMilliseconds() : cycle->NetworkNow();
  if (now) {
    AcceptTime(*now);
  } else {
    Log::Debug("获取时间失败");
  }
  // The callback gets 0 after a failure, otherwise the corrected time, which may differ from the
  // server's answer by the tolerated drift.
  if (callback) callback(now ? TimestampNow() : 0);
}

void WorldTimeManager::AcceptTime(int64_t networkNow) {
  const int64_t offset = networkNow - Clock::DeviceMilliseconds();
  // With an offset of 0, a new one of 20,000 is ignored and one of 45,000 is taken, so small
  // differences between answers do not make the game's time jump.
  if (std::abs(offset - mOffsetTime) > kToleratedDrift) mOffsetTime = offset;
  mWorldTimeValid = true;
  Log::Debug("获取时间成功：{}误差值：{}", Printed(TimestampNow()), mOffsetTime);
}
