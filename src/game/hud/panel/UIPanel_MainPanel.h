/*
 * Declares the HUD panel as one class that pairs a large set of widget handles with the methods
 * that switch them on, fill their texts and answer their clicks. Data arrives as flags, finished
 * countdown strings and progress numbers passed to the Show, Set and Refresh methods, while the
 * click handlers carry the player's input back out. The inline setters go straight through a
 * handle to `SetActive`, so the handles must be filled before any of them is called. Private state
 * at the end remembers how the right-hand grid was last placed, so that frequent refreshes stay
 * cheap.
 */
#pragma once

#include "game/ui/framework/UIBase.h"

// These types are only named here, which is enough for a `Ref` member or a `Shared` parameter. An
// inline body that calls into one of them would need its full definition, so such a method belongs
// in the source file or needs an include.
class UI_FindTreasure_Progress;
class BlurTextureMaker;
class ClipAnimator;
class Component_CurrencyBar;
class Component_FadeInOut;
class Component_Kivo_Button_ScrollLock;
class Component_Kivo_DrawnObjectIcon;
class Component_Kivo_LevelTimer;
class Component_Kivo_ShopButton;
class Component_Kivo_UITransition;
class Component_Kivo_VictoryChestsEntryButton;
class Component_ObjectInfoBar;
class Component_ToWinPanel;
class DrawnObject;
class HUD_Button_Discovery;
class Icon_TimedShop;
class ShopMenu_ItemDefinition;
class UIPanelDataBase;
class UI_GoalContainer;

// The HUD: every button, bar, pip and countdown around the board. It decides how an entry looks; `CommonUISystem`
// decides when it shows. Show operations change nothing when the entry is already as asked, so the ticks may call
// them every second.
class UIPanel_MainPanel : public UIBase {
public:
    // Static, so there is no panel to work on yet: members can be reached only through the typed
    // builder passed in.
    static void Build(PanelBuilder<UIPanel_MainPanel>& ui);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void InitPanel() override;

    // Buttons.
    void ClickSettingBtn();
    // The handlers of this group take no arguments, so what a click does is settled from the state
    // held at the moment of the click, not from anything the button passes along.
    void Event_WorldMapButtonClicked();
    void Event_ExitBtn();
    void Event_UserLayerContainer();
    void ClickProfileBtn();
    void ClickComeBackBtn();
    void ClickFriendsBtn();
    void ClickCollectCardBtn();
    void OnBtnDailyTaskClicked();
    void OnClickCloudNetworkIcon();
    void OnBtnSuperThreeDayPackClicked();
    void ClickSalesPackIntegration();
    void EnterMiniGame();

    // Feature entries.
    void ShowNewPassBtn(bool show);
    void ShowPuzzleBtn(bool show);
    void UpdatePuzzlePip();
    // `dir` defaults to true, so a caller that passes only `show` is also choosing a `dir`. The
    // special variant below has no such choice.
    void ShowCycleGiftBtn(bool show, bool dir = true);
    void ShowCycleGiftBtn_3(bool show, bool dir = true);
    void ShowCycleGiftBtn_Special(bool show);
    void RefreshCycleGiftIconPos();
    void ShowCrossPromotion(bool show);
    void ShowGiftPack(bool show, const std::string& label);
    void ShowReturnedGiftPack(bool show, const std::string& label);
    // The pip state travels with every call, so a caller that only wants the entry shown must
    // still know whether its pip should be lit. The countdown text is separate and goes through
    // `UpdateSuperThreeDayTimeLable`.
    void ShowSuperThreeDayPack(bool show, bool pipShow);
    void UpdateSuperThreeDayTimeLable(const std::string& content);
    void ShowOfferEventPack(bool show);
    void ShowLevelPassBtn(bool show);
    void ShowTumlinPowerPassBtn(bool show);
    void ShowNewbieStepPackBtn(bool show);
    // Unlike its neighbours this takes no flag, so a caller cannot ask for the entry to be hidden
    // through it.
    void ShowRemotePushPack();
    void SetMatchPackBtn(bool show);
    void RefreshMatchPackTime();
    void SetMonthCardBtn(bool show);
    void RefreshMonthCardPip();
    void RefreshSalesBtn();
    // The one-line setters here toggle their object and do nothing else. They neither set
    // `m_rightGridStale` nor ask for a new layout, so any placement that depends on the entry has
    // to be refreshed separately. They also do not test the handle first.
    void SetNewComerGiftBtn(bool show) { newComerGiftBtn->SetActive(show); }
    void SetThreeForTwoGiftBtn(bool show) { threeForTwoGiftBtn->SetActive(show); }
    void SetThreeInOneGiftBtn(bool show) { threeInOneGiftBtn->SetActive(show); }
    void SetPiggyGiftBtn(bool show) { piggyGiftBtn->SetActive(show); }
    void ShowCollectCard(bool show) { collectCardBtn->SetActive(show); }
    void ShowOrHideComeBackBtn(bool show) { btn_ComeBack->SetActive(show); }
    // The setter of the same name only toggles the button and leaves its time label alone, so
    // showing the entry does not by itself bring `t_threeForTwoGiftTime` up to date.
    void RefreshThreeForTwoGiftBtn();
    void RefreshThreeInOneGiftBtn();
    void RefreshPiggyGiftBtn();
    void ShowWonderLand(bool show);
    // The club league's event, announced or running; counts down to its start, then to its end.
    void ShowLeagueEvent(bool show);
    void ShowVorivTwo(bool show);
    void ShowChristmasParty(bool show);
    void SetTumlinInfinityEnergy(bool isShow, float sliderValue, const std::string& countDownStr);
    // Takes no slider value, unlike `SetTumlinInfinityEnergy`, although `limitOrganizeSlider`
    // exists. A caller therefore cannot choose the fill through this method, and the same holds
    // for `SetLimitVoriv`.
    void SetLimitOrganize(bool isShow, const std::string& countDownStr);
    void SetLimitVoriv(bool isShow, const std::string& countDownStr);

