#include "ui/AudioManager.h"
#include "ui/CommonEvent.h"
#include "ui/DialogActionComponent.h"
#include "ui/DialogManager.h"
#include "ui/overlays/DebugInfo.h"
#include "ui/overlays/LoadingCricleComponent.h"
#include "ui/overlays/PopComponent.h"
#include "ui/overlays/ShowFinishedEffectComponent.h"
#include "ui/overlays/TipComponent.h"
#include "ui/overlays/TransitionScene.h"

namespace {

const RegisterTypes<AudioManager, BaseDialog, CommonEvent, DebugInfo, DialogActionComponent, DialogManager,
                    LoadingCricleComponent, PopComponent, ShowFinishedEffectComponent, TipComponent, TransitionScene>
    kTypes;

}  // namespace
