/*
 * Registers the tower's dialogs and row components through one constant, whose construction does
 * the work at static initialisation; LongListDialog, a base of two of them, isn't listed.
 */
#include "screens/progression/tower/EndLessSeasonOverDialog.h"
#include "screens/progression/tower/EndlessDialog.h"
#include "screens/progression/tower/EndlessRewardDialog.h"
#include "screens/progression/tower/EndlessSortMsgDialog.h"
#include "screens/progression/tower/SeasonDialogs.h"

namespace {

const RegisterTypes<CompetitionSeasonDialog, EndLessSeasonOverDialog, EndLessSortRewardDialog, EndlessDialog,
                    EndlessMsgDialog, EndlessRewardDialog, EndlessRewardItem, EndlessSortMsgDialog,
                    EndlessSortRewardItem, SortItem>
    kTypes;

}  // namespace
