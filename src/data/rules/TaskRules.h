#pragma once

#include "data/Enums.h"

namespace GameFunction {

/// The condition of a task event that has none.
inline constexpr int kAnyCondition = -1;

/// Reports that something happened `times` times, advancing the daily tasks, achievements, main-line quest and battle
/// pass as far as they count that kind of event.
void ExecTaskEvent(TaskType taskType, int times = 1, int condition = kAnyCondition);

/// Today's activity: the points of all daily tasks that have been claimed.
int GetDailyActivityPoints();

}  // namespace GameFunction
