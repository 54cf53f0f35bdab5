/*
 * Registers the two idle reward dialogs through a constant built at static initialisation.
 */
#include "screens/features/idle/HangUpDialog.h"

namespace {

const RegisterTypes<HangUpDialog, HangUpMsgDialog> kTypes;

}  // namespace
