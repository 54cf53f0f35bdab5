/*
 * Registers the skeleton skin's controllers and config data through one constant at static
 * initialisation.
 */
#include "ui/skins/SkeletonSkinConfigData.h"
#include "ui/skins/SkeletonSkinControllers.h"

namespace {

const RegisterTypes<SkeletonSkinAnimatorController, SkeletonSkinConfigData, SkeletonSkinController,
                    SkeletonSkinUIController>
    kTypes;

}  // namespace
