/*
 * Registers the tutorial's component classes through one constant at namespace scope, so no
 * function here has to be called. The plain struct `UnforceGuideItem` is not listed.
 */
#include "guide/EventTriggerListener.h"
#include "guide/GuidanceCut.h"
#include "guide/GuideCtrl.h"
#include "guide/GuideHand.h"
#include "guide/GuideManager.h"
#include "guide/GuideSpeech.h"
#include "guide/SoftGuide.h"
#include "guide/SpeechPlacement.h"

namespace {

const RegisterTypes<GuidanceCut, GuidanceEventPenetrate, GuideCtrl, GuideDialogue, GuideHand, GuideManager,
                    GuideUnforceNode, SpeechKeepOut, TipCtrl, UnforceGuideCtrl>
    kTypes;

}  // namespace
