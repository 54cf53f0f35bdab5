#include "screens/progression/heroes/AttributeDetailsDialog.h"
#include "screens/progression/heroes/BackGround.h"

namespace {

const RegisterTypes<AttributeDetailsDialog, BackGround> kTypes;

}  // namespace
