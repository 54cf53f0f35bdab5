#include "battle/views/BattleUnitConfig.h"

namespace {

const RegisterTypes<BattleUnitConfig> kTypes;

}  // namespace
