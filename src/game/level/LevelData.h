/*
 * Holds one level or home area in memory: what the config table says about it, what the player has
 * done in it, and the goals attached to it. The constructor takes a ConfigRow, and
 * LevelDataManager runs PostLoadProcess only once every row is in the table. The small inline
 * queries work out their answer from the public fields on each call, so a changed field shows at
 * once. Rows are shared and mutable: LevelDataManager writes the map position and LevelManager the
 * tracking fields, and every holder sees it.
 */
#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/random/RangeI.h"
#include "game/goals/level/Goal.h"

class ChallengeLevelData;
class ConfigRow;
class EnemyScenarioDefinition;
class Goal;
class MatchObjectDefinition;
class SaveData_HomeStats;
class SaveData_LevelStats;
class WindLoot;

// NONE marks a row that is no event level. IsEventLevel is true for any other value, so a new
// event type is picked up there, and by IsPassLevel and UsesGoalChains, without a change to them.
NAMED_ENUM(EventTypeID, NONE = 0, Type1_ResourceCollection = 1);

// One row of the level table: the description of a level or home area, the player's statistics for it, and the goals
// that the goal system attaches to it.
class LevelData : public EnableShared<LevelData> {
public:
    using GoalList = std::vector<Shared<Goal>>;

    static constexpr float StartZoomMultiplierIf4x3 = 1.267f;
    static constexpr char k_NUMBER_SIGN[] = "{#}";
    // Appended to LevelID to name the statistics record in a save: Level_1_5 is kept as
    // Level_1_5_stats. Existing saves carry names built this way, so a changed suffix would no
    // longer match them.
    static constexpr char k_levelDataTagSuffix[] = "_stats";
    static constexpr char k_homeStatsFileSuffix[] = "_homeStats";

    // Tuning values, set at start-up by Globals.
    static inline std::string k_levelProgressReward2 = "Dragon_Cosmos_0";
    static inline std::string k_levelProgressReward3 = "Dragon_Cosmos_Nest";
    static inline int k_baseWinsToReward1 = 3;
    static inline int k_baseWinsToReward2 = 5;
    static inline int k_baseWinsToReward3 = 9;
    static inline int k_winRequirementIncrement = 3;
    static inline RangeI k_countRangePerNormalFreeItem{1, 2};
    static inline float k_chanceOfFreeEggVaultInsteadOfChest = 0.25f;

    static Shared<LevelData> CreateLevelForDefaultEvent(const std::string& levelID);
    static int CountCompleteGoalsInList(const GoalList& goals);
    static GoalList GetHomeGoalIntoSaveList(const GoalList& chain);

    LevelData() = default;
    explicit LevelData(const ConfigRow& row);

    void PostLoadProcess();
    void LoadSaveFileData();
    void TryLoadHomeStats();
    void NoSaveFile_SetDefaults();
    void InitWithSaveFileData(const Shared<SaveData_LevelStats>& record);
    Shared<SaveData_LevelStats> GetSaveDataObject() const;
    void ResetWinSaveDataToUnlock(int winTimes);

    // One win is enough. The answer comes from TimesWon, so a win count set by
    // ResetWinSaveDataToUnlock makes a level completed as well.
    bool EverCompleted() const { return TimesWon > 0; }
    int TimesPlayed() const { return TimesWon + TimesLost; }
    bool IsEventLevel() const { return EventType != EventTypeID::NONE; }
    bool IsEventLevel_Type1_ResourceCollection() const { return EventType == EventTypeID::Type1_ResourceCollection; }
    bool IsALevel() const { return !IsAHomeArea; }
    // Only home areas and event levels are excluded. A row flagged IsChallenge, IsSecret or IsTest
    // still passes.
    bool IsPassLevel() const { return !IsAHomeArea && !IsEventLevel(); }
    bool HasWinCondition() const { return !LevelCompletion_PrefabName.empty(); }
    bool HasTimedChests() const { return !TimedChests_BasicSize.empty() && !TimedChests_BigSize.empty(); }
    // FreeReward_Chance2, RareRewardEgg and PremiumReward are not consulted, so this may be true
    // while they are null.
    bool HasPickAndChooseRewards() const { return FreeReward_Chance1 && FreeRewardEgg; }
    bool HasTomeTip() const { return !TomeTipID.empty(); }
    bool ShowEventBgPrefab() const { return !eventBgPrefabName.empty(); }
    bool HideWallAndTufts() const { return ShowEventBgPrefab(); }
    // Returns a reference into this row, valid only while the row lives. LoadSheet drops the rows
    // of the table, so hold the Shared row or copy the text to keep it longer.
    const std::string& GoalRewardPrefab() const { return _goalRewardPrefabRef; }
    std::vector<std::string> UnlockIDs() const { return m_levelUnlockIDs; }
    bool IsUnLock() const;
    int ChallengeStars() const;
    int MostChallengeStars() const; // what every stage of a challenge earns; 0 for a numbered level
    int DisplayStars() const;
    std::string LevelBanner() const;
    std::string NameOnMapOverride() const;
    Shared<MatchObjectDefinition> GetRandomEggRewardDef() const;
    void PlayLevelCompleteSound() const;

