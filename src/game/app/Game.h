#pragma once

#include "game/core/play/PlayState.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/level/PlayLevel.h"

class DailyQuestManager;
class FatalFailurePopup;
class Level;
class LevelData;
class Scene_Loading;
class ZoFriendCamp;
class ZoPlayer;
class ZoUserModel;

namespace TumlinsTimer {
class Timer_DeadTime;
}

// The application object. It boots the services, loads every table and save, then drives the frame loop and all
// changes of area. It is made with the loader scene and outlives every later scene.
class Game : public Component, public PlayState, public PlayLevel {
public:
    static Ref<Game> Instance() { return s_instance; }

    // The versus events' requests, each built from the event's key, match and leaderboard.
    static void ActivityCompetition_Init();
    static void ActivityCompetition_ActiveMatch(bool active);
    static void ActivityCompetition_StartMatch();
    static void ActivityCompetition_MatchInfo(bool useNetBar);
    static void ActivityCompetition_Update(int taskIndex, int add);
    static void ActivityCompetition_SkipMatch();
    static void ActivityCompetition_ClaimMatchRankReward(int rank, int collectPos);
    static void ActivityCompetition_GetRankingList();
    static void ActivityCompetition_ClaimedLeaderBoard();
    static void ActivityCompetition_update_profile();
    static void ActivityPKLevel_Init();
    static void ActivityPKLevel_ActiveMatch(bool active);
    static void ActivityPKLevel_StartMatch();
    static void ActivityPKLevel_MatchInfo(bool useNetBar);
    static void ActivityPKLevel_Update(int taskIndex, int add);
    static void ActivityPKLevel_SkipMatch();
    static void ActivityPKLevel_ClaimMatchRankReward(int rank, int collectPos);
    static void ActivityPKLevel_GetRankingList();
    static void ActivityPKLevel_ClaimedLeaderBoard();
    static void ActivityPKLevel_update_profile();

    // The ranking lists of the competitive activities, one request per kind and scope. Each marks its kind as the
    // one that the next ranking-list answer belongs to, and keeps the callback that runs once that list is filed.
    static void FriendRankingList_Point(Action<> successCallback);
    static void LeagueRankingList_Point(Action<> successCallback);
    static void GlobalRankingList_Point(Action<> successCallback);
    static void FriendRankingList_Event(Action<> successCallback);
    static void LeagueRankingList_Event(Action<> successCallback);
    static void GlobalRankingList_Event(Action<> successCallback);
    static void FriendRankingList_Competition(Action<> successCallback);
    static void LeagueRankingList_Competition(Action<> successCallback);
    static void GlobalRankingList_Competition(Action<> successCallback);
    static void FriendRankingList_PKLevel(Action<> successCallback);
    static void LeagueRankingList_PKLevel(Action<> successCallback);
    static void GlobalRankingList_PKLevel(Action<> successCallback);
    static void FriendRankingList_CrazyVoriv(Action<> successCallback);
    static void LeagueRankingList_CrazyVoriv(Action<> successCallback);
    static void GlobalRankingList_CrazyVoriv(Action<> successCallback);

