#include "game/app/SavedState.h"

#include "game/creatures/homes/OwnedMonsterManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/persistence/records/files/SaveData_ObjectDefState.h"
#include "game/persistence/records/files/SaveData_Settings.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"

void SavedState::ApplyPlayerRecord(const Shared<SaveData_PlayerData>& record, bool isReload) {
    constexpr int kAtStartUp = 1;
    constexpr int kAtReload = 2;
    if (record)
        record->InitGameWithLoadedPlayerData(isReload ? kAtReload : kAtStartUp);
    else
        Currencies::SetNewGameData();
}

Shared<DailyQuestManager> SavedState::MakeDailyQuestManager(const Shared<SaveData_PlayerData>& record) {
    if (record && record->m_dailyQuestData)
        return MakeShared<DailyQuestManager>(DailyQuestManager::DATA_FILE_NAME, record);
    return MakeShared<DailyQuestManager>(DailyQuestManager::DATA_FILE_NAME);
}

void SavedState::LoadSettings() {
    if (const auto record = ZoSaveLoad::LoadSettings())
        record->InitSettingsFromSaveData();
}

void SavedState::LoadCreatures() {
    OwnedMonsterManager::Init(ZoSaveLoad::LoadMonsters());
    OwnedMonsterManager::UnSummonAllLevel();
}

void SavedState::LoadReadTips() {
    if (const auto record = ZoSaveLoad::LoadTutorial())
        TomeTip::InitFromSaveData(record);
}

void SavedState::LoadDiscoveries() {
    if (const auto record = ZoSaveLoad::LoadObjectStates())
        record->InitObjectDefStateFromSaveData();
}
