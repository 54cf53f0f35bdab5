/*
 * Registers the described types of the reward cells and dialogs through one static object, without
 * a call from elsewhere.
 */
#include "model/rewards/PropItem.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardDialogs.h"
#include "model/rewards/ShowRewardComponent.h"
#include "model/rewards/Stars.h"

namespace {

const RegisterTypes<BoxDetailItem, PropDetailMsgDialog, PropItem, PropRewardItem, PropsCommonDialog,
                    ShowRewardComponent, Stars>
    kTypes;

}  // namespace
