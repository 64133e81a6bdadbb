/*
 * Turns one row of the level table into a level's settings, then lays the saved counts of wins,
 * stars and rewards over it. Construction reads the row and the save of that level alone;
 * PostLoadProcess later ties levels to one another, once the manager can find them by ID. Goals
 * are added from outside, either into chains or straight into the active list, and the star
 * methods choose between the two by UsesGoalChains. Unlocking, challenge stages and progress
 * rewards are not stored as states but worked out on request from the saved counts. Mistakes in
 * the table are reported through GuiManager and the level carries on with what it has.
 */
#include "game/level/LevelData.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/random/RangeI.h"
#include "game/core/services/AppBuildSettings.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/core/time/Timer.h"
#include "game/creatures/enemies/EnemyScenarioDefinition.h"
#include "game/goals/level/Goal.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/challenge/ChallengeLevelData.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/WindLoot.h"

namespace {
// Three stages match the three limits in ReadChallenge, which are indexed by stage, and also cap
// the stars of a challenge. Raising this alone would read past the end of that array.
constexpr int kChallengeStages = 3;
// Matches the length of the arrays of base wins and reward names further down; a larger value
// would make their at() throw.
constexpr int kProgressRewardsPerRound = 3;
// The limit handed out when a stage is asked for that the level does not have: ten minutes.
constexpr float kFallbackChallengeSeconds = 600;
// The order here is the order of the star slots and of the goals that AllStarGoals returns.
constexpr std::array kGoalChains = {GoalChainID::A, GoalChainID::B, GoalChainID::C};

// The counts of a level beside the fields of its saved record, pair by pair: `copy(count, field)` moves one pair, in
// whichever direction it is written, so that loading and saving cannot come to disagree.
template <class Level, class Record, class Copy>
void EachStat(Level& level, Record& record, Copy copy) {
    // A count missing from this list would be neither loaded nor saved, so a new saved field needs
    // its pair here.
    copy(level.TimesWon, record.m_timesWon);
    copy(level.TimesLost, record.m_timesLost);
    copy(level.MaxStarsAchieved, record.m_maxStarsAchieved);
    copy(level.HighScore, record.m_highScore);
    copy(level.BestTime, record.m_bestTime);
    copy(level.TimesWonSinceLastReward, record.m_timesWonSinceLastReward);
    copy(level.NumProgressRewardsCollected, record.m_numProgressRewardsCollected);
    copy(level.TimesExitedWithoutEnd, record.m_timesExitedWithoutEnd);
    copy(level.IsDeleteCurrentLevel, record.m_isDeleteData);
}

std::vector<std::string> ListCell(const ConfigRow& row, const std::string& column) {
    const std::string cell = row.GetString(column);
    // An empty cell means no entries, so it is answered before the split. A cell "a, b" gives "a"
    // and "b", as the blanks around a part are trimmed.
    if (cell.empty())
        return {};
    return Lists::Select(Text::Split(cell, ','), [](const std::string& part) { return Text::Trim(part); });
}

float DurationCells(const ConfigRow& row, const std::string& prefix) {
    // The prefix picks a pair of columns: "Good" reads "Good Mins" and "Good Secs", so 2 and 30
    // give 150 seconds.
    return Timer::GetSeconds(0, row.GetFloat(prefix + " Mins"), row.GetFloat(prefix + " Secs"));
}

Shared<MatchObjectDefinition> ObjectCell(const ConfigRow& row, const std::string& column) {
    // Null stands for a reward that the row does not name, and the users of these definitions test
    // for it.
    return row.ContainsKey(column) ? MatchObjectDefinition::GetDefinition(row.GetString(column)) : nullptr;
}
} // namespace

// The order matters. ReadIdentity sets the ID, which the save lookups and error messages use, and
// the home and challenge flags that later steps branch on. ReadTargets must precede ReadChallenge,
// which takes the time targets as stage limits.
LevelData::LevelData(const ConfigRow& row) {
    ReadIdentity(row);
    ReadTargets(row);
    ReadChallenge(row);
    ReadSetting(row);
    ReadRewards(row);
    LoadSaveFileData();
    TryLoadHomeStats();
}

