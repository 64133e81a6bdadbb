#pragma once

#include "game/core/patterns/Singleton.h"

class SaveData_PlayerData;

// TODO(daily-chest): not built yet.

// The chest that appears in the camp once a day.
class ZoDailyChestsManager : public SingletonClass<ZoDailyChestsManager> {
public:
    static void OnEnterCamp(bool) {}
    // Moves the chest's reference time back by one interval, so that the next chest is due.
    static void FastForwardToNextChest() {}
    // The chest's object name; empty while it is locked.
    static std::string TryClaimChest() { return {}; }
    // The loaded chest times and counts are written back as they came.
    static void OnSave(SaveData_PlayerData& playerData);
    static void OnLoad(const SaveData_PlayerData& playerData, int format);

private:
    static inline int64_t s_timeOfLastDailyChest = 0; // Seconds since 1970.
    static inline int s_totalDailyChestsReceived = 0;
    static inline int s_numOfTimesPlayerEnteredCamp = 0;
};
