#pragma once

#include "game/events/maps/CrazyVorivManager.h"

// The developer's door into the timed merge event's total of points: set outright, as no play sets it. Only the
// developer's tools, the driver and the tests include it (`tools/check_wallet.py`).
class CrazyVorivCheats {
public:
    static void SetTotalPoints(CrazyEventData& record, int points) { record.totalEventPoint = points; }
};