    // Pips and marks.
    void SetLevelPassPip(bool show) { LevelPassIconPip->SetActive(show); }
    // A pip's flag is independent of its entry's: lighting the pip does not show the button, and
    // hiding the button does not clear the pip. Code that retires an entry must clear its pip
    // itself if it should not be lit when the entry returns.
    void SetTumlinPowerPassPip(bool show) { TumlinPowerPassIconPip->SetActive(show); }
    void SetNewPassPip(bool show) { NewPassIconPip->SetActive(show); }
    void SetCycleGiftpip(bool show) { activityPip_CycleGift->SetActive(show); }
    void SetCycleGiftpip_2(bool show) { activityPip_CycleGift_2->SetActive(show); }
    void SetCycleGiftSpecialPip(bool show) { activityPip_CycleGift_Special->SetActive(show); }
    void SetSalesPip(bool show) { SalesPackPip->SetActive(show); }
    // The mail state is written to `settingPip`, so that object has a single on/off flag for
    // whatever it reports. If a second source drove it directly, the last call would win and could
    // clear a mark that mail still needs.
    void SetE_mailPip(bool show) { settingPip->SetActive(show); }
    void ShowOrHideFriendPip(bool show) { friendBtnPip->SetActive(show); }
    // Only switches the arrow on, and the class declares no matching method to hide it.
    // `friendBtnArrow` is public, so it can be switched off through the handle.
    void ShowFriendBtnArrow() { friendBtnArrow->SetActive(true); }
    void SetBlockObj(bool show) { BlockObj->SetActive(show); }

    // The live event.
    void ShowOrHideEventBtn(bool isShow);
    void SetEventBtnIcon();
    void SetEventBtnCountDownLabel(const std::string& countDown);
    void ClickEventBtn();
    // The strings have defaults so that a hiding call needs the flag alone. A showing call should
    // pass all of them, since whatever is left out arrives as its default and not as the value
    // shown before.
    void SetEventProgress(bool isShow, const std::string& eventCurrencyPrefabName = "",
                          const std::string& progressLabel = "", const std::string& nextPrefabName = "");
    void ClickEventPogressBtn();
    void ShowOrHideEventShopPack(bool isShow);
    void ShowOrHideEventShopPack2(bool isShow);
    void ShowOrHideEventShopPack4(bool isShow);
    // Takes finished text rather than a number of seconds, so the caller does the formatting and
    // has to call again for each change of the countdown.
    void SetInEventPack_CountDownLabel(const std::string& countDownLabel);
    void SetInEventPack2_CountDownLabel(const std::string& countDownLabel);
    void SetInEventPack4_CountDownLabel(const std::string& countDownLabel);
    void ClickEventShopPack();
    void ClickEventShopPack2();
    void ClickEventShopPack4();
    void ShowOrHideEventColorBubble(bool isShow);
    void RefreshEventColorBubblePip();
    void ClickEventColorBubble();
    void ShowOrHideEventRankIcon_InEvent(bool isShow);
    void SetEventRankCountDown_InEvent(const std::string& countDown);
    // `points` is the rank counted from 0, or -1 while it is unknown.
    void SetEventRank_Points_InEvent(int points);
    void ShowOrHideEventRankIcon_InHome(bool isShow);
    void SetEventRankCountDownLabel_InHome(const std::string& countDownLabel);
    void SetEventRankRankingLevel_InHome();
    void OnBtnClickMoonRankIcon();
    void OnBtnClickMoonRankIcon_InHome();
    // Returns a `Routine`, so the change is played over time. A caller that must act after it has
    // to wait for the routine, not just for the call to return.
    Routine ShowRankChangeContainer(int changePoints);

