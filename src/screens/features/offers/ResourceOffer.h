#pragma once

#include <cstdint>
#include <string>

#include "model/state/GoodsInfo.h"

/// What an advert gives to a player who is short of a prop.
struct ResourceOffer {
  /// Drawings and gold are worth so many minutes of idling at the player's progress. Other than those, only tree coins
  /// and recasting hammers are on offer: for the rest `goods` is empty.
  static ResourceOffer For(const std::string& propsID);

  int64_t Total() const;

  /// The prop that stands for the whole offer.
  std::string shownID;
  GoodsList goods;
  /// Offers a day and how many are left; both 0 for one that is not counted.
  int64_t dailyLimit = 0;
  int64_t timesLeft = 0;
  bool isIgnoreTimes = false;
};
