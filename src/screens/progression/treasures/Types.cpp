/*
 * Registers the treasure dialog and its cell at static initialisation.
 */
#include "screens/progression/treasures/TreasureMapDialog.h"

namespace {

const RegisterTypes<TreasureMapDialog, TreasureProp> kTypes;

}  // namespace