    // The points event.
    void ShowOrHideScoreActivity(bool isShow);
    void RefreshEventScoreActivityPip();
    void RefreshScoreCountDown();
    void ClickScoreActivity();
    void ShowOrHideFindTreasureProgressBtn(bool canShow);
    void RefreshFindTreasureProgress();
    void ShowOrHide_FindTreasureProgress_CanCollected(bool show);
    // Hands out a copy of the handle, not of the widget, so whatever the caller changes through it
    // shows in the HUD.
    Ref<UI_FindTreasure_Progress> GetFindTreasureProgressIcon() const { return findTreasure_Progress; }
    void ClickFindTreasureBtn();
    // Both ranks are plain ints, so a swapped pair compiles without a warning. The earlier rank
    // comes first, as in `ShowActivityCompetitionMatchRankChange`.
    void ShowActivityFindTreasure_RankChange(int originRank, int currentRank);
    void HideActivityFindTreasure_RankChange();

    // The matched events and the league.
    void ShowOrHideActivityCompetition(bool show);
    void ShowOrHideCompetitionShop(bool show);
    void SetActivityCompetitionCountLabel(const std::string& label);
    void ShowOrHideSearchMatchContainer(bool show, const std::string& searchCountDown = "");
    void OnBtnCompetitionCancelmatchClicked();
    void OnBtnEventCompetitonClicked();
    void OnBtnEventCompetitionShopClicked();
    void ShowActivityCompetitionMatchProgress(const std::string& prefabname, int progress, int total);
    void HideActivityCompetitionMatchProgress();
    void ShowActivityPKLevelProgress(const std::string& levelNumber, int progress, int total);
    void ShowActivityCompetitionMatchRankChange(int originRank, int currentRank);
    void HideActivityCompetitionMatchRankChange();
    void ShowOrHideLeagueBtn(bool show);
    void ShowOrHideLeaguePip(bool show) { pip_League->SetActive(show); }
    void OnBtnLeagueClicked();
    void ClickBtnLeagueEvent();
    void RefreshIsOpenLeagueBattlePass();

    // Daily tasks, the login reward and the offers by player segment.
    void ShowOrHideDailyTask(bool show);
    void GuideShowDailyTaskGridReposition();
    // A call with only the first argument also passes false for the pip and the glow. To change
    // the mark and leave the rest as it is, use `ShowOrHideLogInBtn_PIP`, which touches
    // `logInRewardPip` alone.
    void ShowOrHideLogInBtn(bool isShow, bool showPip = false, bool showEffectGlow = false);
    void ShowOrHideLogInBtn_PIP(bool showPip) { logInRewardPip->SetActive(showPip); }
    void SetLogInRewardNetworkIcon();
    void ClickLogInReward(bool forceOpen);
    void RefreshDailyActivity(bool forceOpen = false);
    void ShowUserLayerIconContainer(bool showADIcon, bool showGiftPack, bool isAutoChooseShop);
    void SetUserLayerCountDownLabel(const std::string& label);

    // The chests for sale inside a level.
    void RefreshLevelUberShopIcon();
    void HideLevelUberShopIcon();
    // Confirming and completing are separate steps, and both take the item by reference to a
    // shared handle. Anything that keeps the item beyond the call, such as a callback that runs
    // when the purchase ends, must copy the `Shared`, because the reference lasts only as long as
    // the caller's own handle.
    void TryConfirmPurchase_LevelUberShop(const Shared<ShopMenu_ItemDefinition>& item);
    void CompletePurchase_LevelUberShop(const Shared<ShopMenu_ItemDefinition>& item);

    // Layout and depths. `showFront` raises a widget above the open popups.
    void RefreshRightPipGrid();
    void LeftBottomGridReposition();
    float LeftBottomRowStart() const;
    float LeftBottomRowEnd() const;
    void SetGoalStarCountPanelDepth(bool showFront);
    void SetStoneBtnDepth(bool showFront);
    void SetVictoryChestDepth(bool showFront);
    void SetCoinBtnDepth(bool showFront);
    // `enableBtn` defaults to true, so a call meant only to change the depth also passes true for
    // the button. Pass false explicitly where it must stay disabled.
    // `SetWonderLandPremiumBtnDepth` has no default and forces the choice.
    void SetPremiumBtnDepth(bool showFront, bool enableBtn = true);
    void SetWonderLandPremiumBtnDepth(Ref<SceneObject> panel, bool showFront, bool enableBtn);
    // The panel may be left out, in which case an empty `Ref` arrives. That suits a hiding call,
    // while a showing call should name its panel.
    void SetWonderLandPanel(bool active, Ref<SceneObject> panel = {});
    void ResizeMainPanel();
    void SetWidgetRect(float leftPixelOffset, float rightPixelOffset);
    void ResetPosition_RightBottomContainer();
    void ResetPosition_SettingGroup();
    void SetObjBarOffsetInLevel();
    void StartLockShake();
    void StopLockShake();

