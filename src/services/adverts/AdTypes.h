#pragma once

#include "engine/core/Enum.h"

enum class AdType { NONE, BANNER, INTERSTITIAL, REWARD };

/// How an advert request ended.
DESCRIBED_ENUM(AdCloseType, NONE, LOAD_FAILED, CLOSE, FINISHED);

/// The advert network's answer to an open call.
enum class AdResult { NotReady = -1, Success = 0, Failed = 1 };
