/*
 * Counts the objects a player makes at home toward the tasks of the running match. A creation is
 * matched to a task by its template, dropped if it was announced as a leftover, and otherwise
 * added to the higher of the saved and the server count, saved and passed on. Leftovers have to be
 * announced before they are created, since the passes are used up as creations arrive. The family
 * record supplies the base system with this event's names and requests.
 */
#include "game/events/versus/ActivitySystem_Competition.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/play/PlayState.h"
#include "game/events/versus/VersusRequests.h"
#include "game/world/definitions/MatchObjectDefinition.h"

namespace {

// Saved progress has room for three counts, so a task at a later index is found but gains nothing.
constexpr int kCountedTasks = 3;

} // namespace

const VersusFamily& ActivitySystem_Competition::Family() const {
    // Built once and returned by reference. The values are positional, so their order has to
    // follow the fields of VersusFamily.
    static const VersusFamily family{
        "pk_",
        "MM_",
        "",
        "MM_MatchTaskProgressID",
        "MM_MatchTaskMyProgress",
        "Competition_TabTips",
        "Script/Event_Scavenge_Name",
        true,
        true,
        &VersusRequests::ActivityCompetition_Init,
        &VersusRequests::ActivityCompetition_ActiveMatch,
        &VersusRequests::ActivityCompetition_StartMatch,
        &VersusRequests::ActivityCompetition_MatchInfo,
        &VersusRequests::ActivityCompetition_Update,
        &VersusRequests::ActivityCompetition_SkipMatch,
        &VersusRequests::ActivityCompetition_ClaimMatchRankReward,
        &VersusRequests::ActivityCompetition_GetRankingList,
        &VersusRequests::ActivityCompetition_ClaimedLeaderBoard,
        &VersusRequests::ActivityCompetition_update_profile,
    };
    return family;
}

void ActivitySystem_Competition::FetchOpenDate() {
    RemoteConfig::TryGet_PK_OpenDate(Bind(this, [this](const std::string& text) { ParseRemoteConfig_OpenDate(text); }));
}

// Both callers check that the task list exists before they call. If two tasks want the same
// template, the first one gets it.
int ActivitySystem_Competition::TaskOf(const std::string& prefabName) const {
    const auto& tasks = *currentMatchTask.taskList;
    for (int index = 0; index < Lists::Count(tasks); ++index) {
        Shared<MatchObjectDefinition> definition;
        if (!MatchObjectDefinition::TryGetValue(tasks[index].first, definition)) {
            Log::Warning("cannot find MatchObjectDefinition");
            // A task whose definition is missing can't be matched, but the tasks after it still
            // can.
            continue;
        }
        if (definition->PrefabName == prefabName)
            return index;
    }
    return -1;
}

void ActivitySystem_Competition::ActivityCompetition_GameAction(const std::string& prefabName) {
    if (!PlayState::InAHomeArea() || prefabName.empty() || activityState != ActivityState::InProgress ||
        matchState != ActivityMatchState::InProgress) {
        // Passes left over from here would swallow real creations in a later match.
        remainDict.clear();
        return;
    }
    const Competition_MatchTask& match = currentMatchTask;
    // One index serves both the task list and the player's progress, so the two have to be equally
    // long.
    if (currentMatchID.empty() || !match.taskList || !match.myselfProgress || !match.opponentProgress ||
        match.taskList->size() != match.myselfProgress->size()) {
        Log::Warning("currentMatchTask data is error");
        remainDict.clear();
        return;
    }
    if (match.taskList->empty())
        return;
    const int task = TaskOf(prefabName);
    if (task < 0)
        return;
    // A remainder of 2 passes over two creations, going to 1 and then 0; the third finds 0,
    // removes the entry and counts.
    if (const auto remain = remainDict.find(prefabName); remain != remainDict.end()) {
        if (remain->second > 0) {
            --remain->second;
            return;
        }
        remainDict.erase(remain);
    }

    const std::vector<int>& server = *match.myselfProgress;
    std::array<int, kCountedTasks> counts{};
    const bool local = IsHasCurrentTaskMyProgress(currentMatchID, counts[0], counts[1], counts[2]);
    // The higher count wins, so a server value that lags doesn't undo saved progress: saved 4 and
    // server 3 go on from 4.
    for (int index = 0; index < kCountedTasks; ++index)
        if (index < Lists::Count(server))
            counts[index] = local ? std::max(counts[index], server[index]) : server[index];
    int advanced = 0;
    if (task < kCountedTasks) {
        // Holds the new total, not the step. It is capped at the task's target: with a target of
        // 5, a count of 4 becomes 5 and then stays there.
        advanced = counts[task] = std::min(counts[task] + 1, (*match.taskList)[task].second);
    }
    SetCurrentTaskMyProgress(currentMatchID, counts[0], counts[1], counts[2]);
    if (task < kCountedTasks && advanced != 0) {
        lastFinishPrefabDate = WallClock::UtcNow();
        UpdateTaskAfterSave(task, advanced);
    }
}

void ActivitySystem_Competition::ActivityCompetition_GameActionRemain(const std::string& remainPrefab,
                                                                      int remainCount) {
    // Cleared before the checks, so each call replaces the earlier passes, and a call with a count
    // of 0 just cancels them.
    remainDict.clear();
    if (remainCount < 1 || remainPrefab.empty() || !PlayState::InAHomeArea() ||
        activityState != ActivityState::InProgress || matchState != ActivityMatchState::InProgress ||
        !currentMatchTask.taskList)
        return;
    // Passes for other objects would never be used up, because the counting returns before it
    // looks at them.
    if (TaskOf(remainPrefab) >= 0)
        remainDict[remainPrefab] = remainCount;
}
