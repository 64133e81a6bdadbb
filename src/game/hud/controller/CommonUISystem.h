#pragma once

#include "game/goals/tutorial/TutorStep.h"
#include "game/ui/framework/UIManager.h"

class Component_Kivo_BringHomeMenu;
class DrawnObject;
class LevelData;
class MatchedEventSystem;
class UIPanelDataBase;
class UIPanel_FriendPanel;
class UIPanel_LevelComplete;
class UIPanel_Loading;
class UIPanel_MainPanel;
class UIPanel_RestoreButton;
class UIPanel_TomeTipDialog;
class UI_CloudKey_Tip;
class UI_SalesPackBtnComponent;
class PopupUIBase;

// Owns the HUD. It prepares the main panel whenever an area becomes ready, and decides once a second which of its
// entries show.
class CommonUISystem : public Component {
public:
    // A new game reads its deep link and unlocks its fog as it first enters the camp.
    static void StartNewGame() { isFirstCheckDeepLinkReceivedData = isFirstEnterGameForFogUnlock = true; }

    static constexpr int frontUIDepth = 29;
    static constexpr int k_NO_ACTIVE_GOAL_PANEL = -1;

    static Ref<CommonUISystem> Instance() { return s_instance; }
    // The HUD panel, or none while there is no HUD.
    static Ref<UIPanel_MainPanel> MainPanel() { return s_instance ? s_instance->mainPanel : Ref<UIPanel_MainPanel>(); }

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void ResetMainPanel_ForLevelOrHome(const Shared<LevelData>& levelData);
    void ResetMainPanel_ForFriendsCamp(const std::string& name, const std::string& avatorIcon, int starCount,
                                       int powerCount, int score);
    void HideMainPanel_ForNoLevelWinUI();
    void SetPlayerInfo();
    void SetProFilePicUrl(const std::string& profile);
    void ShowOrHide_CommonBtn();
    void TryShowDeepLink();
    void CheckAndRunVorivTutor(TutorStep step);

    // Steps of the ticks that features also ask for.
    void UpdatePerSixtySecond_UserLayerTimer();
    // The day's tasks move on only when asked; this asks once the date has changed, and redraws their button.
    void RollOverDailyTasks();
    void UpdateCycleGift();
    void UpdateWonderLand();
    void UpdateTumlinPowerPass();
    void UpdateSuperPack();

    // What features call when their state has changed.
    void RefreshSceneItemLockIcon();
    void RefreshTumlinsBookPIP();
    void RefreshDailyActivityPip();
    void RefreshDailyActivityPipCB();
    void ShowOrHideEventBtn();
    void RefreshUberShop();
    void CreateOrRefreshTipHeadLine(const std::string& strKey);
    void RefreshTipHeadLine();
    void Refresh_ByChangeLanguage();
    void ResetGoal();
    void SetOrganize_PropsLabelValue(int value);
    void SetOrganize_PropsActive(bool isShow);
    void CreateOrganize_Props() {}
    void DestoryLeagueChest_Tip();
    void ShowEventRankChange(int changeRank);
    std::string UID_Myself() const;
    void SetUID_Myself(const std::string& id);
    void RefreshTumlinInfinityEnergy(bool canShow);
    void RefreshLimitOrganize(bool canShow);
    void RefreshLimitVoriv(bool canShow);
    void InitSalesPackBtn();
    Ref<UI_SalesPackBtnComponent> GetSalesPackBtn(const std::string& key) const;

    Ref<UIPanel_MainPanel> mainPanel;
    Ref<UI_CloudKey_Tip> ui_CloudKeyTip;
    Ref<Image> profileCom;
    Ref<UIPanel_TomeTipDialog> TomeTipWindowComponent;
    Ref<Component_Kivo_BringHomeMenu> _bringHomeMenu;
    Ref<SceneObject> BringHomeMenu_Container;
    Ref<Widget> BringHomeMenu_Grid;
    Ref<Label> BringHomeMenu_SelectedObjectCount;
    Ref<PopupUIBase> ModalTimedBundle;
    Ref<UIPanel_LevelComplete> uiPanel_LevelComplete;
    Ref<UIPanel_Loading> uiPanel_loadPanel;
    Ref<UIPanel_RestoreButton> UI_Restore;
    Ref<SceneObject> LegendaryItemsShowcase;
    Ref<UIPanel_FriendPanel> friendPanel;
    Ref<SceneObject> Organize_Props;
    int m_activeGoalInfoPanel = k_NO_ACTIVE_GOAL_PANEL;
    bool isInLevelCompletedPanel = false;
    bool showComeBackBtn = false;
    bool isCanelLevelChooseAnimation = false;
    bool isCanelFreshmanAnimation = false;
    // The event button's "starts in" prefix, kept until the language changes.
    std::string countDownStr;
    // How many times the HUD has refreshed its entries on the one-second tick.
    int SecondTicks() const { return secondTicks; }

private:
    // The HUD hears what the rules below it raise, and answers what they ask of it.
    void HearTheRules();
    void ShowObjectInfo(Ref<DrawnObject> object);
    void HideObjectInfo(Ref<DrawnObject> object);
    void ShowDragonBookButton();
    void ShowAutoSorting(bool sorting);
    void ShowCloudKeyTip(const std::string& keyName);
    void StartLevelHud();
    void ShowVictoryBegun();
    void ShowWinBanner();
    void ShowStarTallyBegun();
    void ShowDefeatHeadline();
    void ShowLevelClock(bool shown);
    void ShowLevelClockTime(float secondsLeft, float secondsInAll, bool standsStill);
    void ShowTimeUp();
    void EndTimeUpBanner(bool moreTimeOnSale);
    void ShakeCameraLock(bool shaking);
    void ReleaseScrollLock();
    void RefreshObjectInfoBar();
    void UnblockAfterAutoMerge();
    void ShowPileMerges(int merges);
    void ShowAfterMergeLessons();
    void RefreshSalesButton();
    void RefreshPuzzlePip();
    void OfferToSpendFullStores(bool coinsFull, bool stoneFull);
    void ShieldInfoBarButtons(bool shielded);
    void ShowBookPip(int merges);
    void ShowAllAsleep();
    void RefreshEventButton();
    void HideBuildBanner();
    void OfferEggsAsTheShopOpens();
    void RefreshTimedShopIcon();
    void RefreshDailyTaskButton();
    void StopCameraLockShake();
    void ShowChestsAfterTheirLesson();
    void ShowFriendPip();
    void ShowMailPip(bool unread);
    void ShowLevelPassPip(bool on);
    void ShowPowerPassPip(bool on);
    void ShowNewPassPip();
    void OnShareSuccess(const std::string& reply);
    void OnEventRankUpdate(int points);

