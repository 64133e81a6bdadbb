#pragma once

#include <string>

// Switches that a developer may set to trace or bend the game, and a log that is compiled to nothing.
class DebugSystem {
public:
    static inline bool SkipApplicationPauseEventInEditor = true;
    static inline bool PrintDebugLogMessages = false;
    static inline bool PrintInput = false;
    static inline bool PrintMouseCoords = false;
    static inline bool CheckErrors_ThisIsASlowOperation = false;
    static inline bool LogRecipes = false;
    static inline bool PrintClickedObjects = false;
    static inline bool PrintObjectCreation = false;
    static inline bool PrintLootTables = false;
    static inline bool PrintNoMatchRecipeWarning = false;
    static inline bool PrintHarvestableCount = false;
    static inline bool CheckForMissingOrDupedKeys = false;
    static inline bool PrintObjectDestruction = false;
    static inline bool PrintMatchChains = false;
    static inline bool PrintObjectCreationTimes = false;
    static inline bool PrintCurrencyCapUpdates = false;
    static inline bool PrintSaveLoadMessages = false;
    static inline bool PrintSharedDeadMaterialCounts = false;
    static inline bool ForceAllMonstersToRelax = false;
    static inline bool ForceAllMonstersToSleep = false;
    static inline bool EnemiesOff = false;
    static inline bool Tips_AllowRepeats = false;
    static inline bool AllowCrashIntoDataLoading = false;
    static inline bool CameraBoundsUnlocked = false;
    static inline bool CameraDebugCoordsEnabled = false;
    static inline bool CameraDebugStateEnabled = false;
    static inline bool DisableMatching = false;
    static inline bool BypassAdTimeouts = false;
    static inline bool PrintBackButtonStack = false;
    static inline bool PrintGoalsOnLoad = false;
    static inline bool PrintSaveJsonTxt = false;
    static inline bool PrintLoadingCount = false;

    static void Log(const std::string&) {}
    static void LogWarning(const std::string&) {}
    static void LogError(const std::string&) {}
    static void LogFormat(const std::string&, const auto&...) {}
    static void LogWarningFormat(const std::string&, const auto&...) {}
    static void LogErrorFormat(const std::string&, const auto&...) {}
};