Shared<LevelData> LevelData::CreateLevelForDefaultEvent(const std::string& levelID) {
    // Built without a table row: only the ID and the event type are set, and no saved counts are
    // loaded, so the other members keep their defaults.
    const auto level = MakeShared<LevelData>();
    level->LevelID = levelID;
    level->EventType = EventTypeID::Type1_ResourceCollection;
    return level;
}

void LevelData::ReadIdentity(const ConfigRow& row) {
    LevelID = row.GetString("Level ID");
    MapVersion = row.GetInt("Ver");
    LevelChainNumber = row.GetString("Chain #");
    m_locKey_levelBanner = row.GetString("Key - Banner");
    m_locKey_nameOnMapOverride = row.GetString("Key - Map Name Override");
    IsAHomeArea = row.GetBool("Is a Home Area");
    IsChallenge = row.GetBool("Challenge?");
    IsSecret = row.GetBool("Secret?");
    IsTest = row.GetBool("Test?");
    // The column is phrased as a negative, so it is turned round here.
    Saves = !row.GetBool("Don't Save?");
    StartsVisible = row.GetBool("Starts Visible");
    EnergyCost = row.GetInt("Energy Cost");
    // Only the IDs are kept for now, since the levels they name may not have been built yet;
    // PostLoadProcess resolves them.
    m_levelUnlockIDs = ListCell(row, "LevelUnlocks");
    if (row.ContainsKey("Event Type"))
        EventType = Globals::GetEnumValue<EventTypeID>(row.GetString("Event Type"));
    ZarorodTowerID = row.GetString("Zarorod Tower ID");
    ShopTags = ListCell(row, "Shop Tags");
}

void LevelData::ReadTargets(const ConfigRow& row) {
    LevelCompletion_PrefabName = row.GetString("Level Completion: Prefab Needed");
    LevelCompletion_PrefabAmount = row.GetInt("Level Completion: Prefab Count");
    // A home area still has its completion prefab read above, but its time and score targets stay
    // at their defaults.
    if (IsAHomeArea)
        return;
    TimeTarget_Good = DurationCells(row, "Good");
    TimeTarget_Great = DurationCells(row, "Great");
    TimeTarget_Epic = DurationCells(row, "Epic");
    ScoreTarget_Good = row.GetInt("Good Score");
    ScoreTarget_Great = row.GetInt("Great Score");
    ScoreTarget_Epic = row.GetInt("Epic Score");
}

void LevelData::ReadChallenge(const ConfigRow& row) {
    // The present value is passed as the fallback, so a row without this column keeps the default.
    // It is read before the early return and so applies to levels that are not challenges too.
    ChallengeTimeLimitSecondsPurchase = row.GetFloat("Challenge Secs Inc", ChallengeTimeLimitSecondsPurchase);
    if (!IsChallenge)
        return;

    const float v1Limit = DurationCells(row, "v1");
    // The time targets double as stage limits: stage 0 gets Good, stage 1 Great and stage 2 Epic,
    // while the column suffixes run from 1 to 3.
    const std::array limits = {TimeTarget_Good, TimeTarget_Great, TimeTarget_Epic};
    for (int stage = 0; stage < kChallengeStages; ++stage) {
        ChallengeData.push_back(MakeShared<ChallengeLevelData>(
            row, ToText(stage + 1), limits[stage], static_cast<ChallengeLevelDifficultyID>(stage), v1Limit));
    }
    // Without this column ChallengeData_Version1 stays null, and GetChallengeStage passes that
    // null on while version 2 is off.
    if (!row.ContainsKey("v1 Reward"))
        return;
    ChallengeData_Version1 = MakeShared<ChallengeLevelData>();
    ChallengeData_Version1->Init(v1Limit, row.GetString("v1 Reward"), row.GetInt("v1 Dupe Cost"),
                                 ChallengeLevelDifficultyID::Level1, v1Limit);
}

