#pragma once

class DailyQuestManager;
class SaveData_PlayerData;

// Hands the save files to the features that own their contents, at start-up and again at a reload.
class SavedState {
public:
    // Without a record, a new game begins. Named only by the start-up and the reload, with the record that the saves
    // read (`tools/check_wallet.py`).
    static void ApplyPlayerRecord(const Shared<SaveData_PlayerData>& record, bool isReload);
    static Shared<DailyQuestManager> MakeDailyQuestManager(const Shared<SaveData_PlayerData>& record);
    static void LoadSettings();
    static void LoadCreatures();
    static void LoadReadTips();
    static void LoadDiscoveries();
};
