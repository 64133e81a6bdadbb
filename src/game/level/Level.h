#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/data/IntVector2.h"
#include "game/core/time/TimeStamp.h"
#include "game/core/time/Timer.h"
#include "game/level/LevelStates.h"
#include "game/persistence/service/ISavedLevel.h"
#include "game/services/analytics/LevelUtils.h"
#include "game/world/maps/MapData.h"

class Cell;
class ChallengeLevelData;
class Component_Kivo_IsModal;
class DrawnObject;
class Goal;
class LevelData;
class UIPanel_LevelComplete;
class LootTable;
class Monster;
class SaveData_DrawnObject;
class SaveData_Goal;
class SaveData_HomeStats;
class SaveData_Level;
class SaveData_LevelStats;

// One loaded play area: a numbered level, an event level or the home camp. It builds the board from its map and save,
// keeps the score and the clocks, saves itself, and plays the sequences that end a visit.
class Level : public EnableShared<Level>, public ISavedLevel {
public:
    static inline const std::string LevelHomeID = "Level_Home";
    // Where things without a cell come down in the camp: on the open land of its first area, below the top bar, so
    // that a reward orb brought home from a level is seen and can be tapped before any fog is opened.
    static inline const Vec2 Level_Home_Spring_Position{-2.776f, 18.013f};
    // A level's rewards come home in an orb this much larger than a plain one, labelled for a level or an event.
    static constexpr float kLevelLootOrbScale = 1.5f;
    static constexpr const char* kLevelLootOrbLabels[] = {"Script/Level_OrbRewardsLable",
                                                          "Dialogs/Engagement_Event_Event_Bonus"};
    static inline float s_winDeadTileRestorePointsMult = 0.2f;
    static inline bool UnlockedAnyCamps = false;
    static inline Shared<Timer> TimeUntilCanReplayDiscoverySound;
    static inline Shared<MapData> mapDataHome;    // parsed once a run
    static inline bool isOpenPremiumShop = false; // holds the victory sequence

    // What the HUD shows of a level hears of it through these: the level set up and playing, its start tip gone, the
    // victory begun, the win banner up, the star tally begun, and the tally done, when the menu of what to bring home
    // comes.
    static inline Event<> OnStartedPlaying;
    static inline Event<> OnStartTipFinished;
    static inline Event<> OnVictoryBegun;
    static inline Event<> OnWinBannerShown;
    static inline Event<> OnStarTallyBegun;
    static inline Event<> OnTallyDone;
    static inline Event<> OnDefeatShown;
    // Raised with the level's id as a win counts for the tasks of the day and of the events; the first win of the
    // first level does not count.
    static inline Event<const std::string&> OnWinCounted;
    // Raised with the level's points as a gain raises those of the camp, and as a saved level's points are loaded:
    // the achievements and the leaderboard count them.
    static inline Event<int> OnHomePointsGained;
    static inline Event<int> OnPointsLoaded;
    // Raised as the level's autosave falls due, before it saves: the buffs that ran out go. And as a home area has
    // loaded, when the rewards kept for the camp come down.
    static inline Event<> OnAutoSaveDue;
    static inline Event<> OnHomeRewardsDue;
    // Raised as play begins, before the goals are refreshed: the shop's pips and banners follow the area.
    static inline Event<> OnPlayBeginning;
    // What the remote gifts do as a won level goes home, as they give it from the start of the program: they may not
    // pop while it goes and may again once it is home, and pop once the map shows.
    static inline std::function<void(bool)> RemoteGiftsMayPop;
    static inline std::function<void()> PopRemoteGifts;
    // What the HUD answers while it stands: whether the tip window stands open, and the screen of a won level.
    static inline std::function<bool()> IsTipWindowShowing;
    static inline std::function<Ref<UIPanel_LevelComplete>()> WinScreen;
    // Takes a level that was won or lost out of the back key's path, as the application object sets it at start-up.
    static inline std::function<void(const std::string& levelID)> DropFromBackPath;

