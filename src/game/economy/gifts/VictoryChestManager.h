#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/persistence/records/player/PlayerPartRecords.h"

class SaveData_PlayerData;
class MatchObjectDefinition;

NAMED_ENUM(VictoryChestState, Empty = 0, Locked = 1, Unlocking = 2, Ready = 3)

// One slot of the chest room. Times are read on the game's clock: the server's UTC once known, else the device's.
// The start is read from the clock only once a chest is put in the slot: the slots are made before the game's clock is
// set.
struct VictoryChestVO : VictoryChestSlot {
    VictoryChestVO() = default;
    VictoryChestVO(const VictoryChestSlot& slot) : VictoryChestSlot(slot) {}

    // None when no object has the slot's name.
    Shared<MatchObjectDefinition> Definition() const;
    TimeSpan TimeToUnlockFromDefinition() const;
    TimeSpan TimeSinceUnlockStarted() const;
    bool IsReady() const { return TimeSinceUnlockStarted() >= TimeToUnlockFromDefinition(); }
    VictoryChestState GetState() const;
    bool IsNotEmpty() const { return m_chestPrefabName != k_Empty; }
    // Stays true once the chest is ready, until it is collected.
    bool IsUnlocking() const { return IsNotEmpty() && m_hasStartedUnlocking; }
    int TimeToUnlockInSeconds() const;
    std::string GetFormattedTimeRemaining() const;
    // The part of the wait that has passed: 0 at the start, 1 or more once ready.
    float GetRemainingTimePercentage() const;
    int TapGemCost() const;

    // Starts the timer and saves the player record.
    void StartUnlocking();
    void SetEmpty();
    Shared<SaveData_VictoryChest> ToSaveData() const;
};

// The three slots of chests won in levels, which open one at a time after their wait. All of it is static.
class VictoryChestManager : public SingletonClass<VictoryChestManager> {
public:
    static constexpr std::array<int, 2> CHEST_THRESHOLDS{199, 374};
    static constexpr int chestCount = 3;
    static constexpr const char* kNotificationAdKey = "ChestRoom";
    static constexpr const char* kFullRoomError = "Tried to add victory chest to inventory but it's full.";

    static bool FeatureIsActive() { return true; }
    // By the healed land of the camp.
    static int GetCurrentTierIndex();
    static int TierForHealedLand(int healedLand);
    static bool IsThereFreeSpace();
    static int NumberOfOccupiedSlots();
    // Into the first empty slot; saves nothing.
    static void AddNewChestToInventory(const std::string& prefabName);
    // The manager itself never refuses: the room offers it only while no other chest unlocks.
    static void StartUnlocking(int chestIndex);
    // Empties the slot; the caller has delivered the chest first.
    static void CollectChest(int chestIndex, bool isSkipped);
    static bool IsUnlockingInProgress();
    // The lowest slot that is started and not ready.
    static std::optional<VictoryChestVO> GetChestCurrentlyUnlocking();
    static bool CanStartUnlocking() { return !IsUnlockingInProgress(); }
    static void ChestIsNowReady() { UpdatedChests.Raise(); }
    static std::string FormatHours(TimeSpan span);
    // The ad's speed-up: moves the start of the slot two hours back and saves.
    static void SpeedUpByAd(int chestIndex);
    // Gives the chest's object, its tap already paid for: onto the board in the camp, else to the bring-home list.
    static void DeliverChest(int chestIndex);
    // The chest of that slot opened now for its tap's price in gems: delivered and collected with the charge in one
    // save. False, with nothing done, when the gems fall short.
    static bool BuyOpenNow(int chestIndex);
    static void OnSave(SaveData_PlayerData& playerData);
    static void OnLoad(const SaveData_PlayerData& playerData, int format);
    // Leaves three empty slots; saves nothing and tells no one.
    static void DeleteChestsInventory();
    // Leaves 30 seconds to every started chest.
    static void Debug_ReduceUnlockTimeInUnlockingChest();
    // The remote value "ad_chest_room_limit", as the latest configuration gives it.
    static int AdLimitPerDay();
    static bool CanWatchAd();

    static inline std::array<VictoryChestVO, chestCount> chestsInventory;
    // Raised after every change of the slots.
    static inline Event<> UpdatedChests;

private:
    static void Report(const std::string& step, const std::string& prefabName, int secondsLeft = -1);
};
