#pragma once

#include "game/events/live/ZoEventManager.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"

// The saves' ways of a loaded player record, for tests that hand the game a record of their own making: the live
// event's load of its records and the whole restore. The game reaches them only as the saves apply what they read.
struct LoadedRecordTestDoor {
    static void LoadEvents(const SaveData_PlayerData& record) { ZoEventManager::OnLoad(record); }
    static void Restore(SaveData_PlayerData& record) { record.InitGameWithLoadedPlayerData(); }
};