    // Null when the level could not be built; LastLoadError then says why.
    static Shared<Level> Load(const std::string& levelName);
    static const std::string& LastLoadError() { return s_lastLoadError; }
    // The map and the table row were sound, and the level broke on what its save holds.
    static bool LastLoadFailedOnSave() { return s_lastLoadFailedOnSave; }
    static std::string GetLevelResourceName(const std::string& levelName);
    static std::vector<MapData::AdditiveMapInfo> GetAdditiveMapResourceNames(const std::string& levelName);
    static bool IsHomeLevel(const std::string& name) { return name == LevelHomeID; }
    static bool Exists(const std::string& levelID);
    static void ReloadFromSave();
    // The camp's map is read again on its next use: a new game may have another content or spending.
    static void ForgetHomeMap();
    static void TakeHomeRewardItemList();
    // The label, as a term or its text, marks an orb that a level's rewards came home in.
    static bool IsLevelLootOrbLabel(const std::string& label);
    static Ref<DrawnObject> CreateLevelLootOrb(const std::vector<Shared<SaveData_DrawnObject>>& loadedObjs);
    static void DropLevelLootOrb(Ref<DrawnObject> orb);
    static void DropLevelLootOrb_UseForGiveReward(Ref<DrawnObject> orb);
    static int TryGetCampHighScore();
    // What the analytics reports of the level's start and end tell of it now; none for a missing level.
    static std::optional<LevelFacts> ReportedFacts(const Shared<Level>& level);
    static int TryGetCampHealLandCount();
    static int TryGetCampUnhealLandCount();
    static bool TryGetUnlockInFogCount(FogGroupID fogGroupID, int& count);

    static std::string GetSaveFileName(const std::string& levelID) { return levelID + ".txt"; }
    static Shared<SaveData_Level> LoadSaveFileWithID(const std::string& id);
    static bool LevelSaveFileExists(const std::string& levelID);
    static void DeleteSaveFileAndBackup(const std::string& levelID);
    static int GetSaveFileMapVersion_IfSaveExists(const std::string& levelID);
    static int GetMostCurrentMapVersionNumber(const std::string& levelID);
    static bool IsSaveFileMapVersionCurrent(const std::string& levelID);

    explicit Level(std::string levelName);

    bool IsHomeLevel() const { return IsHomeLevel(ID); }
    LevelStateID State() const { return m_state; }
    LevelCompleteStateID CompletedState() const { return m_completedState; }
    LevelDefeatedStateID DefeatedState() const { return m_defeatedState; }
    PointsTallyStateID PointsTallyState() const { return m_pointsTallyState; }
    // The challenge stage that this visit plays, which stays its own once the win is counted.
    Shared<ChallengeLevelData> ChallengeStageInPlay() const;
    Timer& PlayerTime() { return m_playerTime; }
    Timer& SessionDuration() { return m_sessionDuration; }
    UberDictionary<FogGroupID, Shared<Goal>>& FogGoals();

    void LoadComplete_StartPlaying();
    bool ShowLevelStartTipAndStartMusic();
    void StartMusic();
    void TomeTipFinishedShowing();
    void Update();
    bool ShouldSimulateLevel() const;
    bool AllowGoalProgress() const;
    void SetState(LevelStateID newState);
    void UpdatePointsCount(int delta, bool isBonusPoints = false);
    void BringHomeMenuDone();
    void BringHomeItems_CheckForAndDrop();
    void BringHomeItems_Drop(const std::vector<Shared<SaveData_DrawnObject>>& loadedObjs,
                             const std::string& bringLevelId);
    bool Update_Instant_UnSummonAll();

    std::string SaveFileName() const { return GetSaveFileName(ID); }
    bool HasSaveFile() const { return LevelSaveFileExists(ID); }
    const std::string& SavedLevelId() const override { return ID; }
    Shared<SaveData_Level> GetSaveDataObject() override;
    // The row's statistics.
    Shared<SaveData_LevelStats> GetStatsSaveDataObject() const override;
    Shared<SaveData_HomeStats> GetHomeStatsSaveDataObject() override;
    bool IsSavedEventLevel() const override;
    void AutoSave();
    void AutoSave_PKLevel();
    void FitNewLandPos();

    std::string ID;
    Shared<LevelData> Data;
    int Points = 0;
    LevelStateID m_state = LevelStateID::NONE;
    ResettingStateID m_resettingState = ResettingStateID::NONE;
    std::vector<Ref<Component_Kivo_IsModal>> ActivePausers; // the level stands still while it holds one
    bool LoadComplete = false;
    bool ResumedVisit = false; // the board came from the save of an earlier, unfinished visit
    bool RewardsSavedToFile = false;
    bool LevelComplete = false;

