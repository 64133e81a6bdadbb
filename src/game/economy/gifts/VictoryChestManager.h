#pragma once

#include "game/core/patterns/Singleton.h"

class SaveData_PlayerData;
class SaveData_VictoryChest;

// TODO(victory-chests): not built yet.

// One slot for a chest won in a level.
struct VictoryChestVO {
    std::string m_chestPrefabName = "Empty";
    DateTime m_unlockStart;
    bool m_hasStartedUnlocking = false;
};

// The chests won in levels, which open after a wait.
class VictoryChestManager : public SingletonClass<VictoryChestManager> {
public:
    static bool FeatureIsActive() { return false; }
    static bool IsThereFreeSpace() { return false; }
    static int NumberOfOccupiedSlots() { return 0; }
    static int GetCurrentTierIndex() { return 0; }
    static void AddNewChestToInventory(const std::string&) {}
    // Leaves three empty slots.
    static void DeleteChestsInventory() { chestsInventory = {}; }
    static std::string FormatHours(TimeSpan) { return {}; }
    // The loaded chests are written back as they came.
    static void OnSave(SaveData_PlayerData& playerData);
    static void OnLoad(const SaveData_PlayerData& playerData, int format);

    static inline std::array<VictoryChestVO, 3> chestsInventory;

private:
    static inline std::vector<Shared<SaveData_VictoryChest>> s_savedChests;
};
