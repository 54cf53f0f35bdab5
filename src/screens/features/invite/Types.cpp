/*
 * Registers the three sharing and invitation dialogs through a constant built at static
 * initialisation.
 */
#include "screens/features/invite/ShareDialog.h"
#include "screens/features/invite/WXInviteDialog.h"

namespace {

const RegisterTypes<ShareDialog, WXInviteDialog, WXInviteTipDialog> kTypes;

}  // namespace
