/*
 * Names the start-up steps and holds the table that weighs them against each other. Loading code
 * reports a step through IncLoadProgress, which also moves the bar, and CleanUpAfterLoad ends the
 * count. The table is class-level, so all callers add to the same total.
 */
#pragma once

NAMED_ENUM(LoadScriptID, NONE = 0, ABTest = 1, Events = 2, Billing = 3, Globals = 4, LocText = 5, TomeTips = 6,
           PrimeTilesets = 7, Currencies = 8, LootTables = 9, MatchRecipes = 10, MatchObjectDefinitions = 11,
           ProjectileDefinitions = 12, MonsterDefinitions = 13, EnemyDefinitions = 14, BuildMenu_ItemDefinitions = 15,
           ShopMenu_ItemDefinitions = 16, EnemyScenarioDefinitions = 17, LevelData = 18, Goals = 19, Shouts = 20,
           EggNestChestMap = 21, RetentionChests = 22, MatchRecipeCleanup = 23, LoadPlayerData = 24, LoadSettings = 25,
           LoadAllOwnedMonsters = 26, LoadTutorial = 27, LoadObjectDefState = 28, LoadInnerMetrics = 29,
           TimedShopMenu_ItemDefinitions = 30, SleepingTimeData = 31, CinematicsData = 32, EggBankItemDropData = 33,
           LoadAudioManager = 34, LoadEggBank = 35, LoadPurchaseHistory = 36, LoadWorldMap = 37, LoadBreeds = 38,
           AssetMap = 39, AssetBundles = 40, SDK = 41, Services = 42);

// One weighted step of start-up. The class-level operations add the steps up to the loader's progress bar.
class LoadScript {
public:
    static void IncLoadProgress(LoadScriptID scriptID, float percentOfScriptLoaded);
    // Stores the value without moving the bar.
    static void UpdateLoadProgressOfScript(LoadScriptID id, float percentComplete);
    static float GetTotalLoadProgress();
    static void FinishLoadProgress();
    static void CleanUpAfterLoad();

    // The table's rows are brace-initialised in this field order: id, weight, then a fraction left
    // at 0.
    LoadScriptID m_scriptID = LoadScriptID::NONE;
    float m_loadWeight = 1;
    // A fraction, despite the name: 1 is complete.
    float m_percentComplete = 0;

private:
    static void InitLoadScriptObjects();

    static std::vector<LoadScript> Scripts;
};