void LevelData::ReadSetting(const ConfigRow& row) {
    MusicTrackIndex = row.GetInt("Music");
    TomeTipID = row.GetString("Tome Tip");
    ShowArrowOnTomeTip = row.GetBool("Show Arrow on Tome Tip");
    LevelStartTipID = row.GetString("Level Start Tip");
    const int sound = row.GetInt("Level Complete Sound Index");
    // Anything outside 1 to 5 becomes 1, so both 0 and 9 select the first sound.
    LevelCompleteSoundIndex = sound >= 1 && sound <= 5 ? sound : 1;

    // The start camera counts only when all three columns are there; a partial set is ignored, and
    // the 4x3 zoom with it.
    HasStartCameraVars = row.ContainsKey("Start X") && row.ContainsKey("Start Y") && row.ContainsKey("Zoom 16x9");
    if (HasStartCameraVars) {
        StartCameraVars = {row.GetFloat("Start X"), row.GetFloat("Start Y"), row.GetFloat("Zoom 16x9")};
        StartZoom4x3Override = row.GetFloat("Zoom 4x3");
    }
    if (row.ContainsKey("Enemy Scenario ID"))
        EnemyScenario = EnemyScenarioDefinition::Scenarios.Get(row.GetString("Enemy Scenario ID"));
    if (row.ContainsKey("Wind Loot"))
        WindLootData = MakeShared<WindLoot>(row);
}

void LevelData::ReadRewards(const ConfigRow& row) {
    LevelLootPrefix = row.GetString("Level Loot Prefix");
    if (row.ContainsKey("Goal Reward Prefab"))
        _goalRewardPrefabRef = PrefabDB::GetPrefab(row.GetString("Goal Reward Prefab"));
    if (row.ContainsKey("Timed Chest Prefix")) {
        // Both lists are filled in step, so one index means the same tier in each. A prefix
        // "Chest_" gives "Chest_T1" in the basic list and "Chest_T1_Big" in the big one.
        for (const char* tier : {"T1", "T2", "T3"}) {
            TimedChests_BasicSize.push_back(row.GetString("Timed Chest Prefix") + tier);
            TimedChests_BigSize.push_back(TimedChests_BasicSize.back() + "_Big");
        }
    }

    FreeRewardEgg = ObjectCell(row, "Basic Reward Egg");
    RareRewardEgg = ObjectCell(row, "Rare Reward Egg");
    FreeCoin1 = ObjectCell(row, "Free Coin 1");
    if (row.ContainsKey("Free Coin Count Range"))
        FreeCoin_CountRange = RangeI(row.GetString("Free Coin Count Range"));
    FreeReward_Chance1 = ObjectCell(row, "Free Reward Chance 1");
    FreeReward_Chance2 = ObjectCell(row, "Free Reward Chance 2");
    PremiumReward = ObjectCell(row, "Premium Loot");
    if (row.ContainsKey("Premium Loot"))
        PremiumRewardChance = row.GetFloat("Premium Loot Chance");
    CreationLootDisabled = row.GetBool("Disable Creation Loot?");
    EliteReward_Nest = ObjectCell(row, "Elite Reward: Egg Nest");
    ExaltedReward_Nest = ObjectCell(row, "Exalted Reward: Egg Nest");
    MaxFreeLoot = row.GetInt("Max Free Loot");
    LevelProgressReward1 = row.GetString("Progress Reward 1");

    // A level with a basic egg is expected to have both nests. A missing one is only reported; the
    // rewards read so far stay in place.
    if (FreeRewardEgg && !(EliteReward_Nest && ExaltedReward_Nest)) {
        GuiManager::ErrorMessage("Level " + LevelID +
                                 " Has rewards, but not all the Elite / Exalted Egg Nest Rewards are set.");
    }
}

// Must run once, after the levels are registered with LevelDataManager: a second run would append
// the same links again. It cannot be part of the constructor, because SharedFromThis needs an
// object that a Shared already owns.
void LevelData::PostLoadProcess() {
    for (const std::string& id : m_levelUnlockIDs) {
        const Shared<LevelData> child = LevelDataManager::Find(id);
        if (!child) {
            GuiManager::ErrorMessage("Level Data for level " + LevelID +
                                     " specifies a Level Unlock that is not a valid ID: " + id);
            // A bad ID costs only its own link; the remaining IDs are still resolved.
            continue;
        }
        Children.push_back(child);
        child->Parents.push_back(SharedFromThis());
    }
}