    // The friend requests. Each keeps its callbacks in its function's one pending pair, replacing those of an earlier
    // call, until the reply comes; a success callback that takes a text gets the reply's data.
    using FriendReply = Action<const std::string&>;
    static void FriendsSystem_MyFriends(FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_FriendMessages(FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_RecommendFriends(FriendReply successedCB, Action<> failedCB);
    // These show the progress bar until the reply.
    static void FriendsSystem_AcceptFriend(const std::string& friendUID, FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_DeclineFriend(const std::string& friendUID, FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_SendGift(const std::string& friendUID, FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_AcceptGift(const std::string& friendUID, FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_DeclineGift(const std::string& friendUID, FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_InviteFriend(const std::string& friendUID, FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_DeleteFriend(const std::string& friendUID, FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_SearchFriendByTag(const std::string& tag, FriendReply successedCB, Action<> failedCB);
    // The pip callback runs when messages wait, the tag callback once the player's tag is known.
    static void FriendsSystem_SocialInit(Action<> showPipSuccessedCB, Action<> myTagCB);
    // A confirmation sent under an id is answered as the same request each time it is sent.
    static void FriendsSystem_ConfirmInvite(Action<> successedCB, const std::string& requestId = {});
    // The player's own friend tag, kept in the key/value store ("myselfTag"); an empty tag is not stored.
    static std::string MyselfTag();
    static void SetMyselfTag(const std::string& tag);

    static bool IsModalShowingInLevel();
    static bool AndroidBackButtonOrESCPressed();

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    bool HasFailed() const { return !IsEnabled(); }
    bool ScrollLockActive() const { return ScrollLock_SavedState; }
    bool IsCampUnlocked() const { return !m_mostRecentHomeID.empty(); }
    bool IsSceneLoadPending() const { return _isWaitingForFlushToLoadScene || _isLoadingLevel; }
    void GetServerUtcTime(Action<DateTime> callback, Action<> failCallBack = {});
    void Event_ContactUsTapped();
    void ShowFatalFailurePopup(const std::string& reason = "");
    void OnSyncError(const std::string& errorCode, const std::string& errorMessage);

    void LevelCompleted();
    void Defeated();
    void Quit();
    void AndroidQuitConfirmed();
    void RunShutdownTasks();
    void TrackCoreAction();

    bool TryShowRatingDialog();
    void ShowPreRateDialog();
    void ShowSimpleAppRateFlowiOS() { ShowPreRateDialog(); }
    void Event_PreRatingDialog_Response_YES();
    void Event_PreRatingDialog_Response_NO();
    void Event_PreRatingDialog_Response_Close();
    void Event_EmailNegativeFeedbackRequested();
    void TryAskForNotificationPermission_PreRequestDialog_DENIED();

    void LoadLevel(std::string levelID);
    void LoadLevel(std::string levelID, const std::string& loadText);
    void LoadLevel_ForPKLevel(std::string levelID);
    void Request_LoadHome(bool fallbackToWorld = false);
    void Request_LoadWorldMap();
    void Request_LoadWorldMap(bool saveState, bool needShowScreenTransition);
    void Request_LoadGuildHome();
    void LoadGuildHome();
    void LoadFriendCamp(const Shared<ZoUserModel>& user, const Shared<ZoFriendCamp>& campData);
    void LoadVorivTwo(Action<> enterVorivTwoFinishCB = {});
    void EndLevel();
    void FlushAndLoadScene(SceneID sceneId, const std::string& loadText);
    void ReloadFromSave();

    void SaveCurrentSceneAndPlayerData(bool syncRemote = false);
    // Whether what is in memory is a whole game that may be saved.
    bool CanSave() const;
    void TrySaveLevel_OrResetCompletedLevel(bool syncRemote);
    void PreSceneChange(const std::string& nextLevelID);
    void PreSceneChange(bool saveState);
    void DeleteCurrentLevelNow();
    void DeleteCurrentLevelOnEnterLevelExist();
    void SaveOrResetLevelData_PkLevel();
    void DeleteLevelData_PKLevel(const std::string& levelID);

    void SetScene(SceneID scene);
    void SetLevel(const Shared<Level>& level) { CurrentLevel = level; }
    void SceneExitCleanup();
    void SceneChangeCleanup();

    static void ShowScreenTransition(const std::string& text);
    static void HideScreenTransition();
    static void SetScreenTransitionProgress(float progress, const std::optional<std::string>& text = std::nullopt);
    static void SetScreenTransitionProgressText(const std::string& text);
    void SetLoadingPercentage(int percent);
    void SetLoadingPercentage(const std::string& text);

    SceneID m_currentScene = SceneID::GAME_LOADER;
    SceneID m_previousScene = SceneID::APP_LOADER;
    bool m_gameDataLoaded = false;
    std::string m_nextLevelID;
    std::string m_last_nextLevelID; // the target, parked while the loading scene stands between two areas
    bool isAsyncLoad = false;
    bool isNotNeedLoadingScene = false;
    std::string GamePreviouslyExitedOnLevelID;
    std::string m_mostRecentHomeID;
    std::string m_guildHomeID = "Level_GuildHome";
    std::string m_levelIDJustCompletedForFirstTime;
    std::string m_levelJustWon;
    std::string m_mostRecentLevelID;
    bool DeleteCurrentLevel = false; // the current level's save goes when the level is left
    Shared<Level> CurrentLevel;
    bool ShowingObjectInfoBar = true;
    bool ScrollLock_SavedState = false;
    bool NotificationPermissionPromptShown_1 = false;
    bool NotificationPermissionPromptShown_2 = false;
    bool hasShownUpdateMessage = false;
    bool IsLoadingNormalLevel = false;
    bool isTutoringUnlockChest = false;
    bool didFirstSceneLoad = false;
    bool isNeedTips = false; // the map-move tip plays after the next level load
    Shared<::DailyQuestManager> DailyQuestManager;
    Shared<ZoPlayer> player;
    DateTimeOffset nextRefreshTimeShopTime;
    std::string nextRefreshTimeShopStr = "timeshop_refreshtime";

    Ref<FatalFailurePopup> fatalFailurePopup;
    Ref<Camera> UIVFX_Camera;
    std::vector<Ref<SceneObject>> _enableAfterLoading;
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
    Shared<TumlinsTimer::Timer_DeadTime> nextRefreshTimeShopTimer;
    Shared<ZoUserModel> i_user;
    Shared<ZoFriendCamp> i_campData;
    Ref<Scene_Loading> gameLoader;
};
