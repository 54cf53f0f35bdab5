/*
 * A namespace-scope constant lists the shop's dialogs and panels as template arguments of
 * RegisterTypes, so registration runs during static initialisation.
 */
#include "screens/features/shop/FreeBoxPanels.h"
#include "screens/features/shop/MysteryBoxPanel.h"
#include "screens/features/shop/PurchaselDialog.h"
#include "screens/features/shop/ShopItem.h"
#include "screens/features/shop/ShoppingMallDialog.h"

namespace {

const RegisterTypes<DiamondBoxPanel, IncomeBoxPanel, MysteryBoxPanel, PurchaselDialog, ShopItem, ShopItemPreview,
                    ShoppingMallDialog, TimedBoxPanel>
    kTypes;

}  // namespace