void LevelData::LoadSaveFileData() {
    if (const Shared<SaveData_LevelStats> record = ZoSaveLoad::LoadLevelStats(LevelID))
        InitWithSaveFileData(record);
    else
        NoSaveFile_SetDefaults();
}

void LevelData::TryLoadHomeStats() {
    if (!IsAHomeArea)
        return;
    // Without a record HomeStats is left as it was, unlike the level counts, which are reset to
    // defaults.
    if (const Shared<SaveData_HomeStats> record = ZoSaveLoad::LoadHomeStats(LevelID))
        HomeStats = record;
}

void LevelData::NoSaveFile_SetDefaults() {
    // Defaults go through the same path as a real record, so the values of a fresh
    // SaveData_LevelStats define a level that was never played.
    InitWithSaveFileData(MakeShared<SaveData_LevelStats>());
}

void LevelData::InitWithSaveFileData(const Shared<SaveData_LevelStats>& record) {
    // The direction is set by this lambda: record to level here, level to record in
    // GetSaveDataObject.
    EachStat(*this, *record, [](auto& count, const auto& field) { count = field; });
}

Shared<SaveData_LevelStats> LevelData::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_LevelStats>();
    EachStat(*this, *record, [](const auto& count, auto& field) { field = count; });
    return record;
}

// Makes the level count as won in memory; nothing is saved here. At least one win is set even for
// 0 or a negative argument. The stars come from the active goals, so these must be in place first,
// or the maximum becomes 0.
void LevelData::ResetWinSaveDataToUnlock(int winTimes) {
    TimesLost = 0;
    HighScore = 1;
    TimesWon = std::max(winTimes, 1);
    MaxStarsAchieved = Lists::Count(ActiveStarGoals);
}

bool LevelData::IsUnLock() const {
    // One completed parent is enough; the others may still be open.
    if (StartsVisible || EverCompleted() || Lists::Any(Parents, [](const auto& row) { return row->EverCompleted(); }))
        return true;
    Shared<LevelData> numbered;
    // A challenge also opens with the normal level of the same index. The comparison with this
    // keeps a level that finds itself from calling itself without end.
    return IsChallenge && LevelManager::TryGetNormalLevelLevelData(LevelIndex, numbered) && numbered.Get() != this &&
           numbered->IsUnLock();
}

int LevelData::ChallengeStars() const {
    // One star for a win, up to the cap: two wins show 2 stars, five wins show 3. With version 2
    // off, or for a level that is no challenge, the cap is 0.
    return std::min(TimesWon, MostChallengeStars());
}

int LevelData::MostChallengeStars() const {
    return IsChallenge && VorivTumlinsAppConfig::CHALLENGE_LEVEL_VERSION_2_ACTIVE() ? kChallengeStages : 0;
}

int LevelData::DisplayStars() const {
    // Stars by stage need both switches on; otherwise the best star count of past visits is shown.
    const bool staged = IsChallenge && VorivTumlinsAppConfig::CHALLENGE_LEVELS_ENABLED() &&
                        VorivTumlinsAppConfig::CHALLENGE_LEVEL_VERSION_2_ACTIVE();
    return staged ? ChallengeStars() : MaxStarsAchieved;
}

std::string LevelData::LevelBanner() const {
    return m_locKey_levelBanner.empty()
               ? ""
               : DoLevelNameAndBannerSubstitutions(ScriptLocalization::Get(m_locKey_levelBanner));
}

std::string LevelData::NameOnMapOverride() const {
    return m_locKey_nameOnMapOverride.empty()
               ? ""
               : DoLevelNameAndBannerSubstitutions(ScriptLocalization::Get(m_locKey_nameOnMapOverride));
}

std::string LevelData::DoLevelNameAndBannerSubstitutions(const std::string& text) const {
    const std::string result = LevelChainNumber.empty() ? text : Text::Replace(text, k_NUMBER_SIGN, LevelChainNumber);
    // The checks below serve to find mistakes in the texts, so only development builds make them;
    // the returned text is the same in both builds.
    if (!AppBuildSettings::kDevelopmentBuild)
        return result;
    const std::string where = text + " in level ID " + LevelID;
    if (Text::Contains(result, k_NUMBER_SIGN))
        GuiManager::ErrorMessage("Level contains replacement string, but has no Level Chain Number set: " + where);
    else if (result.find_first_of("{}") != std::string::npos)
        GuiManager::ErrorMessage("Level contains malformed string, with odd brace: " + where);
    return result;
}

