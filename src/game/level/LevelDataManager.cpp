/*
 * Builds the level table, lays it out on the level map and keeps the star totals. LoadSheet turns
 * both config tables into rows, then numbers the chapters, adds the page layouts and assigns the
 * page slots, in that order because the last step walks what the two before it filled. TallyStars
 * recounts the stars from the rows, compares the sum with the previous one and reports a rise. All
 * state is static: ForgetTheWorld empties it as a world ends, while a reload replaces the rows but
 * keeps the earned totals for that comparison.
 */
#include "game/level/LevelDataManager.h"

#include "game/backend/ServerManager.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ZoServices.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/maps/MapData.h"

// Writes on the row that is in the table at this moment and passes over an unknown id. LoadSheet
// makes new rows, which do not take over a look given to the old ones.
AT_START_UP((
    MapData::GiveLevelLook =
        [](const std::string& levelID, const MapData::LevelLook& look) {
            const Shared<LevelData> level = LevelDataManager::Find(levelID);
            if (!level)
                return;
            if (look.startCamera) {
                level->StartCameraVars = *look.startCamera;
                level->HasStartCameraVars = true;
            }
            level->eventBgPrefabName = look.backgroundPrefab;
            level->eventBgPrefabPos = look.backgroundPosition;
            level->eventBgPrefabScale = look.backgroundScale;
        },
    true));
AT_START_UP(Engine::OnWorldEnd(&LevelDataManager::ForgetTheWorld));

namespace {
constexpr int kMapPageCount = 48;
constexpr int kMapPageSize = 1473;
constexpr char kRewardsUnlockLevelID[] = "Level_2_3";

// From these star totals on, one more reward may be picked.
constexpr std::array kStarsForAnotherPick = {1, 25, 50, 75, 100, 150, 200, 300};

// Repaired levels count as mastered; a challenge only as begun.
constexpr int kRepairedLevelWins = 3;
constexpr int kRepairedChallengeWins = 1;

// Challenges are looked at too, as they share the index of their numbered level. A player without
// wins gets 1, and rows off the map, at -1, cannot lower that.
int HighestIndexWon() {
    int highest = 1;
    for (const auto& [id, level] : LevelDataManager::LevelData) {
        if (level->EverCompleted())
            highest = std::max(highest, level->LevelIndex);
    }
    return highest;
}
} // namespace

void LevelDataManager::LoadLevelData() {
    LoadSheet();
    // Stars found in the saves lift the total here. OnStarsEarned is raised for them, but the
    // fromSaves flag keeps Level_Up from being reported.
    TallyStars(false, true);
}

void LevelDataManager::ForgetTheWorld() {
    // Rows hold each other both ways.
    for (const auto& [id, level] : LevelData)
        level->Children.clear();
    LevelData.Clear();
    LevelIndexInfoDict.clear();
    LevelPageDataDict.clear();
    MaxLevelIndex = MaxLevelPageIndex = ComingSoonInCurrentPageIndex = ComingSoonPageIndex = -1;
    EndLevelPageCapacity = EndLevelPageCount = 0;
    TotalLevelStarsEarned = TotalLevelStarsPossible = TotalHomeStarsEarned = TotalHomeStarsPossible = 0;
    // A win noted but not yet counted must not mark the next world's first count as earned in
    // play.
    s_earnedInPlay = false;
}

void LevelDataManager::ReloadFromSave() {
    LoadSheet();
    ReLoadFromSaveTallyNumStarsEarned();
}

void LevelDataManager::LoadSheet() {
    // The rows read before, by an earlier game of the process or before a reload, and the sums that they added to.
    TotalLevelStarsPossible = 0;
    TotalHomeStarsPossible = 0;
    // Rows hold each other both ways.
    for (const auto& [id, level] : LevelData)
        level->Children.clear();
    LevelData.Clear();
    LevelIndexInfoDict.clear();
    LevelPageDataDict.clear();
    std::vector<ConfigRow> rows = ConfigService::GetTable("Levels");
    const std::vector<ConfigRow> eventRows = ConfigService::GetTable("Levels_Event");
    // Both tables are needed: if either is empty, the rows of the other are dropped as well and
    // loading goes on with an empty table.
    if (rows.empty() || eventRows.empty()) {
        GuiManager::ErrorMessage(
            Format("The table {0} is missing or empty.", rows.empty() ? "Levels" : "Levels_Event"));
        rows.clear();
    } else {
        Lists::AddRange(rows, eventRows);
    }

    for (const ConfigRow& row : rows) {
        if (const std::string id = row.GetString("Level ID"); !id.empty())
            LevelData.Set(id, MakeShared<::LevelData>(row));
    }
    // A second pass, so that a row's processing can find any other row by id, whatever the order
    // in the sheets.
    for (const auto& [id, level] : LevelData)
        level->PostLoadProcess();
    NumberChapters();
    AddPages();
    SetLevelPageAndBtnIndexData();
}

