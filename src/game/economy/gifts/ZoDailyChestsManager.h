#pragma once

#include "game/core/patterns/Singleton.h"

class DrawnObject;
class SaveData_PlayerData;

// The camp's plinth, which offers a free chest every 23 hours from a cycle of 49. All of it is static; the times are
// those of the game's clock.
class ZoDailyChestsManager : public SingletonClass<ZoDailyChestsManager> {
public:
    static constexpr const char* Daily_Chest_Prefab = "DailyChestPlinth_Root";
    static inline const Vec3 k_chestSpawnPoint{-10.211740f, 15.762650f, 0};
    static inline const TimeSpan dailyChestInterval = TimeSpan::FromHours(23);
    static constexpr int kPowerForChest = 7;
    static constexpr int kDaysBackForNewPlayer = 5;

    static bool IsDailyChestUnlocked();
    // Negative once unlocked.
    static TimeSpan GetTimeUntilDailyChestUnlocked();
    // The part of the wait that has passed.
    static float GetFractionOfTimeLeft();
    static std::string GetIdOfNextDailyChest();
    static int GetTotalChestsCollected() { return s_totalDailyFreeChestsReceived; }
    // The chest's object name; empty while it is locked.
    static std::string TryClaimChest();
    static void ResetDailyChestTimer();
    // Moves the chest's reference time back by one interval, so that the next chest is due.
    static void FastForwardToNextChest();
    static Ref<DrawnObject> SpawnChest();
    static bool IsEnable();
    static bool IsShowLight() { return s_numOfTimesPlayerEnteredCamp > 1; }
    static void OnEnterCamp(bool hasChest);
    static void OnEnterFriendCamp();
    static void OnSave(SaveData_PlayerData& playerData);
    static void OnLoad(const SaveData_PlayerData& playerData, int format);
    // The plinth of the camp played in a world that ends goes with it: the next world's starts as a new player's.
    static void ForgetCamp();

private:
    static DateTime TimeOfLastDailyChest();

    static inline std::optional<DateTime> s_timeOfLastDailyChest;
    static inline int s_totalDailyFreeChestsReceived = 0;
    static inline int s_numOfTimesPlayerEnteredCamp = 0;
};
