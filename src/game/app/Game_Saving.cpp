/*
 * Decides what is written when the player leaves an area. PreSceneChange marks the change and
 * passes to SaveCurrentSceneAndPlayerData, which saves the level on screen or, elsewhere, just the
 * essentials. A level marked for deletion has its save cleared instead, and DeleteLevelSave
 * refuses this for camps. Versus levels have their own path, SaveOrResetLevelData_PkLevel, with
 * its own deletion flag and save calls.
 */
#include "game/app/Game.h"

#include "game/creatures/homes/OwnedMonsterManager.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/trade/Cargo.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/ui/text/GuiManager.h"

// Give this a std::string. A bare string literal would convert to bool and pick the other
// overload.
void Game::PreSceneChange(const std::string& nextLevelID) {
    const bool reloadsSameLevel =
        m_currentScene == SceneID::Scene_Level && CurrentLevel && CurrentLevel->ID == nextLevelID;
    PreSceneChange(!reloadsSameLevel);
}

void Game::PreSceneChange(bool saveState) {
    IsChangingScenes = true;
    if (saveState)
        SaveCurrentSceneAndPlayerData(true);
}

// The loader scenes count as starting up, when the player's data may not be loaded yet, and
// m_readingSaves covers a reload.
bool Game::CanSave() const {
    const bool startingUp = m_currentScene == SceneID::APP_LOADER || m_currentScene == SceneID::GAME_LOADER;
    return !SaveLoad::SAVE_DISABLED() && !startingUp && !m_readingSaves && !HasFailed();
}

void Game::SaveCurrentSceneAndPlayerData(bool syncRemote) {
    if (!CanSave())
        return;
    Log::Guard("deliveries before saving", Cargo::LandAll);
    // From the request for another area until that is built, the level has been saved and its board may be gone.
    if (m_currentScene == SceneID::Scene_Level && GameState != GameStateID::LoadingLevel)
        TrySaveLevel_OrResetCompletedLevel(syncRemote);
    else
        ZoSaveLoad::SaveEssentials();
}

void Game::TrySaveLevel_OrResetCompletedLevel(bool syncRemote) {
    if (!CurrentLevel || !CurrentLevel->LoadComplete)
        return;
    const Shared<LevelData> level = CurrentLevel->Data;
    if (!level->Saves) {
        if (DeleteCurrentLevel)
            DeleteCurrentLevelNow();
        return;
    }

    // Taken from the level before either branch, so that the monsters' data is up to date for the
    // save even when the level's own is cleared.
    OwnedMonsterManager::UpdateAllOwnedMonsterDataFromCurrentLevel();
    if (DeleteCurrentLevel) {
        DeleteCurrentLevelNow();
        ZoSaveLoad::SaveEssentials();
    } else {
        // Grows with each save made through this branch: two saves give 2, and DeleteLevelSave
        // sets it back to 0.
        ++level->TimesExitedWithoutEnd;
        if (level->IsAHomeArea)
            ZoSaveLoad::SaveCamp(CurrentLevel, syncRemote);
        else
            ZoSaveLoad::SaveLevel(CurrentLevel);
    }
    if (ZoSyncManager::Instance() && ZoSyncManager::Instance()->IsConnected())
        LevelDataManager::ReTallyNumStarsEarned();
}

void Game::DeleteCurrentLevelNow() {
    if (DeleteCurrentLevel) {
        DeleteLevelSave("DeleteCurrentLevelNow()");
        return;
    }
    GuiManager::ErrorMessage("Trying to delete the current level's save data (" + CurrentLevel->ID +
                             ") but the variable DeleteCurrentLevel is false");
}

void Game::DeleteCurrentLevelOnEnterLevelExist() {
    const Shared<LevelData> level = CurrentLevel->Data;
    if (!level->IsDeleteCurrentLevel) {
        GuiManager::ErrorMessage("Trying to delete the current level's data IsDeleteCurrentLevel(" + CurrentLevel->ID +
                                 ") but the variable IsDeleteCurrentLevel is false");
        return;
    }
    DeleteLevelSave("DeleteCurrentLevelOnEnterLevelExist()");
    // A camp keeps its mark, since DeleteLevelSave has refused to delete it.
    if (!level->IsAHomeArea)
        level->IsDeleteCurrentLevel = false;
}

void Game::DeleteLevelSave(const std::string& operation) {
    // Lowered before the camp check, so a refused request does not come up again at the next save.
    DeleteCurrentLevel = false;
    if (CurrentLevel->Data->IsAHomeArea) {
        GuiManager::ErrorMessage("Trying to call " + operation +
                                 " on a Camp area. This is currently prevented right here so we don't ever delete a "
                                 "camp. If this is what you really intend, please update this code.");
        return;
    }
    CurrentLevel->Data->TimesExitedWithoutEnd = 0;
    ZoSaveLoad::ClearLevelData(CurrentLevel->ID);
    GoalManager::ResetCurrentGoals();
}

void Game::SaveOrResetLevelData_PkLevel() {
    IsChangingScenes = true;
    // A reference to the static itself, so the caller may clear that only after this returns, as
    // LoadLevel does.
    const std::string& levelID = ActivitySystem_PKLevel::CurrentEnterPKLevelID;
    if (levelID.empty())
        return;
    OwnedMonsterManager::UpdateAllOwnedMonsterDataFromCurrentLevel();
    // Reading the flag also lowers it, so one request deletes one level.
    if (std::exchange(ActivitySystem_PKLevel::NeedDeletePKLevelData, false))
        DeleteLevelData_PKLevel(levelID);
    else
        ZoSaveLoad::AutoSaveLevel_PKLevel();
}

void Game::DeleteLevelData_PKLevel(const std::string& levelID) {
    if (!levelID.empty())
        ZoSaveLoad::ClearLevelData_ForPKLevel(levelID);
}
