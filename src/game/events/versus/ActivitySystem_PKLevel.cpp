/*
 * Runs a versus match whose tasks are normal levels to be won several times, on top of the
 * start-up and match state of MatchedEventSystem. A running match's task names fill a static list
 * of level indexes, and entering a versus level ends the current level and loads the versus one. A
 * win waits in LastFinishPKLevelIndex until it is counted against the match, stored locally and
 * then passed on for the server. When the match is over, the saves of the listed levels are
 * deleted and the list is emptied.
 */
#include "game/events/versus/ActivitySystem_PKLevel.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/play/PlaySession.h"
#include "game/events/versus/VersusRequests.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/service/ZoSaveLoad.h"

namespace {

// The local progress store holds three counts, so a fourth or later task is not counted here.
constexpr int kCountedLevelTasks = 3;

} // namespace

// The entries are matched to VersusFamily by position, and neighbours of the same type would swap
// without a compile error. With the two false values no shop table is loaded and the panels'
// merge-task flag is off.
const VersusFamily& ActivitySystem_PKLevel::Family() const {
    static const VersusFamily family{
        "level_",
        "MM_PKLevel_",
        "[PKLevel]",
        "MM_PKLevel_ProgressID",
        "MM_PKLevel_MyProgress",
        "PKLevel_TabTips",
        "Script/Event_LevelPK_Name",
        false,
        false,
        &VersusRequests::ActivityPKLevel_Init,
        &VersusRequests::ActivityPKLevel_ActiveMatch,
        &VersusRequests::ActivityPKLevel_StartMatch,
        &VersusRequests::ActivityPKLevel_MatchInfo,
        &VersusRequests::ActivityPKLevel_Update,
        &VersusRequests::ActivityPKLevel_SkipMatch,
        &VersusRequests::ActivityPKLevel_ClaimMatchRankReward,
        &VersusRequests::ActivityPKLevel_GetRankingList,
        &VersusRequests::ActivityPKLevel_ClaimedLeaderBoard,
        &VersusRequests::ActivityPKLevel_update_profile,
    };
    return family;
}

void ActivitySystem_PKLevel::ResetSystem() {
    MatchedEventSystem::ResetSystem();
    CurrentEnterPKLevelID.clear();
}

void ActivitySystem_PKLevel::FetchOpenDate() {
    RemoteConfig::TryGet_PK_Level_OpenDate(
        Bind(this, [this](const std::string& text) { ParseRemoteConfig_OpenDate(text); }));
}

int ActivitySystem_PKLevel::CurrentUnlockMaxLevelIndex() const {
    const Ref<LevelManager> levels = LevelManager::Instance();
    return levels ? levels->TryGetUnLockMaxLevel() - 1 : -1;
}

bool ActivitySystem_PKLevel::IsReady() const {
    return isInitSystem && InitOpenDateSuccess && InOpenDate && InitRemoteConfigSuccess && InitFirstoreSuccess;
}

// Accepts every state but NoOpen, so a versus level still being played when the event moves on to
// its results keeps its status.
bool ActivitySystem_PKLevel::InPKLevel() {
    const auto event = Instance();
    if (!event->IsReady() || event->activityState == ActivityState::NoOpen || CurrentEnterPKLevelID.empty())
        return false;
    const Shared<Level> level = PlaySession::Current() ? PlayLevel::ActiveLevel() : nullptr;
    return level && level->ID == CurrentEnterPKLevelID;
}

bool ActivitySystem_PKLevel::IsCurrentPKLevel(int levelIndex) const {
    return IsReady() && activityState == ActivityState::InProgress && matchState == ActivityMatchState::InProgress &&
           currentPKLevelIndexList && Lists::Contains(*currentPKLevelIndexList, levelIndex);
}

void ActivitySystem_PKLevel::EnterPKLevel(int levelIndex) {
    Shared<LevelData> level;
    if (!LevelManager::TryGetNormalLevelLevelData(levelIndex, level) || !PlaySession::Current())
        return;
    // The old level ends while the previous id still stands. The new id is set before the load, so
    // code that reads it during the load finds the versus level.
    PlaySession::Current()->EndLevel();
    CurrentEnterPKLevelID = level->LevelID;
    PlaySession::Current()->LoadLevel_ForPKLevel(level->LevelID);
}

