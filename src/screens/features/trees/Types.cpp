/*
 * Registers the dialogs, lantern, page and scroll helper of the tree screens through one constant
 * built during static initialisation.
 */
#include "screens/features/trees/BonusDialogs.h"
#include "screens/features/trees/DivineTreesDialog.h"
#include "screens/features/trees/RewardItem.h"
#include "screens/features/trees/ScrollViewAdsorbent.h"
#include "screens/features/trees/TreeWidge.h"

namespace {

const RegisterTypes<DivineTreesBoardDialog, DivineTreesDetailDialog, DivineTreesDialog, RewardItem, ScrollViewAdsorbent, TreeWidge> kTypes;

}  // namespace
