/*
 * Builds the goals from the config sheets, files them with their levels and applies saved progress
 * to them. LoadGoals comes first, since the other methods find goals through AllGoals or through
 * the level's id map, both of which it fills. Goals of normal levels become active while loading,
 * whereas those of home and event levels go into chains, from which
 * InitActiveGoalsWithSaveFileData has the active set worked out later. The goal objects are shared
 * between these lists, so a restore or reset made through one is seen in the others.
 */
#include "game/goals/level/GoalManager.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/play/PlayState.h"
#include "game/goals/level/Goal.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/globals/Globals.h"

namespace {

// Lets a sheet leave out an optional column: a missing column gives the fallback, while a present
// one is always parsed.
template <class E>
E EnumCell(const ConfigRow& row, const std::string& column, E absent) {
    return row.ContainsKey(column) ? Globals::GetEnumValue<E>(row.GetString(column)) : absent;
}

Shared<Goal> ReadGoal(const ConfigRow& row) {
    const auto goal = MakeShared<Goal>();
    goal->LevelID = row.GetString("Level ID");
    goal->LocalID = row.GetString("Goal ID");
    goal->m_locKey_text = row.GetString("Key - Text");
    goal->m_locKey_helpText = row.GetString("Key - Help");
    goal->PrefabName = row.GetString("Object Target Prefab Name");
    goal->IconPrefabName = row.GetString("Icon Prefab");
    goal->SkipCostGems = row.GetInt("Skip Cost");
    goal->GoalType = Globals::GetEnumValue<GameActionTypeID>(row.GetString("Objective Type"));
    goal->ChainID = EnumCell(row, "Chain", GoalChainID::NONE);
    goal->FogGroup = EnumCell(row, "Fog Group", FogGroupID::NONE);
    goal->TargetCategory = EnumCell(row, "Object Target Category", CategoryID::NONE);
    // The sheet counts from 1 and the list from 0: a cell of 1 picks entry 0, and 0 becomes -1,
    // which means no override.
    goal->OverrideStarRewardIndex = row.GetInt("Override Star Index") - 1;
    // A count of zero or less keeps the default target of 1.
    if (const int count = row.GetInt("Count"); count > 0) {
        goal->TimesToComplete = count;
        goal->UpdateCountText();
    }
    return goal;
}

// Having both a prefab and a category is only reported, and the goal is still filed. Such a goal
// could count one action twice, as the prefab listener and the category listener each check it.
void FileGoal(const Shared<Goal>& goal, LevelData& level) {
    if (!goal->PrefabName.empty() && goal->TargetCategory != CategoryID::NONE)
        GuiManager::ErrorMessage(
            "A goal has both a Target Prefab Name AND and a Target Category ID. It can only have one or the other." +
            goal->ToString());
    level.TryVerifyUniqueLocalID_AndAddToGoalIDMap(goal);

    const bool chained = goal->ChainID != GoalChainID::NONE;
    // The fog test comes first, so a fog goal needs no chain even in a home level and is left out
    // of the star totals.
    if (goal->IsFogGoal()) {
        level.FogGoals.Add(goal->FogGroup, goal);
    } else if (level.IsAHomeArea || level.IsEventLevel()) {
        if (!chained)
            return GuiManager::ErrorMessage(
                "Home Levels require that the normal goals have a Chain ID set.需链Id的设置");
        level.AddChainGoal(goal);
        ++LevelDataManager::TotalHomeStarsPossible;
    } else {
        if (chained)
            return GuiManager::ErrorMessage("Normal Levels aren't supposed to have goals with Chain IDs set! They are "
                                            "only supposed to have a max of 3 goals!");
        level.ActiveStarGoals.push_back(goal);
        ++LevelDataManager::TotalLevelStarsPossible;
    }
}

// Visits each goal of the level that its save file has a record of.
void ForEachSavedGoal(const std::string& levelID,
                      const std::function<void(Goal&, const Shared<SaveData_Goal>&)>& visit) {
    const auto level = LevelDataManager::Find(levelID);
    const auto save = level && Level::LevelSaveFileExists(levelID) ? Level::LoadSaveFileWithID(levelID) : nullptr;
    if (!save)
        return;
    // Records whose id the level no longer knows are passed over, and goals without a record keep
    // their present state.
    for (const auto& record : save->m_goals)
        if (Shared<Goal> goal; level->AllGoalsIDMap.TryGetValue(record->m_localID, goal))
            visit(*goal, record);
}

} // namespace

void GoalManager::LoadGoals() {
    AllGoals.clear();
    std::vector<ConfigRow> rows;
    for (const char* sheet : {"Goals_v3", "Goals_Event"}) {
        const auto table = ConfigService::GetTable(sheet);
        // All sheets must have rows before the first goal is made; if one is empty, AllGoals stays
        // empty and no level gets goals.
        if (table.empty())
            return;
        Lists::AddRange(rows, table);
    }
    for (const ConfigRow& row : rows) {
        if (row.GetString("Level ID").empty())
            continue;
        const auto goal = ReadGoal(row);
        if (const auto level = LevelDataManager::Find(goal->LevelID)) {
            FileGoal(goal, *level);
            // Fog goals and chained goals that are not active yet go in too, so ResetCurrentGoals
            // and FirstOfType reach them. Rows for an unknown level are left out.
            AllGoals.push_back(goal);
        }
    }
}

void GoalManager::InitActiveGoalsWithSaveFileData(const std::string& levelID) {
    const auto level = LevelDataManager::Find(levelID);
    // Active goals already present mean that loading or an earlier call has set them up, so the
    // save is not applied again.
    if (!level || !level->ActiveStarGoals.empty())
        return;
    // Saved completion must be in place before the active set is chosen from the chains.
    InitGoalsComplete(levelID);
    level->TryUpdateActiveGoalSetIfChainsExist();
}

void GoalManager::InitGoalsComplete(const std::string& levelID) {
    ForEachSavedGoal(levelID, &Goal::InitFromSaveData);
}

// Resets only goals that have a save record, and changes them in memory without writing the file.
void GoalManager::GoalResetForTumlinsTower(const std::string& levelID) {
    ForEachSavedGoal(levelID, [](Goal& goal, const auto&) { goal.Reset(); });
}

void GoalManager::ResetCurrentGoals() {
    // The home camp keeps its progress.
    if (PlayState::InHomeCampArea())
        return;
    for (const auto& goal : AllGoals)
        if (goal->LevelID == PlayState::CurrentLevelID())
            goal->Reset();
}

// The first match follows the order of loading, so a row of "Goals_v3" wins over one of
// "Goals_Event".
Shared<Goal> GoalManager::FirstOfType(GameActionTypeID type) {
    return Lists::Find(AllGoals, [&](const auto& goal) { return goal->GoalType == type; });
}
