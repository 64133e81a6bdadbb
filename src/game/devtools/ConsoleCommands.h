#pragma once

#include "game/core/debug/ConsoleSwitches.h"
#include "game/devtools/ConsoleMethod.h"

class MatchObjectDefinition;

// Cheats for developers, run by name from the developer console: spawning objects, setting balances and caps,
// healing or killing land, forcing victory and enemies, waking or resting creatures, resetting shop, pass, tutorial
// and rating state, and switching test modes. The test switches that the game itself reads stand below it.
class ConsoleCommands : public ConsoleSwitches {
public:
    static constexpr const char* kTestProductId = "tiny";

    // Every operation below, in declaration order, for the console.
    static const std::vector<ConsoleMethod>& Methods();

    // --- Spawning and object definitions ---
    static void RemoveMatchObjectData(std::string name);
    static void ReAddMatchObjectData(std::string name);
    static void RemoveDreamflowerData();
    static void ReAddDreamflowerData();
    static void SpawnAllObjects();
    static void SpawnAllDragons();
    static void SpawnObjectType(std::string name);
    static void SpawnObjectType(std::string name, int count);
    static void SpawnMass(std::string text);
    static void SpawnMass(std::string text, int count);
    static void SpawnFromList(std::string ids, std::string counts);
    static void SpawnFlowers();
    static void DestroyAllObjects();
    static void DiscoverAll();

    // --- Currencies and counters ---
    static void SetPremium(int amount);
    static void SetEnergy(int amount);
    static void SetCoins(int amount);
    static void SetStone(int amount);
    static void SetCapCoins(int amount);
    static void SetCapStone(int amount);
    static void SetDragonPower(int power);
    static void SetEnergySecsLeft(int seconds);
    static void SetLifeSecsLeft(int seconds);
    static void SetStars(int stars);

    // --- Land, level and camera ---
    static void HealAllLand();
    static void HealTiles(int count);
    static void KillTiles(int count);
    static void UnfogAll();
    static void Win();
    static void SetTimesWonSinceLastReward(int times);
    static void ShakeCamera(float amount, float seconds);
    static void WorldMapFreePan();
    static void ToggleCameraDebug();
    static void TimeScale(float scale);
    static void ToggleUI();
    static void ToggleLevelUnlocks();

    // --- Enemies ---
    static void SpawnNextEnemy();
    static void NextOnslaught();
    static void ForceAnEnemy();
    static void EnemiesOff();
    static void EnemiesOn();

    // --- Creatures ---
    static void RelaxAll(bool relax);
    static void SleepAll(bool sleep);
    static void WakeAll();
    static void ToggleAutonomy();
    static void ToggleMatching();

    // --- Goals ---
    static void AddCampStars(int count);
    static void AddCampStars_ForChain(std::string chain, int count);
    static void SkipQuestFromChain(int index);
    static void DisableGoalProgress();
    static void EnableGoalProgress();

    // --- Shop, passes and rewards ---
    static void TestPurchase();
    static void TestPurchase(std::string id);
    static void Shop_ResetOneTimePurchases();
    static void Shop_ResetUnlocks();
    static void Shop_ResetTimedShop();
    static void DailyPass_Clear();
    static void DailyPass_ClearToday();
    static void DailyPass_SetDaysLeft(int days);
    static void DeleteSavedVictoryChests();
    static void ReduceUnlockTimeInUnlockingChest();
    static void SpawnNextDailyChest();
    static void InAppMessage_Send(std::string json);
    static void InAppMessage_ShowPushUI();
    static void InAppMessage_CleanCurrent();
    static void SavingPot_SetValue(float gems);
    static void Freshman_EndWeek();
    // Reads the pushed packs' remote value again, which the game reads once a run.
    static void RemotePushPack_Reload();
    // The timed merge event, which nothing in the game starts: its start-up (the record, then the calendar's
    // configuration), and a run of its level for a chance.
    static void CrazyVoriv_Info();
    static void CrazyVoriv_Play();

    // --- Tutorial, rating, interface and timers ---
    static void ResetTutorial();
    static void ShowTutorial(std::string id);
    static void ShowRatingDialog();
    static void TryShowRatingDialog();
    static void ResetRatingDialog();
    static void ShowPreRateDialog();
    static void SimulateAndroidBackButtonPress();
    static void ToggleChallengesTestMode();
    static void ToggleAlwaysProgressionDupe();
    static void DumpTimerData();
    static void RemoveTimersFromDisk();
    static void DeleteAllSaves();

    // --- Live event ---
    // The event's gacha and timed offer, which nothing else in the game opens.
    static void OpenEventGacha();
    static void OpenEventTimedOffer();
    // The live event's leaderboard, filled with that many made-up players.
    static void OpenEventRank(int players);

    // Definitions that RemoveMatchObjectData took out of the registry, by name.
    static OrderedMap<std::string, Shared<MatchObjectDefinition>>& DataCache();

private:
    static void SpawnAllObjects_Confirmed();
    static void SpawnAllDragons_Confirmed();
    static void SpawnFromList_Ex(const std::vector<std::string>& ids, const std::vector<int>& counts);
    // `chain` -1 takes goals of every chain.
    static void AddCampStarsOfChain(int chain, int count, const char* notice);
};