    Shared<ChallengeLevelData> GetChallengeV2Data() const;        // the stage to play next; null after the last
    Shared<ChallengeLevelData> GetChallengeStage(int wins) const; // the stage played after that many wins
    bool IsValidChallengeIndex(int index) const;
    float GetChallengeTimeLimit(int index) const;
    Shared<MatchObjectDefinition> GetChallengeReward(int index) const;

    bool HasProgressRewards() const { return !IsAHomeArea && !LevelProgressReward1.empty(); }
    int GetTotalWinsNeededForThisProgressReward() const;
    int GetWinsNeededForNextReward() const;
    float GetProgressPercentToProgressReward() const;
    std::string GetProgressRewardPrefabName() const;
    std::string GetProgressRewardPrefab() const { return GetProgressRewardPrefabName(); }

    void AddChainGoal(const Shared<Goal>& goal);
    bool TryVerifyUniqueLocalID_AndAddToGoalIDMap(const Shared<Goal>& goal);
    bool HasUncompletedGoals(GoalChainID chainId) const;
    void PutNextChainGoalIntoStarSlot(const GoalList& chain);
    void TryUpdateActiveGoalSetIfChainsExist();
    // Returned by value: the counters below fetch a fresh list on each call, and
    // GoalChainTotalCount does so three times. Keep the result in a local variable inside loops.
    // The goals themselves are shared, not copied.
    GoalList GoalChain(GoalChainID chainId) const; // empty when the level has no such chain
    GoalList GoalChainA() const { return GoalChain(GoalChainID::A); }
    GoalList GoalChainB() const { return GoalChain(GoalChainID::B); }
    GoalList GoalChainC() const { return GoalChain(GoalChainID::C); }
    bool HasGoalChainA() const { return GoalChainCountA() > 0; }
    bool HasGoalChainB() const { return GoalChainCountB() > 0; }
    bool HasGoalChainC() const { return GoalChainCountC() > 0; }
    bool HasAnyGoalChains() const { return GoalChainTotalCount() > 0; }
    int GoalChainCountA() const { return static_cast<int>(GoalChainA().size()); }
    int GoalChainCountB() const { return static_cast<int>(GoalChainB().size()); }
    int GoalChainCountC() const { return static_cast<int>(GoalChainC().size()); }
    int GoalChainTotalCount() const { return GoalChainCountA() + GoalChainCountB() + GoalChainCountC(); }
    int GoalsCompleteInChainA() const { return CountCompleteGoalsInList(GoalChainA()); }
    int GoalsCompleteInChainB() const { return CountCompleteGoalsInList(GoalChainB()); }
    int GoalsCompleteInChainC() const { return CountCompleteGoalsInList(GoalChainC()); }
    int GoalsCompleteInAllChains() const;
    GoalList AllStarGoals() const; // the goals that the level's save keeps
    int MaxStars() const;
    int GetNumStarGoalsComplete() const;
    int GoalsCompleteTotal() const { return GetNumStarGoalsComplete(); }

    // Statistics.
    int MaxStarsAchieved = 0;
    int HighScore = 0;
    int TimesWon = 0;
    int TimesWonSinceLastReward = 0;
    int NumProgressRewardsCollected = 0;
    int TimesLost = 0;
    float BestTime = -1; // seconds; 0 or less means none yet
    // Raises the price of going back: LevelManager::GetEnergyCost adds it to EnergyCost when there
    // is a saved visit to continue.
    int TimesExitedWithoutEnd = 0;
    bool IsDeleteCurrentLevel = false;
    Shared<SaveData_HomeStats> HomeStats;

    // Goals.
    UberDictionary<std::string, Shared<Goal>> AllGoalsIDMap{"ChainGoalIDMap", "LevelData"};
    GoalList ActiveStarGoals;
    UberDictionary<GoalChainID, GoalList> ChainGoals{"ChainGoals", "LevelData"};
    UberDictionary<FogGroupID, Shared<Goal>> FogGoals{"FogGoals", "LevelData"};

