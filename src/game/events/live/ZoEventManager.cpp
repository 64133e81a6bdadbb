#include "game/events/live/ZoEventManager.h"

#include "game/persistence/records/player/SaveData_PlayerData.h"

void ZoEventManager::OnSave(SaveData_PlayerData& playerData) {
    playerData.eventsData = s_savedEvents;
}

void ZoEventManager::OnLoad(const SaveData_PlayerData& playerData) {
    s_savedEvents = playerData.eventsData;
}
