/*
 * Registers the seven battle dialogs and BattleTextItem, the row used by NewListDialog, through
 * one constant at namespace scope, so no function has to be called for it.
 */
#include "battle/dialogs/AncientCoinsEnoughDialog.h"
#include "battle/dialogs/AutoFightDialog.h"
#include "battle/dialogs/BattleFailDialog.h"
#include "battle/dialogs/BattlePauseDialog.h"
#include "battle/dialogs/EvolutionDialog.h"
#include "battle/dialogs/GameOverDialog.h"
#include "battle/dialogs/NewListDialog.h"

namespace {

const RegisterTypes<AncientCoinsEnoughDialog, AutoFightDialog, BattleFailDialog, BattlePauseDialog, EvolutionDialog,
                    GameOverDialog, NewListDialog, BattleTextItem>
    kTypes;

}  // namespace
