#pragma once

#include "game/events/maps/WonderLandManager.h"

// The developer's door into the crawl tower's coins: their count set outright, as no play sets it. Only the developer's
// tools, the driver and the tests include it (`tools/check_wallet.py`).
class WonderLandCheats {
public:
    static void SetCoins(WonderLandManager& tower, int coins) { tower.CoinNum = coins; }
};
