#pragma once

class DailyQuestManager;
class SaveData_PlayerData;

// Hands the save files to the features that own their contents, at start-up and again at a reload.
class SavedState {
    // Applies the player's record that the saves read to the live game; without a record, a new game begins. Only the
    // ways below reach it, each with the record it reads itself, so that no record built elsewhere is applied.
    static void ApplyPlayerRecord(const Shared<SaveData_PlayerData>& record, bool isReload);

public:
    // Reads the player's record from the saves at start-up, makes the daily quests' manager from it, then applies it.
    static void LoadPlayerRecord(Shared<DailyQuestManager>& dailyQuests);
    // Reads the player's record from the saves again and applies it, as the reload does.
    static void ReloadPlayerRecord();
    static Shared<DailyQuestManager> MakeDailyQuestManager(const Shared<SaveData_PlayerData>& record);
    static void LoadSettings();
    static void LoadCreatures();
    static void LoadReadTips();
    static void LoadDiscoveries();
};