    // Fitting a camp save that predates the current home map: objects are lifted out of the lands P3 and A4, and the
    // board places them again on the cells that the fog map lists.
    bool isFiting = false;
    bool isUnlockFog_P3 = true;
    bool isUnlockFog_A4 = true;
    bool isNeedMovingDrawnObject = false;
    std::vector<Shared<SaveData_DrawnObject>> oldCellData_P3;
    std::vector<Shared<SaveData_DrawnObject>> oldCellData_A4;
    std::vector<IntVector2> nowCellData_P3;
    std::vector<IntVector2> nowCellData_A4;

private:
    void Build(const std::string& path);
    void FindTableRow();
    Shared<MapData> ReadMap(const std::string& path);
    void StartGoals();

    void LoadSaveFileIntoMemoryIfExists();
    void LoadSaveFileIntoMemoryIfExists_ForPKLevel();
    void CheckVerifyMemoryIfExists(const Shared<MapData>& map, bool versusLevel);
    void InitWithSaveFileData();
    void TryInitLevelGoal(const Shared<SaveData_Goal>& goalData);

    static Shared<MapData> HomeMap();
    void UpgradeFogLayout(const Shared<MapData>& map);
    void LiftObjectsOutOfOldLands();
    static bool NeedsMigrationForPremiumLand(const std::string& levelId);
    static void MigrateCampForPremiumLand(const Shared<MapData>& map);

    void Update_AutoSave();
    void Update_Playing();
    void BeginVictory();
    void ReportVictory();
    void MarkSaveForDeletion();
    bool TakeStepDelay();

    void Update_Complete();
    void Update_Complete_HealDeadLand();
    void Update_Complete_BringDeadThingsToLife();
    void Update_Complete_CreateLife();
    void Update_Complete_UnSummon();
    void Update_Complete_Stars();
    void Update_Complete_Points();
    void Update_Complete_Points_TickUp();
    void Update_Complete_Points_WaitForContinueTap();
    void CollectDecayedObjects();
    void CollectPickupsLeftOnTheBoard();
    void BeginHealing();
    void BeginCreatingLife();
    void BeginUnSummon();
    void ShowWinBanner();
    void BeginStarTally();
    void StarSlam(int starNum);
    void Win_ShowScoreUIChunk();
    void CheckHighScore();
    static void AttachQualityStampTo(WinStampTierID stampQuality, Ref<SceneObject> attachTo);
    void ExitAfterWin();
    // Counts the win and saves it, once: as soon as the win panel has shown its results.
    void LockInWin();
    void LevelComplete_LockInAccomplishedGoals();
    void LevelComplete_LockInLevelStats();
    void LevelComplete_LockInAnyProgressRewards();

    void Update_Defeat();
    void SummonOnslaught();
    void ExitAfterDefeat();
    void Update_Resetting();
    void ExitAfterReset();
    void SaveEndOfVisit();
    static void ShowLevelMapAtHome(bool playProgress);

    static inline std::string s_lastLoadError;
    static inline bool s_lastLoadFailedOnSave = false;

    LevelCompleteStateID m_completedState = LevelCompleteStateID::NONE;
    LevelDefeatedStateID m_defeatedState = LevelDefeatedStateID::NONE;
    StarTallyStateID m_starTallyState = StarTallyStateID::NONE;
    PointsTallyStateID m_pointsTallyState = PointsTallyStateID::NONE;
    std::string m_filePath;
    Timer m_stateDelay{1.0f};
    Timer m_playerTime{0.0f};
    Timer m_sessionDuration{0.0f};
    Timer m_uiTickUpTime{0.5f};
    float m_secondsResultShown = 0;
    WinStampTierID m_scoreStamp = WinStampTierID::NONE;
    std::deque<Ref<Cell>> m_deadCells;
    std::deque<Ref<DrawnObject>> m_decayedObjects;
    std::deque<Ref<Monster>> m_monstersToUnSummon;
    Shared<LootTable> m_winSpawnTable;
    int m_winSpawnLifeOnEmptyTilesUntilThisManyRemain = 0;
    bool m_startedMusic = false;
    bool m_winLockedIn = false;
    bool m_exitBooked = false; // the result of the visit counts once, however long the scene change takes
    float autoSaveElapsed = 0;
    TimeStamp autoServerTime{600};
    int soundSkipper = 20;
};
