/*
 * Carries a level's state between play and its save record. On entry the record is loaded into
 * `SaveData_Level::CurrentLoadedData`, may be thrown out as outdated, and is then handed out to
 * goals, camera, timers and enemies by `InitWithSaveFileData`. `GetSaveDataObject` gathers the
 * same state for writing, so a field added to one of the two needs its counterpart in the other.
 * Versus levels load, clear and auto-save through their own store calls.
 */
#include "game/level/Level.h"

#include "game/backend/documents/LevelDocuments.h"
#include "game/core/config/Consts.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlaySession.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/enemies/EnemyDirector.h"
#include "game/goals/level/Goal.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/records/level/SaveData_FogMap.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/objects/DrawnObject.h"

namespace {
// The timed merge event always starts afresh.
constexpr char kTimedMergeLevelID[] = "Level_Event_VorivStone";
} // namespace

Shared<SaveData_Level> Level::LoadSaveFileWithID(const std::string& id) {
    return ZoSaveLoad::LoadLevelData(id);
}

bool Level::LevelSaveFileExists(const std::string& levelID) {
    return ZoSaveLoad::HasGameData(levelID);
}

void Level::DeleteSaveFileAndBackup(const std::string& levelID) {
    ZoSaveLoad::ClearLevelData(levelID);
}

// Gives -1 when there is no version record, which keeps a missing save apart from a save of
// version 0.
int Level::GetSaveFileMapVersion_IfSaveExists(const std::string& levelID) {
    const Shared<SaveData_LevelVersion> record = ZoSaveLoad::LoadLevelVersion(levelID);
    return record ? record->version : -1;
}

int Level::GetMostCurrentMapVersionNumber(const std::string& levelID) {
    const Shared<LevelData> row = LevelDataManager::Find(levelID);
    return row ? row->MapVersion : -1;
}

// Both lookups give -1 when they find nothing, so an ID with neither save nor level row counts as
// current.
bool Level::IsSaveFileMapVersionCurrent(const std::string& levelID) {
    return GetSaveFileMapVersion_IfSaveExists(levelID) == GetMostCurrentMapVersionNumber(levelID);
}

void Level::LoadSaveFileIntoMemoryIfExists() {
    // A reference to the shared record, so that clearing it below clears it for the whole game and
    // the level starts afresh.
    Shared<SaveData_Level>& loaded = SaveData_Level::CurrentLoadedData;
    loaded = LoadSaveFileWithID(ID);

    // A record that outlived the win, defeat or reset of its visit.
    if (loaded && !Data->IsAHomeArea && Data->LevelID == ID && Data->IsDeleteCurrentLevel) {
        PlaySession::Current()->DeleteCurrentLevelOnEnterLevelExist();
        loaded = nullptr;
    }
    // Cleared whatever the outcome, because the mark speaks of the last visit; left set, it would
    // throw away the save of this one at the next entry.
    Data->IsDeleteCurrentLevel = false;

    if (Data->IsAHomeArea && !loaded)
        Level_Home::SaveCheck_PremiumLand5(true);
}

// There is no test for a record left over from a finished visit here; the mark is simply dropped.
void Level::LoadSaveFileIntoMemoryIfExists_ForPKLevel() {
    SaveData_Level::CurrentLoadedData = ZoSaveLoad::LoadLevelData_ForPKLevel(ID);
    Data->IsDeleteCurrentLevel = false;
}

void Level::CheckVerifyMemoryIfExists(const Shared<MapData>& map, bool versusLevel) {
    const Shared<SaveData_Level> loaded = SaveData_Level::CurrentLoadedData;
    if (!Data->IsPassLevel() || !map || !loaded || !loaded->m_boardData || !loaded->m_boardData->m_fogMapData)
        return;
    // A save made on the present map version is kept. Records without a fog map have returned
    // above, since they hold no version to compare.
    if (loaded->m_boardData->m_fogMapData->mapversion == Consts::HomeMapCurrentVersion)
        return;
    try {
        if (versusLevel)
            ZoSaveLoad::ClearLevelData_ForPKLevel(ID);
        else
            ZoSaveLoad::ClearLevelData(ID);
        // The copy in memory goes after the file. If clearing the file throws, the error is logged
        // and the loaded record stays.
        SaveData_Level::DisposeLoadedData();
    } catch (const std::exception& error) {
        LogUtils::LogErrorToSDK(std::string("CheckVerifyMemoryIfExists error!") + error.what());
    }
}

