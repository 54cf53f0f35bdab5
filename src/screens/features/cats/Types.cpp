/*
 * Registers the cat screens, their row and the trail component at program start.
 */
#include "screens/features/cats/CatDialogs.h"
#include "screens/features/cats/CatTrailCtrl.h"
#include "screens/features/cats/CatUI.h"

namespace {

const RegisterTypes<CatHouseDialog, CatItem, CatParyDialog, CatTrailCtrl, CatUI, CatWelcomeDialog> kTypes;

}  // namespace
