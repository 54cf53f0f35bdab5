/*
 * Finds the end of the current week and formats the time left until it. The tower and the battle
 * pass share one deadline, so their countdowns agree.
 */
#include "data/rules/WeekRules.h"

#include <algorithm>

#include "model/time/WorldTimeManager.h"
#include "util/Utils.h"

namespace GameFunction {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int64_t kSecondMs = 1000;
constexpr int64_t kDayMs = 86'400 * kSecondMs;

int64_t EndOfWeek() {
  if (!WorldTimeManager::Instance->IsWorldTimeSafe()) return 0;
  return GetEndOfWeek(WorldTimeManager::Instance->TimestampNow());
}

std::string CountdownTo(int64_t deadline) {
  const int64_t remaining = std::max<int64_t>(deadline - WorldTimeManager::Instance->TimestampNow(), 0);
  // The extra second keeps exactly 24 hours in the clock format: 86,400,999 ms still shows hours,
  // 86,401,000 ms shows "1天". Longer times are cut to whole days.
  if (remaining < kDayMs + kSecondMs) return Utils::GetTimeHMS(remaining / kSecondMs);
  return std::to_string(remaining / kDayMs) + "天";
}

}  // namespace

DateTime GetSundayDate(const DateTime& someDate, int hours, int minutes, int seconds) {
  // Day 3 moves ahead by 4 days; the outer remainder turns 7 into 0, so a Sunday stays on its own
  // date.
  const DateTime sunday = someDate.AddDays((kDaysPerWeek - someDate.DayOfWeek()) % kDaysPerWeek);
  return {sunday.year, sunday.month, sunday.day, hours, minutes, seconds};
}

int64_t GetEndOfWeek(int64_t moment) {
  // Both conversions must use the same zone, or the result would shift by the difference.
  const DateTime date = Utils::TimestampToDateTime(moment, Utils::kGameZoneHours);
  return Utils::DateTimeToTimestamp(GetSundayDate(date, 23, 59, 59), Utils::kGameZoneHours);
}

int64_t GetClimbTowerEndDownTime() { return EndOfWeek(); }

int64_t GetBattlePassEndDownTime() { return EndOfWeek(); }

std::string GetClimbTowerShowDownTime() { return CountdownTo(GetClimbTowerEndDownTime()); }

std::string GetBattlPassShowDownTime() { return CountdownTo(GetBattlePassEndDownTime()); }

}  // namespace GameFunction
