#pragma once

#include "game/persistence/records/player/SaveData_Event.h"

// The developer's door into a live event's points: set outright, as no play sets them. Only the developer's tools, the
// driver and the tests include it (`tools/check_wallet.py`).
class SaveData_EventCheats {
public:
    static void SetPoints(SaveData_Event& record, int points) { record.m_eventProgress = points; }
};
