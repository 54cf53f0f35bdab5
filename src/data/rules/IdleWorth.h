#pragma once

#include <cstdint>

#include "model/state/GoodsInfo.h"

struct Static_Prop_t;

/// What a time prop, which stands for some minutes of idling, is worth.
namespace IdleWorth {

int64_t Seconds(const Static_Prop_t& timeProp);

/// At the player's present progress; null when it comes to less than one coin.
GoodsInfoPtr Gold(const Static_Prop_t& timeProp);

/// At the player's present progress, drawn one by one over the slots.
GoodsList Drawings(const Static_Prop_t& timeProp);

}  // namespace IdleWorth
