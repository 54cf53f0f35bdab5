/*
 * Registers the sign-in screens' types during static initialisation, through one constant.
 */
#include "screens/features/signin/SevenDaySignInDialog.h"
#include "screens/features/signin/SignInDialog.h"

namespace {

const RegisterTypes<SevenDaySignInDialog, SignInDialog, SignInItem, TomorrowReward> kTypes;

}  // namespace
