/*
 * Registers the three lucky draw dialogs through a constant built at static initialisation.
 */
#include "screens/features/lottery/GashaphonDialog.h"
#include "screens/features/lottery/LotteryDialogs.h"

namespace {

const RegisterTypes<GashaphonDialog, LotteryDialog, LotteryTipDialog> kTypes;

}  // namespace