    // The HUD has no widget for these; they are kept for their callers.
    void SetLockBtnPos(bool) {}
    // The arguments are still evaluated at the call, but the body is empty: no field changes, so
    // nothing can be read back afterwards.
    void SetInEventCountDownClock(const std::string&) {}
    void ShowOrHideEventCountDownBtn(bool) {}
    // The timed merge event has no entry in the HUD: its button, pip and rank change show nothing.
    void ShowCrazyVorivEventBtn(bool) {}
    void SetCrazyVorivPip(bool) {}
    void HideActivityCrazyVoriv_RankChange() {}
    void ShowActivityCrazyVoriv_RankChange(int, int) {}
    // This and the click handler below are not part of the timed merge event above, but they do
    // just as little.
    void SetNetworkState(bool, bool) {}
    void OnBtnOfferPackClicked() {}

    // Headlines and object info.
    Ref<Label> HeadlineGeneric_Label;
    // The handles from here on are public, so other code can change a widget without going through
    // the methods above. Such a change skips the bookkeeping of this class, for example
    // `m_rightGridStale`.
    Ref<Component_Kivo_UITransition> HeadlineGeneric_Transitioner;
    Ref<Component_Kivo_UITransition> Headline_DragonsAsleep_Transitioner;
    Ref<Component_Kivo_UITransition> Headline_DragonsAsleep_WorldMapArrowReminder;
    Ref<SceneObject> Headline_Defeat;
    Ref<HUD_Button_Discovery> DiscoveryHudButton;
    Ref<Component_ObjectInfoBar> ObjectInfoBar;
    Ref<SceneObject> Obj_ChaliceIcon;
    Ref<SceneObject> Obj_ChalicesEnergy;

    // Currency bars.
    Ref<SceneObject> Obj_Bar_Coins;
    Ref<SceneObject> go_bar_Coins_Popuse;
    Ref<SceneObject> Obj_Bar_Stone;
    Ref<SceneObject> Obj_Bar_Premium;
    Ref<SceneObject> go_bar_Premium_Popuse;
    Ref<SceneObject> go_Premium_button;
    Ref<Component_CurrencyBar> Bar_Coins;
    Ref<Component_CurrencyBar> Bar_Stone;
    Ref<Component_CurrencyBar> Bar_Premium;
    Ref<Component_CurrencyBar> Bar_Energy;
    Ref<Component_CurrencyBar> ChooseLevel_Bar_Energy;

    // Level goal HUD.
    Ref<SceneObject> StarTally_Obj;
    Ref<Component_Kivo_UITransition> StarTally_RaysTransitioner;
    Ref<Label> StarTally_Label;
    Ref<UI_GoalContainer> GoalContainer;
    Ref<Component_Kivo_LevelTimer> LevelTimer;
    Ref<SceneObject> TimeUpBanner;
    Ref<Component_Kivo_Button_ScrollLock> ScrollLockButton;
    Ref<Component_Kivo_Button_ScrollLock> ScrollLockButtonInEvent;
    Ref<Component_FadeInOut> fadeInOutComponent;

    // Battle pass.
    Ref<SceneObject> battlePassContainer;
    Ref<SceneObject> Btn_BattlePassIcon;
    Ref<Component_Kivo_DrawnObjectIcon> battlePassDrawnObjectIcon;
    Ref<SceneObject> battlePass_TaskContainer;
    Ref<Image> battlePass_TaskIcon;
    Ref<Label> lbl_battlePassProgress;
    Ref<SceneObject> battlePass_FinishContainer;
    // A change of progress plays it; its end writes the new progress into the label.
    Ref<ClipAnimator> battlePassAnim;

