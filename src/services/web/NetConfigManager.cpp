#include "services/web/NetConfigManager.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "model/time/WorldTimeManager.h"
#include "services/web/JsonText.h"
#include "services/web/NetAPI.h"
#include "services/web/WebAddress.h"

namespace {

constexpr int kLoadAttempts = 3;
constexpr float kRetrySeconds = 1;
constexpr int kLastYear = 9999;
/// The server's texts are cut to this many characters; an address that is longer is no address at all.
constexpr size_t kLongestSetting = 2048;
/// A group number has a dozen digits; more would not fit the panel that shows it.
constexpr size_t kLongestGroupNumber = 20;

/// Midnight of a day written year-month-day; none when that is no calendar day.
std::optional<DateTime> ParseDay(const std::string& text) {
  const std::vector<int> numbers = Utils::ParseList<int>(text, '-');
  if (numbers.size() != 3) return std::nullopt;
  const DateTime day{numbers[0], numbers[1], numbers[2]};
  // The calendar types wrap large numbers round, so those are ruled out first.
  if (day.year < 1 || day.year > kLastYear || day.month > 12 || day.day > 31) return std::nullopt;
  const std::chrono::year_month_day date = std::chrono::year(day.year) / day.month / day.day;
  return date.ok() ? std::optional(day) : std::nullopt;
}

std::string DayText(const DateTime& time) {
  return fmt::format("{:04}年{:02}月{:02}日", time.year, time.month, time.day);
}

}  // namespace

void NetConfigManager::OnCreate() {
  Instance = this;
  Scenes::Keep(GetNode());
}

void NetConfigManager::OnStart() {
  MessageManager::Instance->AddListener(CommonEventType::COMMON_EVENT_REFLASH_DATA, this);
}

void NetConfigManager::MessageCallbackHandler(const std::string& /*route*/, const std::any& /*msg*/) {
  UpdateLotteryActiveOpenStatus();
}

void NetConfigManager::Init() {
  UpdateLotteryActiveOpenStatus();
  StartRoutine(LoadNetConfig());
}

Routine NetConfigManager::LoadNetConfig() {
  for (int attempt = 1; attempt <= kLoadAttempts; ++attempt) {
    if (attempt > 1) co_await Seconds(kRetrySeconds);
    Log::Debug("加载服务器配置:{}", attempt);
    const auto isLoaded = std::make_shared<std::optional<bool>>();
    const auto onLoaded = [this, isLoaded](const nlohmann::json& config) {
      *isLoaded = true;
      Log::Debug("加载服务器配置：成功");
      Adopt(config);
    };
    NetAPI::LoadConfig(Guard(onLoaded), [isLoaded] { *isLoaded = false; });
    while (!isLoaded->has_value()) co_await NextFrame();
    if (**isLoaded) co_return;
    Log::Warning("加载服务器配置：失败");
  }
}

void NetConfigManager::Adopt(const nlohmann::json& config) {
  if (!config.is_object()) return;
  mNetConfig.clear();
  for (const auto& member : config.items()) {
    if (const auto text = JsonText(config, member.key()))
      mNetConfig[member.key()] = Utils::CutText(*text, kLongestSetting);
  }
  UpdateLotteryActiveOpenStatus();
}

std::string NetConfigManager::Setting(const std::string& key, const std::string& fallback) const {
  const auto found = mNetConfig.find(key);
  return found == mNetConfig.end() ? fallback : found->second;
}

void NetConfigManager::UpdateLotteryActiveOpenStatus() {
  const std::string startText = Setting("lotteryStartTime", LOTTERY_START_TIME);
  const std::string endText = Setting("lotteryEndTime", LOTTERY_END_TIME);
  Log::Debug("抽奖活动时间：{0}——{1}", startText, endText);
  const auto firstDay = ParseDay(startText);
  const auto lastDay = ParseDay(endText);
  if (!firstDay || !lastDay) return;

  mStartTime = *firstDay;
  mEndTime = {lastDay->year, lastDay->month, lastDay->day, 23, 59, 59};
  const int64_t now = WorldTimeManager::Instance->TimestampNow();
  mIsLotteryActiveOpen = Utils::DateTimeToTimestamp(mStartTime, Utils::kGameZoneHours) < now &&
                         now < Utils::DateTimeToTimestamp(mEndTime, Utils::kGameZoneHours);
}

std::string NetConfigManager::GetLotteryActiveTime() const { return DayText(mStartTime) + "-" + DayText(mEndTime); }

std::string NetConfigManager::GetQQNum() const {
  // A group number is digits; a server's value with anything else would be shown and copied as it is, and one cut
  // short would be another group's.
  const auto isNumber = [](const std::string& text) {
    return !text.empty() && text.size() <= kLongestGroupNumber &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::string remote = Setting("androidQQNum", "");
  if (isNumber(remote)) return remote;
  std::string local = Settings::Get("group_number");
  return local.size() <= kLongestGroupNumber ? local : std::string();
}

std::string NetConfigManager::GetQQKey() const { return Setting("androidQQKey", Settings::Get("group_key")); }

std::string NetConfigManager::GetQuestionnaireUrl() const {
  const std::string url = Setting("questionnaireUrl", "");
  return url.size() < kLongestSetting && WebAddress::IsValid(url) ? url : "";
}
