/*
 * Registers the four task types through one constant built during static initialisation.
 */
#include "screens/features/tasks/DailyTaskItem.h"
#include "screens/features/tasks/DailyTaskPoint.h"
#include "screens/features/tasks/TaskDialog.h"

namespace {

const RegisterTypes<DailyTaskItem, DailyTaskPoint, DayTaskPanel, TaskDialog> kTypes;

}  // namespace