void ActivitySystem_PKLevel::AddCurrentPKLevel(int levelIndex) {
    if (!currentPKLevelIndexList)
        currentPKLevelIndexList.emplace();
    if (!Lists::Contains(*currentPKLevelIndexList, levelIndex))
        currentPKLevelIndexList->push_back(levelIndex);
}

void ActivitySystem_PKLevel::ClearCurrentPKLevel() {
    if (!currentPKLevelIndexList)
        return;
    // The saves go first because the list is what names them.
    for (const int levelIndex : *currentPKLevelIndexList)
        ClearCurrentPKLevelData(levelIndex);
    currentPKLevelIndexList->clear();
}

void ActivitySystem_PKLevel::ClearCurrentPKLevelData(int levelIndex) {
    Shared<LevelData> level;
    if (!LevelManager::TryGetNormalLevelLevelData(levelIndex, level))
        return;
    ZoSaveLoad::ClearLevelData_ForPKLevel(level->LevelID);
    // The statistics go with the record: their count of exits would otherwise raise the next versus level's price.
    ZoSaveLoad::ClearLevelData_ForPKLevel(ZoSaveLoad::GetLevelStatsFileName(level->LevelID));
}

void ActivitySystem_PKLevel::OnMatchRunning() {
    for (const auto& [level, wins] : cloudMatchTask.taskList.value_or(std::vector<std::pair<std::string, int>>{}))
        if (const std::optional<int> index = Parse::Int(level))
            AddCurrentPKLevel(*index);
}

void ActivitySystem_PKLevel::ShowTaskProgress(const std::string& task, int count, int required) const {
    OnLevelTaskProgress.Raise(task, count, required);
}

void ActivitySystem_PKLevel::TryFinishJustWonPKLevel() {
    // While the event is not open the index is kept, so a later call can still count the win. Once
    // handed on, it is reset to -1 and the same win is not counted twice.
    if (!OpenActivityNow() || LastFinishPKLevelIndex < 0)
        return;
    ActivityPKLevel_FinishLevel(LastFinishPKLevelIndex);
    LastFinishPKLevelIndex = -1;
}

void ActivitySystem_PKLevel::ActivityPKLevel_FinishLevel(int levelIndex) {
    if (activityState != ActivityState::InProgress || matchState != ActivityMatchState::InProgress)
        return;
    const Competition_MatchTask& match = currentMatchTask;
    // Tasks and own progress are read by the same index and must be equally long; the opponent's
    // list needs only to be present.
    if (currentMatchID.empty() || !match.taskList || !match.myselfProgress || !match.opponentProgress ||
        match.taskList->size() != match.myselfProgress->size())
        return Log::Warning("currentMatchTask data is error");
    const auto& tasks = *match.taskList;
    if (tasks.empty())
        return;
    int task = -1;
    for (int index = 0; index < Lists::Count(tasks) && task < 0; ++index) {
        if (tasks[index].first == std::to_string(levelIndex))
            task = index;
        else
            Log::Warning("cannot find MatchObjectDefinition");
    }
    if (task < 0)
        return;
    const std::vector<int>& server = *match.myselfProgress;
    std::array<int, kCountedLevelTasks> counts{};
    for (int index = 0; index < kCountedLevelTasks; ++index)
        counts[index] = index < Lists::Count(server) ? server[index] : 0;
    std::array<int, kCountedLevelTasks> stored{};
    // The local count can be ahead of the server's, which is told after a save, so the larger one
    // is taken. Server 1 and stored 2 give 2, and with 3 required this win makes 3.
    if (IsHasCurrentTaskMyProgress(currentMatchID, stored[0], stored[1], stored[2]))
        for (int index = 0; index < kCountedLevelTasks && index < Lists::Count(server); ++index)
            counts[index] = std::max(counts[index], stored[index]);
    int wins = 0;
    if (task < kCountedLevelTasks)
        wins = counts[task] = std::min(counts[task] + 1, tasks[task].second);
    SetCurrentTaskMyProgress(currentMatchID, counts[0], counts[1], counts[2]);
    // The count stays 0 for a task past the third or one that requires 0, and then nothing is
    // sent.
    if (task < kCountedLevelTasks && wins != 0) {
        lastFinishPrefabDate = WallClock::UtcNow();
        UpdateTaskAfterSave(task, wins);
    }
}
