#pragma once

#include "game/persistence/records/player/SaveData_Event.h"

// The live event's way into a record's points: its pickups' grant (`ZoEventManager::RecieveEventCurrency`), saved with
// the record, and the empty track of a new run. Only the live event's rules include it (`tools/check_wallet.py`).
class SaveData_EventPoints {
public:
    static void Grant(SaveData_Event& record, int points) { record.m_eventProgress += points; }
    static void Clear(SaveData_Event& record) { record.m_eventProgress = 0; }
};