// Finds levels by probing ids, not by table order. With Level_1_1 to Level_1_3 and Level_2_1, the
// last one gets index 4. A gap ends the search: without Level_1_4 a Level_1_5 stays unnumbered,
// and without Level_3_1 so does every later chapter.
void LevelDataManager::NumberChapters() {
    const auto levelAt = [](int chapter, int position) { return Find(Format("Level_{0}_{1}", chapter, position)); };
    int index = 0;
    for (int chapter = 1; levelAt(chapter, 1); ++chapter) {
        for (int position = 1; const auto level = levelAt(chapter, position); ++position) {
            level->LevelIndex = ++index;
            const auto challenge = Find(level->LevelID + "_Challenge");
            if (challenge)
                challenge->LevelIndex = index;
            LevelIndexInfoDict[index] = {level->LevelID, challenge ? challenge->LevelID : ""};
        }
    }
    MaxLevelIndex = index;
}

void LevelDataManager::AddPages() {
    // Capacity and offset of the five page layouts. The last three repeat.
    constexpr std::array<std::pair<int, int>, 5> layouts = {{{9, 0}, {11, -61}, {11, -2}, {10, -29}, {8, -316}}};
    for (int page = 1; page <= kMapPageCount; ++page) {
        // Pages 1 and 2 have their own layouts, then 3, 4 and 5 take turns: page 5 gives 3 + 5 % 3
        // = 5, and page 6 gives 3 again.
        const int layout = page <= 2 ? page : 3 + page % 3;
        const auto [capacity, offset] = layouts[layout - 1];
        LevelPageDataDict[page] = {capacity, kMapPageSize, offset, "ChooseLevelPageContainer_" + ToText(layout)};
    }
}

// Fills one page before the next in index order, which relies on both maps being sorted by key.
// Page 1 holds 9, so index 10 becomes button 1 of page 2.
void LevelDataManager::SetLevelPageAndBtnIndexData() {
    auto entry = LevelIndexInfoDict.begin();
    for (const auto& [page, layout] : LevelPageDataDict) {
        for (int slot = 1; slot <= layout.PageCapacity && entry != LevelIndexInfoDict.end(); ++slot, ++entry) {
            for (const std::string& id : entry->second) {
                if (const auto level = Find(id)) {
                    level->LevelPageIndex = page;
                    level->LevelPageBtnIndex = slot;
                }
            }
            const bool pageFull = slot == layout.PageCapacity;
            // Rewritten for each slot, so the values of the last level remain. With 15 levels the
            // last is slot 6 of page 2, and the coming-soon values are 6 and page 2. With 20
            // levels page 2 is full, which gives 0 and page 3.
            MaxLevelPageIndex = page;
            EndLevelPageCapacity = layout.PageCapacity;
            EndLevelPageCount = slot;
            ComingSoonInCurrentPageIndex = pageFull ? 0 : slot;
            ComingSoonPageIndex = pageFull ? page + 1 : page;
        }
    }
}

Shared<LevelData> LevelDataManager::Find(const std::string& levelID) {
    return LevelData.Get(levelID);
}

bool LevelDataManager::EverCompleted(const std::string& levelID) {
    const auto level = Find(levelID);
    return level && level->EverCompleted();
}

void LevelDataManager::ReTallyNumStarsEarned() {
    TallyStars(false);
}

void LevelDataManager::ReLoadFromSaveTallyNumStarsEarned() {
    TallyStars(true, true);
}