void Level::InitWithSaveFileData() {
    const Shared<SaveData_Level> loaded = SaveData_Level::CurrentLoadedData;
    // Returning here leaves the level in its starting state, as on a first visit.
    if (!loaded || ID == kTimedMergeLevelID)
        return;

    ChallengeLevelController::Instance()->SetSavedData(loaded->m_timeRemaining, loaded->m_numTimePurchases);
    Points = loaded->m_currentPoints;
    OnPointsLoaded.Raise(Points);
    CameraManager::Instance()->InitFromSaveData(loaded->m_cameraData);
    for (const Shared<SaveData_Goal>& goal : loaded->m_goals)
        TryInitLevelGoal(goal);
    // Comes after the loop, so that the active goal set is chosen with the saved progress already
    // in the goals.
    Data->TryUpdateActiveGoalSetIfChainsExist();
    if (loaded->m_playTimeData)
        m_playerTime = Timer(loaded->m_playTimeData);
    // Needs a director now as well as one in the save; if either is missing, the enemies start
    // without saved state.
    if (const auto director = EnemyDirector::Instance(); director && loaded->m_enemyDirector_exists)
        director->InitFromSaveData(loaded->m_enemyDirector);
    RewardsSavedToFile = loaded->m_rewardsSavedToFile;
    LevelComplete = loaded->m_levelComplete;
}

// Goals are matched by local ID, so a saved goal that the level no longer has is passed over.
void Level::TryInitLevelGoal(const Shared<SaveData_Goal>& goalData) {
    if (const Shared<Goal> goal = Data->AllGoalsIDMap.Get(goalData->m_localID))
        goal->InitFromSaveData(goalData);
}

Shared<SaveData_Level> Level::GetSaveDataObject() {
    // Reports the misuse but still builds the record; the caller is not stopped.
    if (!Data->Saves)
        GuiManager::ErrorMessage("Requesting Save Data Object for level that does not save: " + ID);

    const auto record = MakeShared<SaveData_Level>();
    record->m_mapVersion = Data->MapVersion;
    record->m_currentPoints = Points;
    record->m_boardData = Board::Instance()->GetSaveDataObject();
    record->m_drawnObjectsData = DrawnObject::GetSaveDataForAllDrawnObjects();
    record->m_cameraData = CameraManager::Instance()->GetSaveDataObject();
    for (const Shared<Goal>& goal : Data->AllStarGoals())
        record->m_goals.push_back(goal->GetSaveDataObject());
    record->m_playTimeData = m_playerTime.GetSaveDataObject();

    const auto director = EnemyDirector::Instance();
    // This flag tells the loader whether the director's record below was filled in.
    record->m_enemyDirector_exists = Data->EnemyScenario && director;
    if (record->m_enemyDirector_exists)
        record->m_enemyDirector = director->GetSaveDataObject();

    record->m_rewardsSavedToFile = RewardsSavedToFile;
    record->m_levelComplete = LevelComplete;
    record->m_timeRemaining = ChallengeLevelController::Instance()->TimeLeftInSeconds();
    record->m_numTimePurchases = ChallengeLevelController::Instance()->NumPurchasesMade();
    record->m_isSnapshot = true;
    return record;
}

Shared<SaveData_LevelStats> Level::GetStatsSaveDataObject() const {
    return Data->GetSaveDataObject();
}

bool Level::IsSavedEventLevel() const {
    return Data->IsEventLevel();
}

Shared<SaveData_HomeStats> Level::GetHomeStatsSaveDataObject() {
    if (!Data->IsAHomeArea) {
        GuiManager::ErrorMessage("Trying to save Home Stats, but this isn't a home level." + ID);
        return {};
    }
    // The record is made once and refilled in place on later calls, so a caller that keeps the
    // pointer sees its numbers change.
    if (!Data->HomeStats)
        Data->HomeStats = MakeShared<SaveData_HomeStats>();

    SaveData_HomeStats& stats = *Data->HomeStats;
    stats.m_dragonPower = DrawnObject::TotalDragonPower;
    // The board writes its counts straight into the record's fields.
    Board::Instance()->SetLandHealthStats(stats.m_unhealedLand, stats.m_healedLand, stats.m_fogTilesLeft);
    stats.m_runningScore = Points;
    Monster::SetBestDragons(stats.m_bestDragon1, stats.m_bestDragon2, stats.m_bestDragon3);
    stats.m_starsEarned = Data->GoalsCompleteInAllChains();
    return Data->HomeStats;
}

void Level::AutoSave() {
    // Levels that do not save are passed over here, which also keeps them from the error in
    // `GetSaveDataObject`.
    if (Data->Saves)
        ZoSaveLoad::AutoSaveLevel();
}

void Level::AutoSave_PKLevel() {
    ZoSaveLoad::AutoSaveLevel_PKLevel();
}
