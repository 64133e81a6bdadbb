#pragma once

class Component_AlarmBonus;
class SaveData_PlayerData;

// The offer of one permanent alarm clock.
struct ZoAlarmClock {
    std::string id;
    std::string iapId;
    std::string prefabName;
    // Percent.
    int sleepReduction = 0;
    // Seconds that the offer stays on the board.
    int timeout = 0;
    // Percent.
    int discount = 0;
    std::string attachedDrawnObjectGuid;
};

// The alarm clocks of one game: those bought, the star goals whose offers have landed, and the sleep they take off.
struct AlarmClockGameState {
    std::vector<std::string> purchasedAlarmIds;
    std::vector<int> spawnedStarGoals;
    int totalSleepReduction = 0;
};

// Alarm clocks shorten every creature's sleep. Their offers land in the camp as its star count grows.
class ZoAlarmClockManager {
public:
    // The state of the game being played, as a new game's start finds it.
    static inline AlarmClockGameState s_game;
    static void StartNewGame() { s_game = {}; }

    static std::vector<int> SpawnedStarGoals() { return spawnedStarGoals; }
    static std::vector<std::string> PurchasedAlarmIds() { return purchasedAlarmIds; }
    // Percent.
    static int TotalSleepReduction() { return totalSleepReduction; }
    static int GetSleepReduction() { return totalSleepReduction; }

    static void OnLoad(const SaveData_PlayerData& playerData);
    static void OnSave(SaveData_PlayerData& playerData);
    static void OnStarCountUpdated();
    static void OnEnterHome();
    static void OnPurchaseAlarm(const std::string& alarmStoreId);
    static void OnAlarmsVoriv();

    // Raised once a bought alarm clock is paid out, for its word of thanks.
    static inline Event<Shared<ZoAlarmClock>> OnClockBought;

    static Shared<ZoAlarmClock> GetNextAlarmClock();
    static Shared<ZoAlarmClock> GetAlarmClockWithId(const std::string& id);
    static Shared<ZoAlarmClock> GetAlarmClockWithStoreId(const std::string& storeId);
    static bool IsEnabled();
    static bool CanSpawnAlarm();
    static std::vector<int> GetAwardingStarGoals(int starCount);
    static Ref<Component_AlarmBonus> GetInGameAlarmBonusWithId(const std::string& alarmId);
    static void SpawnFor(int starGoal);

private:
    static int GetStarCount();
    static std::vector<Ref<Component_AlarmBonus>> GetAlarmBonusesOnBoard();
    static int GetAlarmBonusCountOnBoard();
    static void SpawnAwardedAlarms();

    static inline std::vector<std::string>& purchasedAlarmIds = s_game.purchasedAlarmIds;
    static inline std::vector<int>& spawnedStarGoals = s_game.spawnedStarGoals;
    static inline int& totalSleepReduction = s_game.totalSleepReduction;
};