// Counts anew instead of adding, so repeated calls never count a star twice. The mark left by
// NoteStarsEarnedInPlay is used up by the next count, even one that finds no rise, and a reload
// discards it.
void LevelDataManager::TallyStars(bool afterReload, bool fromSaves) {
    const bool earnedInPlay = std::exchange(s_earnedInPlay, false) && !afterReload;
    const int oldLevelStars = std::exchange(TotalLevelStarsEarned, 0);
    const int oldHomeStars = std::exchange(TotalHomeStarsEarned, 0);
    for (const auto& [id, level] : LevelData) {
        // The home area being played is counted from its goals as they stand now; others use their
        // saved statistics. After a reload the saved figure serves for this one too.
        if (level->IsAHomeArea && !afterReload && PlayLevel::CurrentLevelData() == level)
            TotalHomeStarsEarned += level->GoalsCompleteInAllChains();
        else if (level->IsAHomeArea && level->HomeStats)
            TotalHomeStarsEarned += level->HomeStats->m_starsEarned;
        else
            TotalLevelStarsEarned += level->MaxStarsAchieved + (level->IsChallenge ? level->ChallengeStars() : 0);
    }

    if (TotalHomeStarsEarned > oldHomeStars && !afterReload)
        ZoServices::RefreshOwnUserModel();
    // The combined total decides: a level star gained while a home star is lost is no rise. Going
    // from 24 to 25 enters this block, going from 25 to 24 does not.
    if (const int oldTotal = oldLevelStars + oldHomeStars; TotalStarsEarned() > oldTotal) {
        // The stars that the saves hold, counted as they are read, are no rise: the player earned them before.
        if (!fromSaves)
            ZoAnalyticsHelper::Level_Up(oldTotal, TotalStarsEarned(), oldLevelStars, TotalLevelStarsEarned,
                                        oldHomeStars, TotalHomeStarsEarned);
        if (!afterReload)
            OnStarsEarned.Raise(TotalStarsEarned());
        if (earnedInPlay)
            ServerManager::UploadProgressSoon();
    }
    OnStarsCounted.Raise();
}

// Fills holes in the win statistics. If index 12 was reached, by a win or by max_unLock_level,
// each index from 1 to 11 without a win is given some, and 12 itself is left alone. Where a
// challenge exists, only the challenge is tested and repaired.
void LevelDataManager::HandleFirestoreLevelStatListLostData() {
    try {
        const int reached = std::max(HighestIndexWon(), Player_BaseInfo::Instance()->max_unLock_level);
        SaveFiles repaired;
        for (const auto& [index, ids] : LevelIndexInfoDict) {
            const bool hasChallenge = !ids[1].empty();
            const auto level = Find(ids[hasChallenge ? 1 : 0]);
            if (index >= reached || level->EverCompleted())
                continue;
            level->ResetWinSaveDataToUnlock(hasChallenge ? kRepairedChallengeWins : kRepairedLevelWins);
            repaired.Set(level->LevelID + ::LevelData::k_levelDataTagSuffix, level->GetSaveDataObject());
        }
        if (!repaired.IsEmpty())
            ZoSaveLoad::Save(repaired);
    } catch (const std::exception& error) {
        LogUtils::LogErrorToSDK("HandleFirestoreLevelStatListLostData error!", error);
    }
}

int LevelDataManager::LevelStarsOnTheMap() {
    int stages = 0;
    for (const auto& [id, level] : LevelData)
        stages += level->MostChallengeStars();
    return TotalLevelStarsPossible + stages;
}

int LevelDataManager::GetNumLevelsWon() {
    return Lists::CountIf(LevelData, [](const auto& entry) { return entry.second->EverCompleted(); });
}

Shared<LevelData> LevelDataManager::RewardsUnlockLevel() {
    return Find(kRewardsUnlockLevelID);
}

bool LevelDataManager::UnlockedRewardsYet() {
    const auto level = Find(kRewardsUnlockLevelID);
    // A table without that level counts as unlocked, so rewards are not held back for good. Being
    // inside the level before its first win is enough too.
    return !level || level->EverCompleted() || PlayState::CurrentLevelID() == kRewardsUnlockLevelID;
}

int LevelDataManager::GetNumPickAndChooseRewardsAllowed() {
    // Each threshold reached adds one to the base of 2: 60 stars pass 1, 25 and 50, giving 5. From
    // 300 on all eight are met, giving 10, the value of k_maxPickAndChooseRewardsAllowed, so a
    // longer list needs a higher maximum.
    return k_minPickAndChooseRewardsAllowed +
           Lists::CountIf(kStarsForAnotherPick, [](int stars) { return TotalStarsEarned() >= stars; });
}
