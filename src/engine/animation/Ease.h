#pragma once

#include "base/Enum.h"

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
           InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
           InOutCirc, InBounce, OutBounce, InOutBounce, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic,
           Spring, Punch);

// The curve at `t` from 0 to 1. All run from 0 to 1, except Punch, which swings about 0 and comes to rest there.
float Eased(Ease ease, float t);
