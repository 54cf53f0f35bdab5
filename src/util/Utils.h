#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/RandomHelper.h"

/// A wall-clock time without a zone.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  /// 0 for Sunday to 6 for Saturday.
  int DayOfWeek() const;
  /// Midnight of the same day.
  DateTime Date() const { return {year, month, day}; }
  DateTime AddDays(int days) const;

  auto operator<=>(const DateTime&) const = default;
};

/// Small conversions of texts, numbers and times. Timestamps are milliseconds since 1970 UTC.
namespace Utils {

/// The game day begins at midnight UTC+8.
inline constexpr int kGameZoneHours = 8;

// Tolerant parsing: anything but an optional sign, digits and one point reads as 0, as does a number out of range.

bool IsNumeric(std::string_view text);
/// Goes through a float, so "3.7" is 3 and precision ends at 2^24.
int IntParseByString(std::string_view text);
float FloatParseByString(std::string_view text);
int64_t LongParseByString(std::string_view text);

/// Strict parsing of an int, int64_t or float, with white space allowed around it.
template <class Number>
std::optional<Number> TryParse(std::string_view text);

/// The pieces between separators, empty ones included; an empty text has none.
std::vector<std::string_view> Split(std::string_view text, char separator = ';');

// Append the pieces of a text to a list.
void ParseStrings(std::string_view text, std::vector<std::string>& list, char separator = ';');
void ParseStrings(std::string_view text, std::vector<int>& list, char separator = ';');
void ParseStrings(std::string_view text, std::vector<float>& list, char separator = ';');
void ParseStrings(std::string_view text, std::vector<int64_t>& list, char separator = ';');

/// `ParseStrings` into a new list.
template <class T>
std::vector<T> ParseList(std::string_view text, char separator = ';') {
  std::vector<T> list;
  ParseStrings(text, list, separator);
  return list;
}

// One random piece of a text.
std::string GetRandomCharByString(std::string_view text, char separator = ';');
int GetRandomIntByString(std::string_view text, char separator = ';');
float GetRandomFloatByString(std::string_view text, char separator = ';');
int64_t GetRandomLongByString(std::string_view text, char separator = ';');

/// The first `characters` characters of a UTF-8 text.
std::string CutText(std::string text, size_t characters);

/// The text with every `from` replaced.
std::string Replace(std::string text, std::string_view from, std::string_view to);

/// "25:00:59"; hours are not capped.
std::string GetTimeHMS(int64_t seconds);
/// "02:05"; whole hours are dropped.
std::string GetTimeMS(int64_t seconds);

/// The device's time.
int64_t TimestampNow();
int64_t DateTimeToTimestamp(const DateTime& time, int offsetHours);
DateTime TimestampToDateTime(int64_t timestamp, int offsetHours);
DateTime TimestampToUtcDateTime(int64_t timestamp);
/// In the whole hours of the device zone's standard time.
DateTime TimestampToLocalDateTime(int64_t timestamp);
DateTime DateTimeNow(int offsetHours);
/// The device's local time in a `strftime` format.
std::string DateTimeFormat(const std::string& format);

/// Calendar days from the date of `time2` to the date of `time1`.
int64_t GetDaysInterval(int64_t time1, int64_t time2, int offsetHours);
/// In game days.
int64_t GetLocalDaysInterval(int64_t time1, int64_t time2);
int64_t GetUtcDaysInterval(int64_t time1, int64_t time2);

/// Random letters and digits, none of which can be mistaken for another.
std::string RandomString(int length);
/// The upper-case digest of the text as ASCII; empty for an empty text.
std::string MD5(std::string_view text);

template <class T>
std::vector<T> ListCopy(const std::vector<T>& list) {
  return list;
}
template <class T>
std::vector<std::vector<T>> ListCopy2(const std::vector<std::vector<T>>& lists) {
  return lists;
}
inline std::vector<std::vector<int>> Copy(const std::vector<std::vector<int>>& rows) { return rows; }

using RandomHelper::RandomSortList;

}  // namespace Utils
