/*
 * Registers the pass dialog, its two lists and their rows by defining one namespace-level object.
 */
#include "screens/features/pass/WarOrderDialog.h"
#include "screens/features/pass/WarOrderLists.h"
#include "screens/features/pass/WarOrderRows.h"

namespace {

const RegisterTypes<DailyTasks, WarOrderDialog, WarOrderExp, WarOrderReward, WarOrderScrollCtrl, WarOrderTaskScrollCtr>
    kTypes;

}  // namespace
