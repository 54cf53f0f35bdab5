/*
 * Registers the five types of the fishing feature through one constant built at static
 * initialisation.
 */
#include "screens/features/fishing/CatchDialogs.h"
#include "screens/features/fishing/FishDialog.h"
#include "screens/features/fishing/FishScene.h"
#include "screens/features/fishing/Wave.h"

namespace {

const RegisterTypes<FishDialog, FishScene, GetFishOneDialog, NoActiveCountDialog, Wave> kTypes;

}  // namespace