Shared<MatchObjectDefinition> LevelData::GetRandomEggRewardDef() const {
    // With both eggs set the choice is even. With one set that one is returned, and with none the
    // result is null.
    if (FreeRewardEgg && RareRewardEgg)
        return Globals::CoinFlip() ? FreeRewardEgg : RareRewardEgg;
    return FreeRewardEgg ? FreeRewardEgg : RareRewardEgg;
}

void LevelData::PlayLevelCompleteSound() const {
    // Values from 1 to 4 choose their own clip; everything else, 5 included, plays the fifth.
    const int index = LevelCompleteSoundIndex >= 1 && LevelCompleteSoundIndex <= 4 ? LevelCompleteSoundIndex : 5;
    AudioManager::Play(AudioManager::GetClipByVariableName("SFX_LevelComplete_" + ToText(index)));
}

Shared<ChallengeLevelData> LevelData::GetChallengeV2Data() const {
    // The number of wins is the index of the next stage: no wins gives stage 0, and three wins
    // give index 3, past the end, hence null. Once a win is counted this moves on, so a caller who
    // means the stage just played must pass the earlier count to GetChallengeStage.
    return GetChallengeStage(TimesWon);
}

Shared<ChallengeLevelData> LevelData::GetChallengeStage(int wins) const {
    if (!VorivTumlinsAppConfig::CHALLENGE_LEVEL_VERSION_2_ACTIVE())
        return ChallengeData_Version1;
    return Lists::HasIndex(ChallengeData, wins) ? ChallengeData[wins] : nullptr;
}

bool LevelData::IsValidChallengeIndex(int index) const {
    // Only an empty list is reported; an index beyond a filled list just returns false, and
    // callers then use their fallback.
    if (ChallengeData.empty())
        GuiManager::ErrorMessage("Requesting data about a challenge, but ChallengeData is null.");
    return Lists::HasIndex(ChallengeData, index);
}

float LevelData::GetChallengeTimeLimit(int index) const {
    return IsValidChallengeIndex(index) ? ChallengeData[index]->TimeLimit() : kFallbackChallengeSeconds;
}

Shared<MatchObjectDefinition> LevelData::GetChallengeReward(int index) const {
    return IsValidChallengeIndex(index) ? ChallengeData[index]->Reward : nullptr;
}

int LevelData::GetTotalWinsNeededForThisProgressReward() const {
    // With no rewards the goal is put out of reach rather than at 0, which keeps the division in
    // GetProgressPercentToProgressReward valid and its result close to 0.
    if (!HasProgressRewards())
        return std::numeric_limits<int>::max();
    const std::array baseWins = {k_baseWinsToReward1, k_baseWinsToReward2, k_baseWinsToReward3};
    // Rewards come in rounds of three, and a finished round raises the requirement. With 4
    // collected, rounds is 1 and the remainder 1, so the need is one increment plus the base of
    // the second reward.
    const int rounds = NumProgressRewardsCollected / kProgressRewardsPerRound;
    return rounds * k_winRequirementIncrement + baseWins.at(NumProgressRewardsCollected % kProgressRewardsPerRound);
}

int LevelData::GetWinsNeededForNextReward() const {
    // The count of wins starts over from the last reward, so the requirement is compared with
    // TimesWonSinceLastReward and not with TimesWon.
    return GetTotalWinsNeededForThisProgressReward() - TimesWonSinceLastReward;
}

float LevelData::GetProgressPercentToProgressReward() const {
    return static_cast<float>(TimesWonSinceLastReward) / GetTotalWinsNeededForThisProgressReward();
}

std::string LevelData::GetProgressRewardPrefabName() const {
    if (!HasProgressRewards())
        return "";
    const std::array rewards = {LevelProgressReward1, k_levelProgressReward2, k_levelProgressReward3};
    // Uses the same remainder as the win requirement, so name and requirement stay in step. Only
    // the first reward of a round differs by level; the other two are shared constants.
    return rewards.at(NumProgressRewardsCollected % kProgressRewardsPerRound);
}

