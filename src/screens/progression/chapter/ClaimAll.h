#pragma once

#include <functional>

#include "model/api/ApiTypes.h"

/// Repeats `claim` for as long as `isWaiting` holds, stopping at the first refusal, and shows all that was granted in
/// one reward dialog.
void ClaimAll(const std::function<bool()>& isWaiting,
              const std::function<void(const ApiHelper::GoodsCallback&)>& claim);
