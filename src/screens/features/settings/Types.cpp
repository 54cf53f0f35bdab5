/*
 * Registers both settings dialogs through one static object, built at startup.
 */
#include "screens/features/settings/ChangeNameDialog.h"
#include "screens/features/settings/SetUpDialog.h"

namespace {

const RegisterTypes<ChangeNameDialog, SetUpDialog> kTypes;

}  // namespace
