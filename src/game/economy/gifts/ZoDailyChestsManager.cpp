#include "game/economy/gifts/ZoDailyChestsManager.h"

#include "game/persistence/records/player/SaveData_PlayerData.h"

void ZoDailyChestsManager::OnSave(SaveData_PlayerData& playerData) {
    playerData.timeOfLastDailyChest = s_timeOfLastDailyChest;
    playerData.totalDailyChestsReceived = s_totalDailyChestsReceived;
    playerData.numOfTimesPlayerEnteredCamp = s_numOfTimesPlayerEnteredCamp;
}

void ZoDailyChestsManager::OnLoad(const SaveData_PlayerData& playerData, int /*format*/) {
    s_timeOfLastDailyChest = playerData.timeOfLastDailyChest;
    s_totalDailyChestsReceived = playerData.totalDailyChestsReceived;
    s_numOfTimesPlayerEnteredCamp = playerData.numOfTimesPlayerEnteredCamp;
}
