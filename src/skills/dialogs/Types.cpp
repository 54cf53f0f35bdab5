/*
 * Registers the component types of these dialogs and widgets through one constant, which is built
 * at program start.
 */
#include "skills/dialogs/DetailDialogs.h"
#include "skills/dialogs/LevelPips.h"
#include "skills/dialogs/MysticalTreasureDialog.h"
#include "skills/dialogs/SelectTalentDialog.h"
#include "skills/dialogs/SelectTalentItem.h"
#include "skills/dialogs/SelectTreasureDialog.h"

namespace {

// Base classes such as TreasureFace and NoLevelTalentItem are listed beside the classes derived
// from them.
const RegisterTypes<CommonTalentItem, HertAttributeUI, LevelPips, MysticalTreasureDialog, NoLevelTalentItem,
                    SelectTalentDialog, SelectTalentItem, SelectTreasureDialog, SelectTreasureItem, SingleTalentLvMsg,
                    TalentDetailDialog, TreasureDetailDialog, TreasureFace, TreasureItem>
    kTypes;

}  // namespace
