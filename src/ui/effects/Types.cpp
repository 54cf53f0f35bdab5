/*
 * Passes the effect types to RegisterTypes as template arguments of one constant, which nothing
 * else here refers to.
 */
#include "ui/effects/AfterImage.h"
#include "ui/effects/AnimatorHelper.h"
#include "ui/effects/FrameAnimation.h"
#include "ui/effects/SmallEffects.h"

namespace {

const RegisterTypes<AfterImage, AnimatorHelper, Blink, FrameAnimationComponent, FrameEvent, OpenEggWidget, Rotate,
                    ShakeComponent, SpriteFrameAnimationComponent, WaveLightCtrl, WindZoneCtrl>
    kTypes;

}  // namespace
