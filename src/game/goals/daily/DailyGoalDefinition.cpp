/*
 * Builds the kinds of daily goal from the built-in table and from remote values, and draws a day's
 * goals from them. SelectTodayGoals runs the remote path in a fixed order: the first parser fills
 * remoteConfigDailyGoals, the override changes those same objects and sets DifficultCount, and
 * SelectRemoteConfigList draws from both. If a step fails or yields too few goals, the draw falls
 * back to the table, which LoadDailyGoalsConfig must have read before.
 */
#include "game/goals/daily/DailyGoalDefinition.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/logging/LogUtils.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/events/passes/DivoShipBattlePassManager.h"
#include "game/goals/trade/FarmPanelManager.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/world/globals/Globals.h"

namespace {

constexpr const char* kFollowDoneKey = "DG_FinishFollowFB";
constexpr const char* kFollowOfferedKey = "DG_FirstFollowFB";
constexpr int kDaysAsNewPlayer = 6;
constexpr int kPowerForTradeGoals = 60;

using Definitions = std::vector<Shared<DailyGoalDefinition>>;

// Expects a name and a number, such as "name,5". Any other number of parts gives null, which means
// no reward, while an unreadable number gives a reward with a count of 0.
Shared<RewardItem> ParseDailyReward(const std::string& text) {
    const auto parts = Text::Split(text, ',');
    return parts.size() == 2 ? MakeShared<RewardItem>(parts[0], Parse::Int(parts[1]).value_or(0), "dailygoals")
                             : nullptr;
}

// Goes through text so that a number and a number in quotes read alike; whatever does not parse
// becomes 0.
int IntOf(const Json& value) {
    return Parse::Int(value.ToString()).value_or(0);
}

bool AreAdsBarred() {
    return LanguageManager::CurrentLangaugeCode() == "ru";
}

// Whether the feature that the goal sends the player to is there for them.
bool IsReachable(const Shared<DailyGoalDefinition>& goal) {
    if (goal->ObjectiveType == GameActionTypeID::CompleteFarmPanel)
        return FarmPanelManager::Instance()->farmPanelData && UIGlobal::GetHomeTumlinsPower() >= kPowerForTradeGoals;
    if (goal->ObjectiveType == GameActionTypeID::CompleteDivoShip) {
        // The pass is read from its saved text. If that is missing or unreadable, the empty Json
        // makes unLockCount read as 0, so the player counts as having made no exchanges yet.
        const Json pass =
            Json::TryParse(CampKeys::GetString(DivoShipBattlePassManager::SaveID, "", CampKeys::From::KeyValueStore))
                .value_or(Json());
        return !UI_TutorManager::GetTutorState(TutorStep::Tip_QuestGiver) &&
               IntOf(pass["unLockCount"]) < DivoShipBattlePassManager::k_exchangesPerSeason;
    }
    return true;
}

bool SuitsPlayer(const DailyGoalDefinition& goal) {
    switch (goal.ObjectiveType) {
    case GameActionTypeID::OreSpend:
        // IsDataExist is asked first, so the first session's date is used only when there is data
        // for it.
        return InnerMetrics::IsDataExist() && InnerMetrics::FirstSession().DaysToNow() >= kDaysAsNewPlayer;
    case GameActionTypeID::FollowFB: return !SaveUtils::GetBool(kFollowDoneKey);
    case GameActionTypeID::WatchAD: return !AreAdsBarred();
    default: return true;
    }
}

// A random one, except that the follow goal is offered once for certain.
Shared<DailyGoalDefinition> TakeCandidate(Definitions& candidates) {
    // The candidates must not be empty, since one is taken in any case; the loop in
    // SelectRemoteConfigList checks this before each call.
    int index = Random::Range(0, Lists::Count(candidates));
    if (!SaveUtils::GetBool(kFollowDoneKey) && !SaveUtils::GetBool(kFollowOfferedKey)) {
        for (int i = 0; i < Lists::Count(candidates); ++i) {
            if (candidates[i]->ObjectiveType == GameActionTypeID::FollowFB) {
                index = i;
                // The flag is set when the goal is drawn, before the caller tests its Count. From
                // then on the follow goal has the same chance as the others.
                SaveUtils::SetBool(kFollowOfferedKey, true);
            }
        }
    }
    // The pointer is copied before the entry is removed. Removal keeps a goal from being drawn
    // twice and lets the caller's loop come to an end.
    const auto taken = candidates[index];
    Lists::RemoveAt(candidates, index);
    return taken;
}

} // namespace

