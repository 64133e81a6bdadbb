/*
 * Declares the one application object through which start-up, area changes, saving and the prompts
 * to the player pass. Start-up runs as routines spread over frames, and m_gameDataLoaded marks its
 * end. An area change names its target in m_nextLevelID, and a step in the frame loop later builds
 * that level and enters it. Flags carry the progress of both between frames, so a method that
 * starts such work can return long before the work is done.
 */
#pragma once

#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/events/versus/VersusRequests.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/level/PlayLevel.h"
#include "game/social/friends/FriendRequests.h"
#include "game/social/rankings/RankingRequests.h"

class DailyQuestManager;
class FatalFailurePopup;
class Level;
class LevelData;
class Scene_Loading;
class ZoFriendCamp;
class ZoUserModel;

namespace TumlinsTimer {
class Timer_DeadTime;
}

// The application object. It boots the services, loads every table and save, then drives the frame loop and all
// changes of area. It is made with the loader scene and outlives every later scene.
class Game : public PlaySession,
             public PlayState,
             public PlayLevel,
             public VersusRequests,
             public RankingRequests,
             public FriendRequests {
public:
    // Never creates the object: until s_instance has been set, the caller gets an empty Ref.
    static Ref<Game> Instance() { return s_instance; }

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Failure is kept as the enabled state of this object and has no flag of its own, so switching
    // the object off for another reason would read as a failure too. LoadGameData asks after its
    // waits and stops when the answer is yes.
    bool HasFailed() const { return !IsEnabled(); }
    // A reload reads the saves again, over frames: what is in memory is half of one game and half of another.
    bool IsReadingSaves() const { return m_readingSaves; }
    // Covers both phases of a change, the wait for the flush and the load itself.
    // Update_FinishLevelLoad uses it to tell whether another load is already on its way after an
    // error.
    bool IsSceneLoadPending() const override { return _isWaitingForFlushToLoadScene || _isLoadingLevel; }
    void GetServerUtcTime(Action<DateTime> callback, Action<> failCallBack = {});
    void Event_ContactUsTapped();
    void ShowFatalFailurePopup(const std::string& reason = "");
    void OnSyncError(const std::string& errorCode, const std::string& errorMessage);

    void LevelCompleted() override;
    void Defeated() override;
    void Quit();
    void AndroidQuitConfirmed();
    void RunShutdownTasks();
    void TrackCoreAction();

    bool TryShowRatingDialog();
    void ShowPreRateDialog();
    // Opens the dialog directly, without the conditions that TryShowRatingDialog checks first.
    void ShowSimpleAppRateFlowiOS() { ShowPreRateDialog(); }
    void Event_PreRatingDialog_Response_YES();
    void Event_PreRatingDialog_Response_NO();
    void Event_PreRatingDialog_Response_Close();
    void Event_EmailNegativeFeedbackRequested();
    void TryAskForNotificationPermission_PreRequestDialog_DENIED();

    void LoadLevel(std::string levelID) override;
    void LoadLevel(std::string levelID, const std::string& loadText);
    void LoadLevel_ForPKLevel(std::string levelID) override;
    void Request_LoadHome(bool fallbackToWorld = false) override;
    void Request_LoadWorldMap() override;
    void Request_LoadWorldMap(bool saveState, bool needShowScreenTransition) override;
    void Request_LoadGuildHome();
    void LoadGuildHome();
    void LoadFriendCamp(const Shared<ZoUserModel>& user, const Shared<ZoFriendCamp>& campData);
    void LoadVorivTwo(Action<> enterVorivTwoFinishCB = {}) override;
    void EndLevel() override;
    void FlushAndLoadScene(SceneID sceneId, const std::string& loadText);
    void ReloadFromSave() override;

    void SaveCurrentSceneAndPlayerData(bool syncRemote = false);
    // Whether what is in memory is a whole game that may be saved.
    bool CanSave() const;
    void TrySaveLevel_OrResetCompletedLevel(bool syncRemote);
    void PreSceneChange(const std::string& nextLevelID);
    void PreSceneChange(bool saveState);
    void DeleteCurrentLevelNow();
    void DeleteCurrentLevelOnEnterLevelExist() override;
    void SaveOrResetLevelData_PkLevel();
    void DeleteLevelData_PKLevel(const std::string& levelID);

    void SetScene(SceneID scene);
    // Only swaps the shared handle; it neither builds the new level nor tidies up after the old
    // one. EnterHomeArea reads CurrentLevel, so the level must be set before a home area is
    // entered.
    void SetLevel(const Shared<Level>& level) { CurrentLevel = level; }
    void SceneExitCleanup();
    void SceneChangeCleanup();

    static void ShowScreenTransition(const std::string& text);
    static void HideScreenTransition();
    static void SetScreenTransitionProgress(float progress, const std::optional<std::string>& text = std::nullopt);
    static void SetScreenTransitionProgressText(const std::string& text);
    void SetLoadingPercentage(int percent);
    void SetLoadingPercentage(const std::string& text);

    // While this is SCENE_SWITCH, Update_FinishLevelLoad leaves the requested level alone.
    SceneID m_currentScene = SceneID::GAME_LOADER;
    SceneID m_previousScene = SceneID::APP_LOADER;
    bool m_gameDataLoaded = false;
    // The level that Update_FinishLevelLoad will build. The name of the friend camp makes that
    // step stand aside.
    std::string m_nextLevelID;
    bool isAsyncLoad = false;
    std::string GamePreviouslyExitedOnLevelID;
    std::string m_guildHomeID = "Level_GuildHome";
    std::string m_mostRecentLevelID;
    Shared<Level> CurrentLevel;
    bool NotificationPermissionPromptShown_1 = false;
    bool NotificationPermissionPromptShown_2 = false;
    bool hasShownUpdateMessage = false;
    bool didFirstSceneLoad = false;
    // The member hides the type of the same name inside the class, hence the leading colons.
    // EnterHomeArea dereferences it unchecked, so it must be filled before the first home area is
    // entered.
    Shared<::DailyQuestManager> DailyQuestManager;
    // The key under which the shop's next refresh time is saved. With another key the saved time
    // would not be found, and the shop would wait for the coming midnight.
    std::string nextRefreshTimeShopStr = "timeshop_refreshtime";

    Ref<FatalFailurePopup> fatalFailurePopup;
    std::vector<Ref<SceneObject>> _enableAfterLoading;
    // FillDiagnosticLabels writes the value stored as last_firebase_id here, not a step. This
    // label and the next two may be left unset, in which case they are skipped.
    Ref<Label> stepLabel;
    Ref<Label> userIdLabel;
    Ref<Label> appVersionLabel;

private:
    Routine LoadGameData();
    Routine InitServive();
    Routine LoadConfiguration();
    bool postZoServicesInitAwake();
    void FillDiagnosticLabels();
    void SetLoadedObjectsActive(bool active);
    void OnGameLoad();
    void OnLowMemory();

    // The step number starts at 1 and is carried on by reference between calls. True ends the
    // start-up loop; waitOneFrame asks the caller to let a frame pass before the next call.
    bool InitializeNextScript(int& scriptCount, bool& waitOneFrame);
    bool RunStartupStep(int step); // false while the step holds
    bool LoadSaveStore();
    void StartSaveStoreLoad();
    void MigrateSaveStore();
    void LoadGameState(const std::string& failureEvent);
    void FailSaveStoreLoad(const std::string& saveEvent);
    void LoadPlayerRecord();

    Routine Reload();
    bool TryReloadFrameAction(int& step);

    void OnRatingFailed(int errorCode);

    bool RefusesLevelLoads();
    void BeginLevelLoad(const std::string& loadText);
    void TryShowInterstitial();
    void ReportLevelLeft();
    void DeleteLevelSave(const std::string& operation);
    // The text is taken by value because a routine lives on after the call that made it, and a
    // reference could dangle after the first wait. The same holds for loginAsync.
    Routine ChangeAndLoadScene(SceneID sceneId, std::string loadText);
    void LoadVantelScene(SceneID scene, const std::string& loadText);
    Routine loginAsync(std::string name, std::string text);
    Routine LoadCampScene();
    void OnSceneLoaded(const std::string& sceneName);
    Ref<Scene_Loading> LoadingScreen();

    void Update_FinishLoadingFriendCamp();
    void Update_FinishLevelLoad();
    void CompleteLevelLoad();
    void SetUpLevelCamera();
    void AbandonLevelLoad(const std::string& levelID);
    void EnterHomeArea();
    void ShowMapMoveTip();
    void RefreshTimedShop();
    void SetTimedShopRefresh(DateTimeOffset time);
    void ArmTimedShopTimer();
    void OnTimedShopDeadline();
    void OnGameEnterCamp();
    void OnInAppMessage(const std::string& message);
    Routine Billing_query();

    static inline Ref<Game> s_instance;

    bool m_gameDataStartedLoading = false;
    // True means that the core boot is done. It is the last thing postZoServicesInitAwake sets,
    // and LoadGameData refuses to go on without it.
    bool waitForCoreBootCompleted = false;
    bool m_readingSaves = false; // a reload is half done: what is in memory must not be saved
    bool _didStartGameDataLoad = false;
    bool _didFinishGameDataLoad = false;
    bool _didFailGameDataLoad = false;
    bool _isLoadingLevel = false;
    bool _isWaitingForFlushToLoadScene = false;
    bool _didReceiveFlushToLoadLevel = false;
    std::string _waitingForFlushLoadingText;
    SceneID _loadSceneIdAfterFlush = SceneID::APP_LOADER;
    // Kept so that ArmTimedShopTimer can remove the running timer before it adds the next.
    Shared<TumlinsTimer::Timer_DeadTime> nextRefreshTimeShopTimer;
    Shared<ZoUserModel> i_user;
    Shared<ZoFriendCamp> i_campData;
    Ref<Scene_Loading> gameLoader;
};
