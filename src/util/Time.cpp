// The time functions of Utils, and TimeHelper.
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "util/TimeHelper.h"
#include "util/Utils.h"

namespace {

namespace chrono = std::chrono;
using Instant = chrono::sys_time<chrono::milliseconds>;

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kMillisecondsPerSecond = 1000;

/// The minus sign does not count as a digit.
std::string TwoDigits(int64_t value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); }

// The day may lie outside its month, since it is added as an offset from the first: 32 January is
// 1 February. The month gets no such treatment and must be 1 to 12.
chrono::sys_days DayOf(const DateTime& time) {
  return chrono::sys_days(chrono::year(time.year) / time.month / 1) + chrono::days(time.day - 1);
}

// The result is shifted so that its UTC fields read as the wall clock of that zone; it is no
// longer the real instant.
Instant WallClock(int64_t timestamp, int offsetHours) {
  return Instant(chrono::milliseconds(timestamp)) + chrono::hours(offsetHours);
}

}  // namespace

// Sunday is 0 and Saturday is 6.
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding()); }

DateTime DateTime::AddDays(int days) const {
  DateTime later = *this;
  // The day may now exceed the month; the trip through a timestamp puts it right. 30 January plus
  // 3 is day 33, which comes back as 2 February.
  later.day += days;
  return Utils::TimestampToUtcDateTime(Utils::DateTimeToTimestamp(later, 0));
}

namespace Utils {

// Hours do not wrap at a day: 90061 seconds give "25:01:01".
std::string GetTimeHMS(int64_t seconds) { return TwoDigits(seconds / kSecondsPerHour) + ":" + GetTimeMS(seconds); }

// Whole hours are dropped, so 3661 seconds give "01:01".
std::string GetTimeMS(int64_t seconds) {
  return TwoDigits(seconds % kSecondsPerHour / kSecondsPerMinute) + ":" + TwoDigits(seconds % kSecondsPerMinute);
}

int64_t TimestampNow() { return Clock::DeviceMilliseconds(); }

int64_t DateTimeToTimestamp(const DateTime& time, int offsetHours) {
  // The offset is subtracted to get back to UTC: 08:00 at offset 8 is 00:00 UTC.
  // TimestampToDateTime with the same offset is the inverse.
  const Instant instant = DayOf(time) + chrono::hours(time.hour - offsetHours) + chrono::minutes(time.minute) +
                          chrono::seconds(time.second) + chrono::milliseconds(time.millisecond);
  return instant.time_since_epoch().count();
}

DateTime TimestampToDateTime(int64_t timestamp, int offsetHours) {
  const Instant instant = WallClock(timestamp, offsetHours);
  // Rounding down rather than towards zero keeps the time of day non-negative before 1970:
  // timestamp -1 at offset 0 is 23:59:59.999 on 31 December 1969.
  const auto midnight = chrono::floor<chrono::days>(instant);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(instant - midnight);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count()),
          .millisecond = static_cast<int>(time.subseconds().count())};
}

DateTime TimestampToUtcDateTime(int64_t timestamp) { return TimestampToDateTime(timestamp, 0); }

DateTime TimestampToLocalDateTime(int64_t timestamp) {
  // tzset fills the global timezone, which counts seconds west of UTC, hence the sign change
  // below: UTC+8 has -28800 and gives offset 8.
  tzset();
  const long secondsWestOfUtc = timezone;
  return TimestampToDateTime(timestamp, static_cast<int>(-secondsWestOfUtc / kSecondsPerHour));
}

DateTime DateTimeNow(int offsetHours) { return TimestampToDateTime(TimestampNow(), offsetHours); }

std::string DateTimeFormat(const std::string& format) {
  const std::time_t now = TimeHelper::ClientNowSeconds();
  std::tm local{};
  localtime_r(&now, &local);
  char text[256];
  // strftime returns 0 when the text and its terminator do not fit in the buffer, and the result
  // is then an empty string.
  return {text, std::strftime(text, sizeof text, format.c_str(), &local)};
}

int64_t GetDaysInterval(int64_t time1, int64_t time2, int offsetHours) {
  // Calendar days are counted, not spans of 24 hours: 23:59 and 00:01 two minutes later are one
  // day apart. The result is positive when time1 falls on the later day.
  const auto dayOf = [&](int64_t time) { return chrono::floor<chrono::days>(WallClock(time, offsetHours)); };
  return (dayOf(time1) - dayOf(time2)).count();
}

// The days are those of the fixed game zone, not of the device's zone.
int64_t GetLocalDaysInterval(int64_t time1, int64_t time2) { return GetDaysInterval(time1, time2, kGameZoneHours); }

int64_t GetUtcDaysInterval(int64_t time1, int64_t time2) { return GetDaysInterval(time1, time2, 0); }

}  // namespace Utils

namespace TimeHelper {

int64_t ClientNowSeconds() { return Utils::TimestampNow() / kMillisecondsPerSecond; }

std::string ToTimeFormat(float seconds) { return Utils::GetTimeMS(ToInt(seconds)); }

}  // namespace TimeHelper