void DailyGoalDefinition::LoadDailyGoalsConfig() {
    DailyGoals.clear();
    DailyGroups.clear();
    for (const ConfigRow& row : ConfigService::GetTable("Goals_Daily")) {
        const auto goal = MakeShared<DailyGoalDefinition>();
        goal->GoalID = row.GetString("Goal ID");
        goal->ObjectiveType = Globals::GetEnumValue<GameActionTypeID>(row.GetString("Objective Type"));
        goal->ObjectTargetPrefabName = row.GetString("Object Target Prefab Name");
        goal->ObjectTargetCategory = Globals::GetEnumValue<CategoryID>(row.GetString("Object Target Category", "NONE"));
        goal->Count = row.GetInt("Count");
        goal->Reward1 = ParseDailyReward(row.GetString("Reward1"));
        goal->KeyDec = row.GetString("Key - Dec");
        goal->IconPrefab = row.GetString("Icon Prefab");
        goal->Group = Globals::GetEnumValue<DailyGoalGroupID>(row.GetString("Group", "None"));
        // On a duplicate id, emplace keeps the definition that came first.
        if (!DailyGoals.emplace(goal->GoalID, goal).second)
            GuiManager::ErrorMessage(
                "ERROR:DailyGoalDefinition Found two Match Object Definitions with the same GoalID! --> [" +
                goal->GoalID + "]");
        DailyGroups[goal->Group].push_back(goal->GoalID);
    }
}

bool DailyGoalDefinition::TryGetDefinition(const std::string& id, Shared<DailyGoalDefinition>& definition) {
    const auto found = DailyGoals.find(id);
    // The result is null for an empty or unknown id, so the caller's old pointer does not survive
    // a failed search. Remote goals are not in this map.
    definition = id.empty() || found == DailyGoals.end() ? nullptr : found->second;
    return static_cast<bool>(definition);
}

std::vector<Shared<::DailyGoals>> DailyGoalDefinition::SelectTodayGoals() {
    const std::string list = RemoteConfigSystem::GetRemoteConfig("daily_goals_v2");
    const std::string overrides = RemoteConfigSystem::GetRemoteConfig("daily_goals_override_v2");
    std::vector<Shared<::DailyGoals>> goals;
    // The order matters, as each step works on what the one before it stored. A failed selection
    // may leave some goals in the list, but the fallback below builds its own.
    if (!list.empty() && !overrides.empty() && ParseRemoteConfig_DailyGoals(list) &&
        ParseRemoteConfig_DailyGoals_Override(overrides) && SelectRemoteConfigList(goals))
        return goals;
    // Testing with contains keeps operator[] below from adding empty groups. The table then gives
    // at most 2 + 5 = 7 goals.
    if (!DailyGroups.contains(DailyGoalGroupID::Normal) || !DailyGroups.contains(DailyGoalGroupID::Permanent))
        return {};
    Definitions chosen = SelectList(DailyGroups[DailyGoalGroupID::Normal], 2);
    Lists::AddRange(chosen, SelectList(DailyGroups[DailyGoalGroupID::Permanent], 5));
    return Lists::Select(chosen, [](const auto& definition) { return MakeShared<::DailyGoals>(definition); });
}

bool DailyGoalDefinition::ParseRemoteConfig_DailyGoals(const std::string& json) {
    remoteConfigDailyGoals.Clear();
    const auto list = Json::TryParse(json);
    if (!list || !list->IsArray()) {
        LogUtils::LogErrorToSDK("[ParseRemoteConfig_DailyGoals] error");
        return false;
    }
    for (const Json& entry : list->Items()) {
        const auto goal = MakeShared<DailyGoalDefinition>();
        goal->GoalID = entry["GoalID"].ToString();
        const auto difficulty = Parse::Int(entry["Difficulty"].ToString());
        // A difficulty of 4 drops the entry, but one that is absent or unreadable does not: it
        // puts the goal in group None, from which SelectRemoteConfigList does not draw.
        if ((entry.Has("GoalID") && goal->GoalID.empty()) || (difficulty && (*difficulty < 1 || *difficulty > 3)))
            continue;
        // The enumerators serve here as plain difficulty numbers. Difficulty 3 therefore lands on
        // Permanent, not on Hard, and SelectRemoteConfigList finds it with the same cast.
        goal->Group = static_cast<DailyGoalGroupID>(difficulty.value_or(0));
        goal->ObjectiveType =
            EnumParse<GameActionTypeID>(entry["Objective_Type"].ToString()).value_or(GameActionTypeID::None);
        goal->ObjectTargetPrefabName = entry["Target_Prefab"].ToString();
        goal->ObjectTargetCategory =
            EnumParse<CategoryID>(entry["Target_Category"].ToString()).value_or(CategoryID::NONE);
        goal->Count = IntOf(entry["Count"]);
        goal->Reward1 = ParseDailyReward(entry["Reward"].ToString());
        goal->KeyDec = entry["Desc"].ToString();
        goal->IconPrefab = entry["Icon"].ToString();
        remoteConfigDailyGoals[goal->Group].push_back(goal);
    }
    return true;
}

