#pragma once

#include "game/persistence/records/player/SaveData_PlayerData.h"

// The live event's way to hand its list of records to the player data as it is saved (`ZoEventManager::OnSave`): the
// same records, not copies, so that no record with other points takes another's place. Only the live event's rules
// and the tests include it (`tools/check_wallet.py`).
class SaveData_EventList {
public:
    static void Hand(SaveData_PlayerData& data, std::vector<Shared<SaveData_Event>> records) {
        data.m_events = std::move(records);
    }
};
