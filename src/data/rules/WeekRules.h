#pragma once

#include <cstdint>
#include <string>

struct DateTime;

/// The tower season and the battle pass both end on Sunday at 23:59:59, UTC+8.
namespace GameFunction {

/// The coming Sunday (the day itself when it is one) at the given time of day.
DateTime GetSundayDate(const DateTime& someDate, int hours, int minutes, int seconds);

/// The end of the week of a moment, both in milliseconds since 1970.
int64_t GetEndOfWeek(int64_t moment);

/// The end of the week in milliseconds since 1970; 0 while the network time is not valid.
int64_t GetClimbTowerEndDownTime();
int64_t GetBattlePassEndDownTime();

/// The time left of the week: whole days, or hours, minutes and seconds on the last day.
std::string GetClimbTowerShowDownTime();
std::string GetBattlPassShowDownTime();

}  // namespace GameFunction