    // The reset.
    void ResetWidgets(const Shared<LevelData>& levelData);
    void ResetCurrencyBars(const Shared<LevelData>& levelData, bool isNewPlayer);
    void ResetButtons(const Shared<LevelData>& levelData, bool isNewPlayer);
    void ForgetLastArea(const Shared<LevelData>& levelData);
    void ResetForHome();
    void ResetAwayFromHome(bool inEvent);
    void ResetForEvent();
    void ResetForLevel();
    void ResumeAfterReturnHome();
    // The sign-in lesson comes up over the sign-in panel that it speaks of alone: the panels that waited for the screen
    // before it, such as the day's double-reward tip, wait again until it is over.
    void TeachSignIn();
    // A start in the camp teaches the sign-in lesson again, once the camp is set up, where a run that began it ended
    // before it was over: the lesson is marked done only as it ends.
    void TryTeachSignInAgain();
    Routine QueueAfterTheLesson();
    // A panel asked for while the sign-in lesson runs waits until it is over.
    void QueueOrHoldForTheLesson(const UIManager::Record& record);
    void ShowDoublePackTips(bool home);
    void ResetLoginReward();
    void ResetTimedActivities(bool home);
    void ResetMatchedEvents(bool home);
    void ResetTreasureHunt(bool home);
    void HideCycleGifts();
    void ShowEventShopPacks(bool show);
    void RefreshTimedEntries(bool canShow);
    void UpdateBattlePass();
    void TryStartDailyTaskTutorial();

    // The ticks.
    void TickSecond();
    void UpdateEntries();
    void UpdatePerSecond_MainPanelIcon();
    void UpdateEventAreaCountdown();
    void UpdateEventButton();
    void UpdatePerSecond_CompetitionActivity();
    void UpdatePerSecond_PKLevelActivity();
    // Returns whether the event is in progress and on show. The two races share one entry, which opens the camp race
    // while it is open and else the level race: only the race that it opens shows it and sets its countdown.
    bool UpdateMatchedEvent(MatchedEventSystem& event, bool ownsEntry = true);
    void UpdateRunningMatch(MatchedEventSystem& event);
    void UpdatePerSecond_FindTreasureActivity();
    void UpdateLeagueChestActivity();
    void UpdateOfferEventPack();
    void UpdateGiftPackPack();
    void UpdateReturnedPack();
    void UpdateRemoteGift();
    void UpdateSalesPack();
    void UpdateNewPass();
    void UpdatePuzzle();
    void UpdateCrossPromotion();
    void UpdateChristmasParty();
    void UpdateVorivTwo();
    void UPdateMatchPack();
    void UpdateSevenDayTask();
    void UpdatePerSecond_MonthCard();

    Routine InitActivity();
    Routine CheckTutor();
    Routine CheckHomeAutoPushUI();
    Routine CheckShowComeBackGift();
    Routine ReturnHomeUserLayer();
    Routine GiveReward();
    Routine TryShowIconAnim();
    // True when the fog tip is next and has to wait for the first creature.
    bool RunNextHomeTutorial();

    static inline Ref<CommonUISystem> s_instance;
    static inline bool isFirstCheckDeepLinkReceivedData = true;
    static inline bool isFirstEnterGameForFogUnlock = true;
    std::optional<std::vector<Ref<UI_SalesPackBtnComponent>>> salesPackList;
    RoutineHandle CoroutineActivePop;
    RoutineHandle coroutine_ShowEventRankChange;
    std::string currentTipHeadLineStrKey;
    std::string uid_me;
    // These start ahead, so the first ticks come on the first frame and after 20 s.
    float oneSecondCountDownTimer = 1;
    // The camp's piles of drops are looked for once a second too, half a second away from the tick that refreshes the
    // entries, so that no one frame carries both.
    float pilesCountDownTimer = 0.5f;
    float SixtySecondsCountDownTimer = 40;
    int secondTicks = 0;
    bool isUpdatedPuzzle = false;
    bool isHaveLeagueChestWorldkivo = false;
    Ref<SceneObject> LeagueChest_Progress;
    int findTreasureActivity_CountDown = 10;
    int RetryClaimCompetitionRankingRewardCountDown = 10;
    DateTime packEndTime;
    // The panels that wait for the sign-in lesson to be over.
    std::vector<UIManager::Record> m_afterTheLesson;
    // The sign-in lesson is taught again once the camp entered by a start has been set up.
    bool m_teachSignInAgain = false;
};