    // Shops and books.
    Ref<Component_Kivo_ShopButton> UberShopButton;
    Ref<Component_Kivo_UITransition> Obj_BuildButtonSpendBannerTransitioner;
    Ref<Component_Kivo_UITransition> Obj_EggButtonSpendBannerTransitioner;
    Ref<SceneObject> Obj_DragonBookButton;
    Ref<SceneObject> DragonBook_Pip;
    Ref<Label> Label_DragonBook_PipCount;
    Ref<SceneObject> dragonBookFlyTran;
    Ref<SceneObject> dragonTweenRoot;
    Ref<SceneObject> Obj_AutoSortButton;
    Ref<SceneObject> AutoSortPip;
    Ref<Label> Label_AutoSortPipCount;
    Ref<Component_Kivo_VictoryChestsEntryButton> victoryChestsInventory;

    // Navigation and goals.
    Ref<SceneObject> btn_Home_ChooseLevel;
    Ref<SceneObject> WorldBtn_Arrow_Orange_Bouncing;
    Ref<SceneObject> btn_Level_Exit;
    Ref<SceneObject> btn_EventLevel_Exit;
    Ref<SceneObject> ToWinGoalStar;
    Ref<SceneObject> ToWinGoalStarArrow;
    Ref<SceneObject> ToWinGoalStar_GlowRays;
    Ref<SceneObject> objectiveDisc;
    Ref<Component_ToWinPanel> ToWinPanel;
    Ref<SceneObject> kivo_profile;
    Ref<SceneObject> GuideYinyingTF;
    Ref<SceneObject> Headline_threeCombineTF;
    Ref<Label> Headline_Text;

    Ref<SceneObject> MainfaceEffectPoint;

    // Event button and progress.
    Ref<SceneObject> eventBtn;
    Ref<Label> eventBtn_CountDownLabel;
    Ref<SceneObject> eventNetworkIcon;
    Ref<Component_Kivo_DrawnObjectIcon> eventBtn_drawnObjectIcon;
    Ref<SceneObject> eventProgressBtn;
    Ref<Label> eventProgressLabel;
    Ref<Component_Kivo_DrawnObjectIcon> eventProgress_eventCurrencyIcon;
    Ref<Component_Kivo_DrawnObjectIcon> eventProgress_drawnObjectIcon;

    // Setting group.
    Ref<Widget> settingGroup;
    Ref<SceneObject> friendBtn;
    Ref<SceneObject> friendBtnPip;
    Ref<Label> friendBtnPipLabel;
    Ref<SceneObject> friendBtnArrow;
    Ref<SceneObject> btn_League;
    Ref<SceneObject> pip_League;
    Ref<SceneObject> league_lock;
    Ref<SceneObject> settingBtn;
    Ref<SceneObject> settingPip;
    Ref<SceneObject> collectCardBtn;
    Ref<SceneObject> collectCardBtnPip;
    Ref<UI_FindTreasure_Progress> findTreasure_Progress;
    Ref<Icon_TimedShop> icon_TimedShop;
    Ref<SceneObject> btn_ComeBack;
    Ref<Widget> leftPin;
    Ref<Widget> rightPin;

    // Timed boosts.
    Ref<SceneObject> tumlinInfinityEnergyContainer;
    Ref<Slider> tumlinInfinityEnergySlider;
    Ref<Label> tumlinInfinityCountDown;
    Ref<SceneObject> limitOrganizeContainer;
    Ref<Slider> limitOrganizeSlider;
    Ref<Label> limitOrganizeCountDown;
    Ref<SceneObject> limitVorivContainer;
    Ref<Slider> limitVorivSlider;
    Ref<Label> limitVorivCountDown;

    // Competition entry.
    Ref<SceneObject> activity_CompetitionIcon;
    Ref<Label> lbl_Activity_Competition;
    Ref<SceneObject> activity_CompetitionShopIcon;
    Ref<Widget> rightTopContainerGrid;

    // Event rank in event.
    Ref<SceneObject> activity_MoonRankIcon;
    Ref<SceneObject> activityMoonRankIcon_Container;
    Ref<Label> lbl_Rank_CountDown;
    // `SetEventRank_Points_InEvent` counts from 0, so 0 stands for the first rank and 4 for the
    // fifth. Unknown is -1, so a test for it must not treat 0 as missing.
    Ref<Label> lbl_Rank_rankPoint;
    Ref<Widget> changeLabelContainer;
    // Up and down are two separate objects, so showing one does not hide the other. Code that
    // picks a direction must set both, or a rise that follows a fall would leave both arrows on.
    Ref<SceneObject> rankChangeIcon_Up;
    Ref<SceneObject> rankChangeIcon_Down;
    Ref<Label> lbl_ChangeLabel;

