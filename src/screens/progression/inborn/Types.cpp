/*
 * Names the inborn dialogs and widgets for registration through one constant set up at static
 * initialisation.
 */
#include "screens/progression/inborn/GetInbornDialog.h"
#include "screens/progression/inborn/InbornDialog.h"
#include "screens/progression/inborn/InbornWidgets.h"

namespace {

const RegisterTypes<GetInbornDialog, InbornDialog, InbornFace, InbornItem, InbornLayer, InbornTalentTipDialog> kTypes;

}  // namespace
