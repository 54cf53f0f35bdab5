#pragma once

#include "engine/core/Enum.h"

/// The standard easing curves. `Step` holds the start value until the very end.
DESCRIBED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InQuint, OutQuint, InSine, OutSine,
               InOutSine, InBack, OutBack, OutBounce, Step);

/// The progress at time `t`. Both run from 0 to 1, though the back eases overshoot in between.
float Eased(Ease ease, float t);