bool DailyGoalDefinition::ParseRemoteConfig_DailyGoals_Override(const std::string& json) {
    const auto overrides = Json::TryParse(json);
    if (!overrides)
        LogUtils::LogErrorToSDK("[ParseRemoteConfig_DailyGoals_Override] error");
    // The number of entries must match the array exactly, because the transform below writes one
    // element for each entry without checking the bounds.
    if (!overrides || (*overrides)["Difficult_Count"].Items().size() != DifficultCount.size())
        return false;
    std::ranges::transform((*overrides)["Difficult_Count"].Items(), DifficultCount.begin(), IntOf);

    Definitions all;
    // Only the pointers are copied, so a change made through this list reaches the goals in
    // remoteConfigDailyGoals.
    for (const auto& [group, goals] : remoteConfigDailyGoals)
        Lists::AddRange(all, goals);
    for (const Json& entry : (*overrides)["Goals"].Items()) {
        const std::string id = entry["GoalID"].ToString();
        const auto goal =
            Lists::Find(all, [&](const auto& definition) { return !id.empty() && definition->GoalID == id; });
        if (!goal)
            continue;
        // A Count that is present but unreadable becomes 0, which keeps the goal from being
        // chosen. An unreadable Reward is ignored instead, and the goal keeps the one it had.
        if (entry.Has("Count"))
            goal->Count = IntOf(entry["Count"]);
        if (const auto reward = ParseDailyReward(entry["Reward"].ToString()))
            goal->Reward1 = reward;
    }
    return true;
}

bool DailyGoalDefinition::SelectRemoteConfigList(std::vector<Shared<::DailyGoals>>& result) {
    result.clear();
    // What a difficulty cannot supply is asked of the next easier one.
    int wanted = 0;
    for (int difficulty = 3; difficulty >= 1; --difficulty) {
        const Definitions* goals = remoteConfigDailyGoals.Find(static_cast<DailyGoalGroupID>(difficulty));
        if (!goals)
            continue;
        // Index 0 of DifficultCount belongs to difficulty 1. With counts of 3, 2 and 1, if no goal
        // of difficulty 3 suits the player, difficulty 2 is asked for 1 + 2 = 3; if it supplies 2,
        // difficulty 1 is asked for 1 + 3 = 4, and the total is still 6.
        wanted += DifficultCount[difficulty - 1];
        for (Definitions candidates = Lists::Where(*goals, IsReachable); wanted > 0 && !candidates.empty();) {
            // A goal that fails these tests has already left the candidates, so it costs one draw
            // and does not lower the number wanted.
            if (const auto goal = TakeCandidate(candidates); goal->Count >= 1 && SuitsPlayer(*goal)) {
                result.push_back(MakeShared<::DailyGoals>(goal));
                --wanted;
            }
        }
    }
    Lists::SortBy(result, [](const auto& goal) { return goal->GoalID; });
    // A shortage that remains after difficulty 1 makes this false, and SelectTodayGoals turns to
    // the table.
    return Lists::Count(result) >= Lists::Sum(DifficultCount);
}

// The ids are taken by value, so drawing from them leaves DailyGroups whole for the next day. Too
// few ids are only logged, and ids without a definition are passed over, so the result can be
// shorter than num.
Definitions DailyGoalDefinition::SelectList(std::vector<std::string> ids, int num) {
    if (num > Lists::Count(ids))
        Log::Error(Format("SelectList error num > count ,num:{0}  count:{1}", num, ids.size()));
    if (AreAdsBarred())
        std::erase_if(
            ids, [](const std::string& id) { return DailyGoals.at(id)->ObjectiveType == GameActionTypeID::WatchAD; });
    Definitions chosen;
    for (int i = 0; i < num; ++i)
        if (Shared<DailyGoalDefinition> goal; TryGetDefinition(Globals::RemoveRandomElement(ids), goal))
            chosen.push_back(goal);
    return chosen;
}
