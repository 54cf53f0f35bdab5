/*
 * Registers both view types with the engine through the construction of one file-local constant.
 */
#include "battle/views/BattleUnitConfig.h"
#include "battle/views/SideViewLook.h"

namespace {

const RegisterTypes<BattleUnitConfig, SideViewLook> kTypes;

}  // namespace
