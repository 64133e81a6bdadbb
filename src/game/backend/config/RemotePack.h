#pragma once

#include "game/core/data/GiftReward.h"

// A pack that a remote value offers: the product that it lists under the value's key, of its pay id, and what it
// gives.
struct RemotePack {
    std::string saveId;
    std::string payId;
    // A reward that does not read as "name,count" is an empty one.
    std::vector<GiftReward> rewards;
    int gems = 0;
    float usd = 0;
};
