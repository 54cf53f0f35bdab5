#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/state/GoodsInfo.h"

/// How a game API operation ended.
enum class ApiErrCode {
  Ok = 0,
  /// Nothing changed, and the player has been told why.
  Refused = 10,
  /// A resource is short and nothing was shown: the caller decides what to offer.
  NotEnough = 11,
};

namespace ApiHelper {

/// Every operation calls its callback exactly once before it returns, refusals included. A callback may be empty.
using Callback = std::function<void(ApiErrCode)>;

/// Also receives what was granted, ready for the reward dialog; the list is empty after a refusal.
using GoodsCallback = std::function<void(ApiErrCode, const GoodsList&)>;

}  // namespace ApiHelper
