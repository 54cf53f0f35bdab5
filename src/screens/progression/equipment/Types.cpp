/*
 * Passes the dialogs and components of this folder as template arguments to one `RegisterTypes`
 * object with static lifetime.
 */
#include "screens/progression/equipment/DecomposeDialog.h"
#include "screens/progression/equipment/EquipmentDialog.h"
#include "screens/progression/equipment/InformationDialog.h"
#include "screens/progression/equipment/SuitPanel.h"

namespace {

const RegisterTypes<DecomposeDialog, EquipmentDialog, InformationDialog, LevelTab, SuitLine, SuitPanel> kTypes;

}  // namespace
