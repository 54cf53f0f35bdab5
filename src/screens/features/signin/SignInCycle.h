#pragma once

#include "model/state/GoodsInfo.h"

/// The sign-in table as an endless cycle of days, counted from 1.
namespace SignInCycle {

inline constexpr int kDaysPerPage = 7;

/// The day that is claimed today, or has been; 0 when the table is empty.
int Today();
int Tomorrow();

/// The first day of the page that holds `day`.
int FirstDayOfPage(int day);

/// The reward of a day; null, with an error in the log, when the table has no such row.
GoodsInfoPtr RewardOf(int day);

}  // namespace SignInCycle