    // Event shop.
    Ref<SceneObject> event_ColorBubble;
    Ref<Component_Kivo_DrawnObjectIcon> eventGachaPack_icon;
    Ref<SceneObject> eventGachaPack_PipIcon;
    Ref<SceneObject> eventGachaPack_FreeIcon;
    Ref<SceneObject> event_ShopPack;
    Ref<Label> eventShopPack_countDownLabel;
    Ref<Component_Kivo_DrawnObjectIcon> eventShopPack_icon;
    Ref<SceneObject> event_ShopPack2;
    Ref<Label> eventShopPack2_CountDownLabel;
    Ref<Component_Kivo_DrawnObjectIcon> eventShopPack2_Icon;
    Ref<SceneObject> event_ShopPack4;
    Ref<Label> eventShopPack4_CountDownLabel;
    Ref<Component_Kivo_DrawnObjectIcon> eventShopPack4_Icon;

    // Event rank at home.
    Ref<SceneObject> activity_MoonRankIcon_InHome;
    Ref<Label> lbl_Rank_CountDown_InHome;
    Ref<Label> lbl_Rank_RankPoint_InHome;

    // User-layer icons.
    Ref<SceneObject> userLayerIconContainer;
    Ref<SceneObject> userLayerIcon_AD;
    Ref<SceneObject> userLayerIcon_GiftPack;
    // The two looks of the gift pack are separate objects under their own flags. Switching to one
    // means hiding the other as well.
    Ref<SceneObject> userLayerIcon_GiftPack_Normal;
    Ref<SceneObject> userLayerIcon_GiftPack_AutoChooseShop;
    Ref<Label> userLayerIcon_GiftPack_CountDownLabel;

    // Pack and feature entries.
    Ref<SceneObject> superThreeDayIcon;
    Ref<Label> superThreeDaySecondsLeft;
    Ref<SceneObject> superThreeDay_pip;
    Ref<SceneObject> offerEventPackIcon;
    Ref<Label> offerEventPackSecondsLeft;
    Ref<SceneObject> giftPackIcon;
    Ref<Label> newYearPackIconSecondsLeft;
    Ref<SceneObject> returnedPackIcon;
    Ref<Label> returnedPackIconSecondsLeft;
    Ref<SceneObject> NewPassIcon;
    Ref<SceneObject> NewPassShakeTran;
    Ref<SceneObject> NewPassIconPip;
    Ref<Label> NewPassSecondsLeft;
    Ref<SceneObject> PuzzleIcon;
    Ref<SceneObject> PuzzleShakeTran;
    Ref<SceneObject> PuzzleIconPip;
    Ref<Label> PuzzleSecondsLeft;
    Ref<SceneObject> CrossPromotionIcon;
    Ref<Image> CrossPromotionUISprite;
    Ref<Label> CrossPromotionSecondsLeft;
    Ref<SceneObject> btn_scoreActivity;
    Ref<SceneObject> scoreActivity_PipIcon;
    Ref<SceneObject> scoreActivity_FreeIcon;
    Ref<Label> label_scoreActivity_countDown;
    // Each cycle gift entry has its own set of four handles: the entry, the part that shakes, the
    // countdown and the pip. The pip setters follow the same suffixes, so `SetCycleGiftpip_2`
    // lights `activityPip_CycleGift_2` and leaves the other pips alone.
    Ref<SceneObject> activity_CycleGift;
    Ref<SceneObject> cycleGiftShakeTran;
    Ref<Label> lbl_Activity_CycleGift;
    Ref<SceneObject> activityPip_CycleGift;
    Ref<SceneObject> activity_CycleGift_2;
    Ref<SceneObject> cycleGiftShakeTran_2;
    Ref<Label> lbl_Activity_CycleGift_2;
    Ref<SceneObject> activityPip_CycleGift_2;
    Ref<SceneObject> activity_CycleGift_Special;
    Ref<SceneObject> cycleGiftShakeTran_Special;
    Ref<Label> lbl_Activity_CycleGift_Special;
    Ref<SceneObject> activityPip_CycleGift_Special;
    Ref<SceneObject> logInReward;
    Ref<SceneObject> logInRewardPip;
    Ref<SceneObject> logInReward_Network;
    Ref<SceneObject> btn_SalesPackIntegration;
    Ref<SceneObject> SalesPackPip;
    // These vectors run in parallel: index 2 in each of them belongs to the same chest on sale.
    // They must be filled in the same order and to the same length, or a price could end up beside
    // the wrong chest.
    std::vector<Ref<SceneObject>> topRightUberShop_Items;
    std::vector<Ref<Component_Kivo_DrawnObjectIcon>> topRightUberShop_itemsIcon;
    std::vector<Ref<Button>> topRightUberShop_Btn_Buy;
    std::vector<Ref<Label>> topRightUberShop_lbl_Buy;
    std::vector<Ref<Component_Kivo_DrawnObjectIcon>> topRightUberShop_CurrencyIcon;
    Ref<SceneObject> levelPassBtn;
    Ref<SceneObject> LevelPassIconPip;
    Ref<SceneObject> tumlinPowerPassBtn;
    Ref<SceneObject> TumlinPowerPassIconPip;
    Ref<SceneObject> newbieStepPackBtn;
    Ref<Label> lbl_NewbieStepPack;
    Ref<SceneObject> remotePushPackBtn;
    // The push packs' panel waits to open by itself, and when the player last watched something being shown.
    bool m_pushPackPanelWanted = false;
    // Empty means that nothing has been seen yet, which is not the same as a time of 0. Check that
    // it holds a value before working out how long ago it was.
    std::optional<float> m_lastSawSomethingShown;
    Ref<SceneObject> matchPackBtn;
    Ref<Component_Kivo_DrawnObjectIcon> matchPackDrawnObject;
    Ref<Label> matchPackLeftTime;
    Ref<SceneObject> monthCardBtn;
    Ref<SceneObject> monthCardPip;
    Ref<SceneObject> newComerGiftBtn;
    Ref<SceneObject> threeForTwoGiftBtn;
    Ref<Label> t_threeForTwoGiftTime;
    Ref<SceneObject> threeInOneGiftBtn;
    Ref<Label> t_threeInOneGiftTime;
    Ref<SceneObject> salesGiftBtnPrefab;
    Ref<SceneObject> piggyGiftBtn;
    Ref<Label> t_piggyGiftTime;
    // The class declares no method named for the mystery box, the cumulative entries or the
    // seven-day entries, so code that shows them or writes their countdowns goes through these
    // public handles.
    Ref<SceneObject> activity_MysteryBox;
    Ref<Label> lbl_Activity_MysteryBox;
    Ref<SceneObject> activityPip_MysteryBox;
    Ref<SceneObject> activity_CumulativeByDay;
    Ref<Label> lbl_Activity_CumulativeByDay;
    Ref<SceneObject> activityPip_CumulativeByDay;
    Ref<SceneObject> activity_CumulativePayment;
    Ref<Label> lbl_Activity_CumulativePayment;
    Ref<SceneObject> activityPip_CumulativePayment;
    Ref<SceneObject> activity_SevenDayTask;
    Ref<Label> lbl_Activity_SevenDayTask;
    Ref<SceneObject> activityPip_SevenDayTask;
    Ref<SceneObject> activityPipEffect_SevenDayTask;
    Ref<SceneObject> activity_SevenDayPack;
    Ref<Label> lbl_Activity_SevenDayPack;
    Ref<Widget> rightActiveContainerGrid;
    Ref<Widget> grid_LeftBottomContainer;

