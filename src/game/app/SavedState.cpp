/*
 * Reads the saved records and hands each to the feature that takes its contents back. The player's
 * record goes through one shared path for start-up and reload, which falls back to a new game when
 * there is none. Settings, tips and discoveries without a record are left as they are.
 */
#include "game/app/SavedState.h"

#include "game/creatures/homes/OwnedMonsterManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyRestore.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/persistence/records/files/SaveData_ObjectDefState.h"
#include "game/persistence/records/files/SaveData_Settings.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMHelper.h"

void SavedState::ApplyPlayerRecord(const Shared<SaveData_PlayerData>& record, bool isReload) {
    constexpr int kAtStartUp = 1;
    constexpr int kAtReload = 2;
    if (record) {
        record->InitGameWithLoadedPlayerData(isReload ? kAtReload : kAtStartUp);
        return;
    }
    // A player record lost from a save set that the mirror names keeps the balances that the mirror holds. The
    // mirror is read first: the new record's save writes it anew.
    const std::optional<MMHelper::BalanceMirror> balances = MMHelper::MirrorOfTheSet();
    // The new game's balances go in first, so that those from the mirror replace them. An entry
    // the mirror lacks keeps the new game's value.
    CurrencyRestore::NewGame();
    if (balances) {
        // Paired with the mirror's entries by index, so this order must match the mirror's: entry
        // 2, for instance, is set as Premium.
        constexpr std::array kMirrored{CurrencyID::Emblems, CurrencyID::Stone, CurrencyID::Premium, CurrencyID::Energy};
        for (size_t i = 0; i < kMirrored.size(); ++i)
            if ((*balances)[i]) {
                CurrencyRestore::Balance(kMirrored[i], *(*balances)[i], "mirror");
                // A direct set gives energy up to its overfill only; what rewards brought past it was earned.
                if (kMirrored[i] == CurrencyID::Energy)
                    CurrencyRestore::OverfilledEnergy(*(*balances)[i]);
                Currencies::currentShowCountDict.Set(kMirrored[i], *(*balances)[i]);
            }
        Log::Warning("The player's balances are taken from the mirror of the save set");
        // Saved at once, so that the balances taken over stand in a player record again and not
        // just in the mirror.
        ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
    }
}

void SavedState::LoadPlayerRecord(Shared<DailyQuestManager>& dailyQuests) {
    const Shared<SaveData_PlayerData> record = ZoSaveLoad::LoadPlayerData(false);
    // The caller's manager is set before the record is applied, so code run by the applying can
    // already reach it. A reload does not come this way and makes no new manager.
    dailyQuests = MakeDailyQuestManager(record);
    ApplyPlayerRecord(record, false);
}

void SavedState::ReloadPlayerRecord() {
    ApplyPlayerRecord(ZoSaveLoad::LoadPlayerData(true), true);
}

Shared<DailyQuestManager> SavedState::MakeDailyQuestManager(const Shared<SaveData_PlayerData>& record) {
    // A record without daily quest data is treated like no record at all: the manager starts from
    // its data file alone.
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
    // Has to follow Init, since it works on the creatures that were just loaded.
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
