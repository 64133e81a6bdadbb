#include "game/economy/gifts/VictoryChestManager.h"

#include "game/persistence/records/player/SaveData_PlayerData.h"

void VictoryChestManager::OnSave(SaveData_PlayerData& playerData) {
    Lists::AddRange(playerData.victoryChestsInventory, s_savedChests);
}

void VictoryChestManager::OnLoad(const SaveData_PlayerData& playerData, int /*format*/) {
    s_savedChests = playerData.victoryChestsInventory;
}