    // Competition match.
    Ref<SceneObject> competitionMatchContainer;
    Ref<Label> competitionMatchLabel;
    Ref<Slider> competitionMatchSlider;
    Ref<SceneObject> competitionMatchFinishMask;
    Ref<SceneObject> competitionMatchFinishCheckIcon;
    Ref<Component_Kivo_DrawnObjectIcon> competitionMatchDrawnObject;
    Ref<Component_Kivo_UITransition> competitionMatchUITransition;
    Ref<Component_Kivo_UITransition> matchRankUITransition;
    Ref<SceneObject> matchRankUpIcon;
    Ref<SceneObject> matchRankDownIcon;
    Ref<Label> matchRankLabel;
    Ref<SceneObject> searchMatchContainer;
    Ref<Label> lbl_SearMatchCountDown;
    Ref<Component_Kivo_UITransition> pkLevel_ProgressUITransition;
    Ref<Label> pkLevel_Lbl_LevelIndex;

    // Daily task.
    Ref<SceneObject> btn_DailyTaskContainer;
    Ref<SceneObject> dailyTask_Pip;
    Ref<SceneObject> dailyTask_shine;

    // Seasonal and mini-game entries.
    Ref<SceneObject> ChristmasPartyContainer;
    Ref<SceneObject> ChristmasPartyBtn;
    Ref<Label> ChristmasPartySecondsLeft;
    Ref<SceneObject> ChristmasPartyPip;
    Ref<Image> ChristmasPartySprite;
    Ref<SceneObject> ChristmasPartyBtnSprites;
    Ref<SceneObject> BlockObj;
    Ref<SceneObject> BlockObj_Icon_Anim;
    Ref<SceneObject> WonderlandContainer;
    Ref<SceneObject> WonderlandBtn;
    Ref<Label> wonderlandSecondsLeft;
    Ref<SceneObject> LeagueEventContainer;
    Ref<Label> leagueEventSecondsLeft;
    Ref<SceneObject> VorivTwoContainer;
    Ref<SceneObject> VorivTwoBtn;
    Ref<Label> lbl_VorivTwo;
    Ref<SceneObject> wonderLandPanel;

