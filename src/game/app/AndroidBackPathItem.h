#pragma once

NAMED_ENUM(AndroidBackPathItemTypeID, LoadWorldMap = 0, LoadLevel = 1);

// One place the back key can return to, and the handling of that key.
class AndroidBackPathItem {
public:
    static std::vector<AndroidBackPathItem> BackButtonStack; // the last element is the top

    static void AndroidBackButtonPressed();
    static void ResetAndInitStack();
    static void AddWorldMap();
    static void AddLevel(const std::string& levelID);
    static bool IsLastItemWorldMap();
    static bool IsLastItemLevelId(const std::string& levelID);
    static void LevelJustWonOrLost(const std::string& levelID);
    static void CleanLastItemsIfDupesOfCurrentLocation();
    static std::string GetAsString();
    // Whether the only panels up are follow arrows, which point the way for a lesson or a fog and which the back key
    // passes over.
    static bool OnlyArrowsShow();

    AndroidBackPathItemTypeID Type = AndroidBackPathItemTypeID::LoadWorldMap;
    std::string TargetLevelID;

private:
    static void Push(AndroidBackPathItem item);
    static bool CloseTopmostUI();
    static bool DropSelection();
    static void LeaveCurrentArea();
};
