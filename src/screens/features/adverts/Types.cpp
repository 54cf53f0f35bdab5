/*
 * Registers the two advert dialogs through a constant initialised at program start.
 */
#include "screens/features/adverts/AdsRewardDialog.h"
#include "screens/features/adverts/AdsTipDialog.h"

namespace {

const RegisterTypes<AdsRewardDialog, AdsTipDialog> kTypes;

}  // namespace
