/*
 * Lists the types of the recasting scene in one constant; a new type with its own Describe belongs
 * in that list too.
 */
#include "screens/progression/recasting/EquipmentRecastingDialog.h"
#include "screens/progression/recasting/Painting.h"
#include "screens/progression/recasting/RecastingEquipManager.h"
#include "screens/progression/recasting/WeaponTemp.h"

namespace {

const RegisterTypes<ColorCtr, EquipmentRecastingDialog, RecastingDrawController, RecastingEquipLineWidget,
                    RecastingEquipManager, RecastingSavePng, WeaponTemp>
    kTypes;

}  // namespace
