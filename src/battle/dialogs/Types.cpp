#include "battle/dialogs/BattleFailDialog.h"
#include "battle/dialogs/GameOverDialog.h"

const RegisterTypes<BattleFailDialog, GameOverDialog> kTypes;