    // An event icon is drawn only while its remembered name is empty.
    std::string lastEventPackIconPrefabName;
    // Each icon has its own remembered name, so clearing one makes only that icon eligible for
    // drawing again. While a name is kept, a different icon for the next event would not be drawn,
    // so the name has to be cleared first.
    std::string lastEventPackIcon2PrefabName;
    std::string lastEventPackIcon4PrefabName;
    std::string lastEventGachaIconPrefabname;
    bool CanShowNetIcon = true;

private:
    void PlaceRightGrid();
    void PlaceSpendBanners();
    void PlaceHeadline();
    // The entries shown of the row that the bottom-right corner keeps under the right grid.
    std::vector<Ref<SceneObject>> RightCornerRow() const;
    // Both return whether the entry changed.
    bool ShowGridEntry(Ref<SceneObject> entry, bool show);
    // The result lets a caller skip follow-up work when nothing moved. With a hidden entry, a
    // first call with `show` true returns true, and a second identical call returns false.
    bool ShowPackEntry(Ref<SceneObject> entry, bool show);

    void RefreshDailyTaskMarks();
    // The arguments are taken by value so that the routine owns them while it runs on after the
    // call. With a reference, a temporary string passed as `saveKey` could be gone before the
    // routine reads it.
    Routine PlayEntrance(Ref<SceneObject> entry, std::string saveKey, Shared<UIPanelDataBase> panelToOpen);
    Routine ShowUserLayerAfterTutorial();

    // Static, so the flags belong to the class and not to one panel: they outlive a destroyed HUD,
    // and the next instance starts from the values the last one left. `inline` allows them to be
    // defined in the header without duplicate definitions.
    static inline bool _showADIcon = false;
    static inline bool _showGiftPack = false;
    static inline bool _isAutoChooseShop = false;
    // What the right grid was placed from, and where that put its entries. The HUD asks for the grid in every second:
    // it is placed again only when one of them differs.
    struct RightGridPlacement {
        // Raw pointers that serve only as identities for the comparison. They keep nothing alive,
        // so they must not be dereferenced later. Order counts too: the same two entries swapped
        // make a different placement.
        std::vector<const SceneObject*> entries;
        // Since the resulting poses are compared as well, an entry that something else has moved
        // since counts as a difference, even when the list of entries is unchanged.
        std::vector<std::pair<Vec3, Vec3>> poses;
        std::vector<Rect> cornerRow;
        Rect grid;
        // Given a value because a plain float would otherwise start indeterminate and make the
        // comparison meaningless.
        float firstColumn = 0;
        // Compares every member, so a field added to the struct takes part automatically, provided
        // its type can be compared. `firstColumn` is compared exactly, without tolerance: 120
        // against 120.01 is a difference and leads to a new placement. Vectors of different
        // length, such as 5 entries against 6, are unequal whatever they hold.
        bool operator==(const RightGridPlacement&) const = default;
    };
    // Puts the corner's shared spot where it stands in the camp, or away from it.
    void PlaceCornerSpot(bool away);
    // Puts the holiday party's entry in the camp's row of seasonal entries, or at the head of the right-hand grid away.
    void PlaceHolidayEntry(bool away);
    // Builds the snapshot and returns it. Being const, it cannot store it in `m_rightGridPlaced`,
    // so the caller can compare the new one with the old before replacing it.
    RightGridPlacement RightGridAsPlaced(const std::vector<std::pair<int, Ref<SceneObject>>>& shown, float firstColumn,
                                         const std::vector<Ref<SceneObject>>& cornerRow) const;

    Vec2 m_laidOutFor;
    // Starts true so that a new panel counts its grid as out of date before anything has been
    // placed.
    bool m_rightGridStale = true;
    // Empty until a placement has been recorded. An empty optional is unequal to any snapshot,
    // even one with no entries, so the first comparison cannot be mistaken for a match.
    std::optional<RightGridPlacement> m_rightGridPlaced;
    bool m_rightCornerRowShown = false;
    // Starts false, meaning that the spot stands where it does in the camp. It matches the `away`
    // argument of `PlaceCornerSpot`, and the two must agree, or a later check would take the spot
    // to be where it is not.
    bool m_cornerSpotAway = false;
    std::string tempFindTreasureProgressIconPrefabName;
    int eventRank_originPoints = 0;
    int rankPoint = 0;
    // Kept for each panel, unlike the static flags above, so a newly created HUD starts again from
    // false.
    bool hasLoadUISprite = false;
};