void LevelData::AddChainGoal(const Shared<Goal>& goal) {
    if (goal->ChainID == GoalChainID::NONE) {
        GuiManager::ErrorMessage("Trying to add a Chain Goal, but the goal does not have a chain set: " +
                                 goal->ToString());
    } else if (!UsesGoalChains()) {
        GuiManager::ErrorMessage("Trying to add a Chain Goal to a non-home level: " + goal->ToString());
    } else {
        GoalList& chain = ChainGoals.GetOrAdd(goal->ChainID);
        chain.push_back(goal);
        // Numbered after the push, so the first goal of a chain is 1. The number follows the order
        // of adding, which is also the order in which goals reach the star slot.
        goal->ChainQuestNumber = Lists::Count(chain);
    }
}

bool LevelData::TryVerifyUniqueLocalID_AndAddToGoalIDMap(const Shared<Goal>& goal) {
    // The first goal with an ID keeps it. A duplicate is reported and refused, and the caller
    // learns from false that it was not added.
    if (AllGoalsIDMap.TryAdd(goal->LocalID, goal))
        return true;
    GuiManager::ErrorMessage("HUMAN ERROR: 2+ goals in level " + LevelID + " have the same local ID of " +
                             goal->LocalID);
    return false;
}

LevelData::GoalList LevelData::GoalChain(GoalChainID chainId) const {
    return ChainGoals.Get(chainId);
}

int LevelData::CountCompleteGoalsInList(const GoalList& goals) {
    return Lists::CountIf(goals, [](const Shared<Goal>& goal) { return goal->Complete(); });
}

int LevelData::GoalsCompleteInAllChains() const {
    return Lists::Sum(ChainGoals, [](const auto& entry) { return CountCompleteGoalsInList(entry.second); });
}

bool LevelData::HasUncompletedGoals(GoalChainID chainId) const {
    const GoalList chain = GoalChain(chainId);
    // An empty chain has nothing left to complete and gives false.
    return CountCompleteGoalsInList(chain) < Lists::Count(chain);
}

void LevelData::PutNextChainGoalIntoStarSlot(const GoalList& chain) {
    if (chain.empty())
        return;
    // The first open goal in chain order takes the slot. When all are complete the last one stays
    // there, so a finished chain still shows a goal.
    const Shared<Goal> open = Lists::Find(chain, [](const Shared<Goal>& goal) { return !goal->Complete(); });
    ActiveStarGoals.push_back(open ? open : chain.back());
}

void LevelData::TryUpdateActiveGoalSetIfChainsExist() {
    if (!UsesGoalChains())
        return;
    // Rebuilt from scratch, so it must be called again after a goal completes for the next one to
    // move up. An empty chain takes no slot: without goals in B, the goal of C comes second.
    ActiveStarGoals.clear();
    for (const GoalChainID chainId : kGoalChains)
        PutNextChainGoalIntoStarSlot(GoalChain(chainId));
}

LevelData::GoalList LevelData::GetHomeGoalIntoSaveList(const GoalList& chain) {
    return Lists::Where(chain, [](const Shared<Goal>& goal) {
        // Goals that were never completed, advanced or viewed are left out.
        return goal->Complete() || goal->TimesDoneSoFar > 0 || goal->EverViewed;
    });
}

LevelData::GoalList LevelData::AllStarGoals() const {
    // Without chains the active goals are the whole set. With chains they are just the current
    // goal of each, so the touched goals of all three chains are gathered instead.
    if (!UsesGoalChains())
        return ActiveStarGoals;
    GoalList goals;
    for (const GoalChainID chainId : kGoalChains)
        Lists::AddRange(goals, GetHomeGoalIntoSaveList(GoalChain(chainId)));
    return goals;
}

int LevelData::MaxStars() const {
    return UsesGoalChains() ? GoalChainTotalCount() : Lists::Count(ActiveStarGoals);
}

int LevelData::GetNumStarGoalsComplete() const {
    // Chains are counted in full, since ActiveStarGoals drops a completed goal as soon as its
    // successor takes the slot.
    return UsesGoalChains() ? GoalsCompleteInAllChains() : CountCompleteGoalsInList(ActiveStarGoals);
}
