/*
 * Registers the grant tool and its row at program start.
 */
#include "screens/features/debug/GMTOOLDialog.h"

namespace {

const RegisterTypes<GMItem, GMTOOLDialog> kTypes;

}  // namespace
