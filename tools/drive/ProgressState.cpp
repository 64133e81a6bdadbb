/*
 * Turns the state of the battle pass, the daily chest, the two versus events and the victory
 * chests into Json objects. Each Describe function reads the game's live singletons or statics at
 * the moment of the call and keeps nothing between calls, so a result is a snapshot that has to be
 * asked for again after the game moves on. The helpers above them shape what several fields share:
 * claimed rows, optional counts and one versus match.
 */
#include "GameState.h"

#include "game/economy/gifts/VictoryChestManager.h"
#include "game/economy/gifts/ZoDailyChestsManager.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"

namespace {

// The rows of a track that are taken, by their indexes from 0.
Json Taken(const std::vector<bool>& rows) {
    // Flags of true, false, true give [0, 2]; with no row taken the result is an empty array.
    Json taken = Json::Array();
    for (size_t row = 0; row < rows.size(); ++row)
        if (rows[row])
            taken.Push(static_cast<int>(row));
    return taken;
}

// An absent list gives a default Json, which keeps it apart from a list that is there but has no
// entries.
Json Counts(const std::optional<std::vector<int>>& counts) {
    return counts ? Json(*counts) : Json();
}

// Takes the base type, so one description serves both versus events.
Json DescribeMatch(const MatchedEventSystem& event) {
    const Competition_MatchTask& match = event.currentMatchTask;
    Json tasks = Json::Array();
    // Without a task list, "tasks" stays an empty array.
    if (match.taskList)
        for (const auto& [name, count] : *match.taskList)
            tasks.Push(Json::Object({{"name", name}, {"count", count}}));
    return Json::Object({{"state", EnumName(event.activityState)},
                         {"match", EnumName(event.matchState)},
                         {"id", event.currentMatchID},
                         {"tier", EnumName(event.CurrentMatchRankType)},
                         {"wins", event.CurrentWinTimes},
                         {"match_wins", event.CurrentMatchWinTimes},
                         {"score", event.CurrentScore},
                         {"skips", event.skipTimesInCurrentRankType},
                         {"tasks", tasks},
                         {"mine", Counts(match.myselfProgress)},
                         {"theirs", Counts(match.opponentProgress)},
                         {"skipped", match.isSkip},
                         {"opponent", match.matchPlayer_opponent.name}});
}

} // namespace

// Reads through the pass's instance with no check of its own, so that instance has to exist by the
// time of the call.
Json DescribeBattlePass() {
    const Ref<BattlePassActivity> pass = BattlePassActivity::Instance();
    return Json::Object({{"open", pass->IsOpen()},
                         {"level", pass->m_curentLevel},
                         {"score", pass->m_curentScore},
                         {"progress", pass->nextLevelTimesDoneSoFar},
                         {"free_claimed", Taken(pass->m_receiveNormal)},
                         {"gold_claimed", Taken(pass->m_receivePay)},
                         {"gold_pass", pass->m_isPayGoldPass},
                         {"premium_gold_pass", pass->IsPayPremiumGoldPass},
                         {"box_points", pass->NowBoxPoint}});
}

// The time left is held at 0 from below: 90 seconds to go gives 90, while 5 seconds past the
// moment gives 0 and not -5.
Json DescribeDailyChest() {
    return Json::Object(
        {{"unlocked", ZoDailyChestsManager::IsDailyChestUnlocked()},
         {"seconds_left", std::max(0.0, ZoDailyChestsManager::GetTimeUntilDailyChestUnlocked().TotalSeconds())},
         {"next", ZoDailyChestsManager::GetIdOfNextDailyChest()},
         {"collected", ZoDailyChestsManager::GetTotalChestsCollected()}});
}

// Both entries carry the same keys, so a change to DescribeMatch shows in each.
Json DescribeVersusEvents() {
    return Json::Object({{"race", DescribeMatch(*ActivitySystem_Competition::Instance())},
                         {"level_race", DescribeMatch(*ActivitySystem_PKLevel::Instance())}});
}

// Empty slots get an entry too, so an entry's index is the slot's index in the inventory.
Json DescribeVictoryChests() {
    Json slots = Json::Array();
    // The time is asked for only while a slot is unlocking and is 0 otherwise, so a 0 has to be
    // read together with "state".
    for (const VictoryChestVO& slot : VictoryChestManager::chestsInventory)
        slots.Push(Json::Object({{"chest", slot.IsNotEmpty() ? Json(slot.m_chestPrefabName) : Json()},
                                 {"state", EnumName(slot.GetState())},
                                 {"seconds_left", slot.IsUnlocking() ? slot.TimeToUnlockInSeconds() : 0}}));
    return slots;
}
