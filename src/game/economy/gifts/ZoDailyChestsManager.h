#pragma once

#include "game/core/patterns/Singleton.h"

class SaveData_PlayerData;

// TODO(daily-chest): not built yet.

// The chest that appears in the camp once a day.
class ZoDailyChestsManager : public SingletonClass<ZoDailyChestsManager> {
public:
    static void OnEnterCamp(bool) {}
    // The chest's object name; empty while it is locked.
    static std::string TryClaimChest() { return {}; }
    static void OnSave(SaveData_PlayerData&) {}
    static void OnLoad(const SaveData_PlayerData&, int) {}
};