    // Identity, and the place on the level map (all from 1; -1 when not on the map).
    std::string LevelID;
    // A numbered level and its challenge carry the same index, so an index alone does not identify
    // a row. LevelManager::GetActiveLevelData picks between the two.
    int LevelIndex = -1;
    int LevelPageIndex = -1;
    int LevelPageBtnIndex = -1;
    // The version expected of a saved visit. On a mismatch LevelManager deletes the save of a
    // level, but that of a home area only when its number is negative.
    int MapVersion = -1;
    std::string LevelChainNumber;
    bool IsAHomeArea = false;
    bool IsChallenge = false;
    bool IsSecret = false;
    bool IsTest = false;
    EventTypeID EventType = EventTypeID::NONE;
    bool Saves = true;
    bool StartsVisible = false;
    // Owning pointers here and in Parents let parent and child keep each other alive. Clear
    // Children on every row before dropping the table, as LoadSheet and ForgetTheWorld do, or
    // linked rows are never freed.
    std::vector<Shared<LevelData>> Children; // rows that this one unlocks
    std::vector<Shared<LevelData>> Parents;

    // Rules.
    std::string LevelCompletion_PrefabName;
    int LevelCompletion_PrefabAmount = 0;
    // Values below 1 mean free entry, and earlier exits add nothing then.
    int EnergyCost = 0;
    Shared<EnemyScenarioDefinition> EnemyScenario;
    Shared<WindLoot> WindLootData;
    float TimeTarget_Good = 0;
    float TimeTarget_Great = 0;
    float TimeTarget_Epic = 0;
    int ScoreTarget_Good = 0;
    int ScoreTarget_Great = 0;
    int ScoreTarget_Epic = 0;
    Shared<ChallengeLevelData> ChallengeData_Version1;
    std::vector<Shared<ChallengeLevelData>> ChallengeData;
    float ChallengeTimeLimitSecondsPurchase = 60;
    std::vector<std::string> ShopTags;
    std::string ZarorodTowerID;

    // Rewards.
    std::vector<std::string> TimedChests_BasicSize;
    std::vector<std::string> TimedChests_BigSize;
    std::string LevelLootPrefix;
    Shared<MatchObjectDefinition> FreeRewardEgg;
    Shared<MatchObjectDefinition> RareRewardEgg;
    Shared<MatchObjectDefinition> FreeReward_Chance1;
    Shared<MatchObjectDefinition> FreeReward_Chance2;
    Shared<MatchObjectDefinition> PremiumReward;
    float PremiumRewardChance = 0;
    Shared<MatchObjectDefinition> FreeCoin1;
    RangeI FreeCoin_CountRange{1, 1};
    bool CreationLootDisabled = false;
    Shared<MatchObjectDefinition> EliteReward_Nest;
    Shared<MatchObjectDefinition> ExaltedReward_Nest;
    int MaxFreeLoot = 0;
    std::string LevelProgressReward1;
    std::string RewardPrefabNameEarned;

    // Presentation.
    int LevelCompleteSoundIndex = 3;
    int MusicTrackIndex = -1;
    std::string TomeTipID;
    bool ShowArrowOnTomeTip = false;
    std::string LevelStartTipID;
    Vec3 StartCameraVars; // x, y and zoom
    float StartZoom4x3Override = 0;
    // Tells whether StartCameraVars was given. Set both together, since the vector alone does not
    // show it.
    bool HasStartCameraVars = false;
    std::string eventBgPrefabName;
    Vec3 eventBgPrefabPos;
    Vec3 eventBgPrefabScale;
    // Written when LevelManager::GetActiveLevelData picks the row for play: 7 for the numbered
    // level at index 7, or 7_2 for its challenge after one win, as the second stage comes next.
    std::string trackEventLevelID;
    int levelIdxForTutor = 0;

private:
    bool UsesGoalChains() const { return !IsPassLevel(); }
    void ReadIdentity(const ConfigRow& row);
    void ReadTargets(const ConfigRow& row);
    void ReadChallenge(const ConfigRow& row);
    void ReadSetting(const ConfigRow& row);
    void ReadRewards(const ConfigRow& row);
    std::string DoLevelNameAndBannerSubstitutions(const std::string& text) const;

    std::string m_locKey_levelBanner;
    std::string m_locKey_nameOnMapOverride;
    std::string _goalRewardPrefabRef;
    std::vector<std::string> m_levelUnlockIDs;
};
