/*
 * Connects the game's systems to the main panel of the HUD. Systems announce changes through
 * events, which HearTheRules ties to methods here, and ask questions through function slots and
 * the small adapter classes, which look up the HUD at the moment of asking. Most of the work ends
 * in calls on mainPanel: some handlers test it first because their event can come without a panel,
 * while others use it at once and need it to be there. Pips, passes and shop buttons are
 * recomputed from their systems on each refresh rather than tracked here.
 */
#include "game/hud/controller/CommonUISystem.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/core/config/Consts.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimeSystem.h"
#include "game/creatures/book/DragonBookPip.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/economy/currency/Component_CurrencyBar.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/TumlinInfinityEnergy.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/economy/gifts/FreshmanRewardSystem.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/economy/gifts/panels/Component_Kivo_VictoryChestsEntryButton.h"
#include "game/economy/offers/GiftPackOpenAndPopManager.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/offers/UserLayer.h"
#include "game/economy/offers/panels/UI_SalesPackBtnComponent.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/economy/shop/Component_Kivo_BuildMenu.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/economy/shop/panels/Component_Kivo_UberShop.h"
#include "game/economy/shop/panels/Icon_TimedShop.h"
#include "game/events/collections/Effect_TumlinsTree.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/TumlinsTowerEffect.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/BattlePassSystem.h"
#include "game/events/passes/LevelPassManager.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/passes/TumlinPowerPassManager.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/level/panels/UI_GoalContainer.h"
#include "game/goals/level/panels/UI_GoalInfo.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tips/panels/UIPanel_TomeTipDialog.h"
#include "game/goals/tutorial/TutorGameSteps.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/buttons/Component_Kivo_Button_ScrollLock.h"
#include "game/hud/buttons/HudButtons.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/controller/HudListens.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/level/challenge/panels/Component_Kivo_LevelTimer.h"
#include "game/level/input/CameraManager.h"
#include "game/level/panels/Component_ToWinPanel.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/services/ads/ADShopSystem.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/social/friends/ZoCamp.h"
#include "game/social/friends/ZoNakamaFriendService.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/mail/MailUtils.h"
#include "game/social/rankings/Rank_Event.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/animation/SmallAnimations.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/FollowArrow.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/Modal_LanguageSelector.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/panels/UI_CloudKey_Tip.h"
#include "game/world/globals/Globals.h"
#include "game/world/info/panels/Component_ObjectInfoBar.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/TapArrowBehindLessons.h"
#include "game/world/taps/Component_OnTapBehavior.h"
#include "game/world/tidying/LimitVorivCardManager.h"
#include "game/world/tidying/Organize_PropsManager.h"
#include "game/world/tidying/VorivHelpPanelSystem.h"

namespace {
constexpr int kPowerForBattlePass = 35;

// Where the pickups fly to, and the banners that offer to spend a full store: those of the main panel.
class MainPanelTargets final : public Component_OnTapBehavior::HudTargets {
public:
    // Stone, premium and energy have bars of their own; every other currency falls to the coin
    // bar. The panel is used without a test, so this may be asked only while the main panel
    // exists.
    Ref<SceneObject> BarIcon(CurrencyID currency) const override {
        const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
        switch (currency) {
        case CurrencyID::Stone: return panel->Bar_Stone->m_iconSprite->Object();
        case CurrencyID::Premium: return panel->Bar_Premium->m_iconSprite->Object();
        case CurrencyID::Energy: return panel->Bar_Energy->m_iconSprite->Object();
        default: return panel->Bar_Coins->m_iconSprite->Object();
        }
    }
    Ref<SceneObject> Portrait() const override { return CommonUISystem::MainPanel()->kivo_profile; }
    bool SpendBannerShows(CurrencyID full) const override { return SpendBanner(full)->IsShowing(); }
    void ShowSpendBanner(CurrencyID full) const override { SpendBanner(full)->Show(); }

private:
    // Stone belongs to the banner on the build button, and any other currency to the one on the
    // egg button. OfferToSpendFullStores pairs them in the same way, so the two must change
    // together.
    static Ref<Component_Kivo_UITransition> SpendBanner(CurrencyID full) {
        const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
        return full == CurrencyID::Stone ? panel->Obj_BuildButtonSpendBannerTransitioner
                                         : panel->Obj_EggButtonSpendBannerTransitioner;
    }
};

// The goals' slots of the main panel.
class MainPanelGoalSlots final : public GoalManager::HudSlots {
public:
    // The other members reach the goal container without a test, so they may be called only while
    // this returns true.
    bool Stand() const override {
        const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
        return panel && panel->GoalContainer;
    }
    // The first slot speaks for the whole row: it counts as shown when either its empty or its
    // full button is active.
    bool Shown() const override {
        return Slots()->GoalButtons_Empty[0]->IsActiveSelf() || Slots()->GoalButtons_Full[0]->IsActiveSelf();
    }
    void ShowSlot(int slot, const Goal& goal, bool isNew) const override { Slots()->ShowSlot(slot, goal, isNew); }
    void HideSlot(int slot) const override { Slots()->HideSlot(slot); }
    void ShowCount(int slot, const std::string& count) const override {
        // The new mark gives way to the count, so a slot does not show both. ShowCard removes the
        // mark as well.
        Slots()->GoalStarNewLabels[slot]->SetActive(false);
        Slots()->iconLabels[slot]->SetText(count);
    }
    void ShowCard(int slot, const Shared<Goal>& goal) const override {
        Slots()->GoalStarNewLabels[slot]->SetActive(false);
        Slots()->goalInfoPanel->Fill(slot, goal);
    }

private:
    static Ref<UI_GoalContainer> Slots() { return CommonUISystem::MainPanel()->GoalContainer; }
};

// The HUD's own window of the tips.
class HudTipWindow final : public TomeTip::HudWindow {
public:
    // Answers whether Window() may be used: the members below follow the HUD and its tip window
    // without testing either.
    bool Stands() const override {
        const Ref<CommonUISystem> hud = CommonUISystem::Instance();
        return hud && hud->TomeTipWindowComponent;
    }
    bool IsShowing() const override { return Window()->IsShowing(); }
    bool IsMoving() const override { return Window()->m_transitioner->IsActive(); }
    void EndMoving() const override { Window()->m_transitioner->ForceEnd(); }
    void Show(const Shared<TomeTip>& tip, const Shared<MatchObjectDefinition>& def) const override {
        Window()->Show(tip, def);
    }
    void Hide() const override { Window()->Hide(); }

private:
    static Ref<UIPanel_TomeTipDialog> Window() { return CommonUISystem::Instance()->TomeTipWindowComponent; }
};

// The adapters hold no state, and the systems are handed references to them, so they must live as
// long as the program. Within one source file such objects are initialized from top to bottom, so
// each adapter has to stand above the flag that gives it away. The flags exist only to run Give
// during start-up; the comma makes each of them true.
const MainPanelTargets kMainPanelTargets;
const HudTipWindow kHudTipWindow;
[[maybe_unused]] const bool kTipWindowGiven = (TomeTip::HudWindow::Give(kHudTipWindow), true);
const MainPanelGoalSlots kMainPanelGoalSlots;
[[maybe_unused]] const bool kGoalSlotsGiven = (GoalManager::HudSlots::Give(kMainPanelGoalSlots), true);
[[maybe_unused]] const bool kTargetsGiven = (Component_OnTapBehavior::HudTargets::Give(kMainPanelTargets), true);
} // namespace

void CommonUISystem::OnCreate() {
    s_instance = this;
    HearTheRules();
}

// Two kinds of link are made here. Add joins a method of this object to an event that may have
// several listeners, while the assignments further down fill slots that hold one function each, so
// a later HUD replaces the answers of an earlier one. Those functions capture nothing, which lets
// either HUD's answers serve the other.
void CommonUISystem::HearTheRules() {
    DrawnObject::OnSelectedWithInfo.Add(this, &CommonUISystem::ShowObjectInfo);
    DrawnObject::OnDeselected.Add(this, &CommonUISystem::HideObjectInfo);
    DrawnObject::OnCampPowerAnnounced.Add(this, &CommonUISystem::RefreshSceneItemLockIcon);
    DrawnObject::OnDragonBookEarned.Add(this, &CommonUISystem::ShowDragonBookButton);
    Component_OnTapBehavior::OnTapPlayed.Add(this, &CommonUISystem::RefreshTumlinsBookPIP);
    Organize_PropsManager::OnAmountShown.Add(this, &CommonUISystem::SetOrganize_PropsLabelValue);
    Globals::OnAutoSorting.Add(this, &CommonUISystem::ShowAutoSorting);
    Component_OnTapBehavior::OnCloudKeyTipAsked.Add(this, &CommonUISystem::ShowCloudKeyTip);
    Level::OnStartedPlaying.Add(this, &CommonUISystem::StartLevelHud);
    Level::OnVictoryBegun.Add(this, &CommonUISystem::ShowVictoryBegun);
    Level::OnWinBannerShown.Add(this, &CommonUISystem::ShowWinBanner);
    Level::OnStarTallyBegun.Add(this, &CommonUISystem::ShowStarTallyBegun);
    Level::OnDefeatShown.Add(this, &CommonUISystem::ShowDefeatHeadline);
    ChallengeLevelController::OnClockShown.Add(this, &CommonUISystem::ShowLevelClock);
    ChallengeLevelController::OnClockTicked.Add(this, &CommonUISystem::ShowLevelClockTime);
    ChallengeLevelController::OnTimeUp.Add(this, &CommonUISystem::ShowTimeUp);
    ChallengeLevelController::OnTimeUpBannerDone.Add(this, &CommonUISystem::EndTimeUpBanner);
    CameraManager::OnPulledWhileLocked.Add(this, &CommonUISystem::ShakeCameraLock);
    Component_FadeInOut::OnFlashedToUnlock.Add(this, &CommonUISystem::ReleaseScrollLock);
    ADShopSystem::OnTaskPaid.Add(this, &CommonUISystem::RefreshDailyActivityPip);
    Modal_LanguageSelector::OnLanguageSaved.Add(this, &CommonUISystem::Refresh_ByChangeLanguage);
    Modal_LanguageSelector::OnCancelled.Add(this, &CommonUISystem::RefreshObjectInfoBar);
    VorivHelpPanelSystem::OnAutoMergeEnded.Add(this, &CommonUISystem::UnblockAfterAutoMerge);
    VorivHelpPanelSystem::OnPilesShown.Add(this, &CommonUISystem::ShowPileMerges);
    Component_FogArea::OnMergeLessonsEnded.Add(this, &CommonUISystem::ShowAfterMergeLessons);
    SalesPackSystem::OnChanged.Add(this, &CommonUISystem::RefreshSalesButton);
    FreshmanRewardSystem::OnPipChanged.Add(this, &CommonUISystem::RefreshDailyActivityPip);
    UserLayer::OnPackPaid.Add(this, &CommonUISystem::UpdatePerSixtySecond_UserLayerTimer);
    RewardPackSystem::OnJigsawPiecesAdded.Add(this, &CommonUISystem::RefreshPuzzlePip);
    TumlinInfinityEnergy::OnServerTimeAsked.Add(this, &CommonUISystem::RefreshTumlinInfinityEnergy);
    Currencies::OnStoresLookedAt.Add(this, &CommonUISystem::OfferToSpendFullStores);
    GuidePlayManager::OnHeadlineAsked.Add(this, &CommonUISystem::CreateOrRefreshTipHeadLine);
    GuidePlayManager::OnInfoBarShielded.Add(this, &CommonUISystem::ShieldInfoBarButtons);
    DragonBookPip::OnPipCounted.Add(this, &CommonUISystem::ShowBookPip);
    ZoCamp::OnHostShown.Add(this, &CommonUISystem::ResetMainPanel_ForFriendsCamp);
    ZoEventManager::OnButtonChanged.Add(this, &CommonUISystem::RefreshEventButton);
    ZoEventManager::OnEventButtonDue.Add(this, &CommonUISystem::ShowOrHideEventBtn);
    UberShopSystem::OnCountsChanged.Add(this, &CommonUISystem::RefreshUberShop);
    Component_Kivo_BuildMenu::OnShown.Add(this, &CommonUISystem::HideBuildBanner);
    Component_Kivo_ShopMenu::OnEggShopShown.Add(this, &CommonUISystem::OfferEggsAsTheShopOpens);
    Component_Kivo_TimedShopMenu::OnItemsCounted.Add(this, &CommonUISystem::RefreshTimedShopIcon);
    DailyGoalsManager::OnButtonChanged.Add(this, &CommonUISystem::RefreshDailyTaskButton);
    UI_TutorDoAction::OnCameraRestored.Add(this, &CommonUISystem::StopCameraLockShake);
    UI_TutorManager::OnChestLessonDone.Add(this, &CommonUISystem::ShowChestsAfterTheirLesson);
    FriendsSystem::OnFreshMessage.Add(this, &CommonUISystem::ShowFriendPip);
    E_mailSystem::OnUnreadCounted.Add(this, &CommonUISystem::ShowMailPip);
    LevelPassManager::OnPipSet.Add(this, &CommonUISystem::ShowLevelPassPip);
    TumlinPowerPassManager::OnPipSet.Add(this, &CommonUISystem::ShowPowerPassPip);
    NewPassManager::OnClaimDue.Add(this, &CommonUISystem::ShowNewPassPip);
    ZoNakamaFriendService::OnOwnPictureChanged.Add(this, &CommonUISystem::SetProFilePicUrl);
    Component_MonsterHome::OnAllAsleep.Add(this, &CommonUISystem::ShowAllAsleep);
    HudListens::Listen(*this);
    ChristmasPartyActivity::HudButton = []() -> Ref<SceneObject> {
        const Ref<UIPanel_MainPanel> panel = MainPanel();
        return panel ? panel->ChristmasPartyBtn : nullptr;
    };
    DragonBookPip::BookButton = []() -> Ref<SceneObject> {
        const Ref<UIPanel_MainPanel> panel = MainPanel();
        return panel ? panel->Obj_DragonBookButton : nullptr;
    };
    DragonBookPip::BookButtonShaker = []() -> Ref<SceneObject> {
        const Ref<UIPanel_MainPanel> panel = MainPanel();
        return panel ? panel->dragonTweenRoot : nullptr;
    };
    GuidePlayManager::PartOfTheHud = [](GuidePlayManager::HudPart part) -> Ref<SceneObject> {
        using enum GuidePlayManager::HudPart;
        // The scenery belongs to the area and not to the main panel, so it is answered before the
        // panel is tested and can be found even while there is no panel.
        if (part == CampScenery) {
            const Ref<InLevel_UIEventHandler> area = InLevel_UIEventHandler::Instance();
            return area ? area->HomeAreaDecoration() : nullptr;
        }
        const Ref<UIPanel_MainPanel> panel = MainPanel();
        if (!panel)
            return nullptr;
        switch (part) {
        case MaskHolder: return panel->GuideYinyingTF;
        case LevelsButton: return panel->btn_Home_ChooseLevel;
        case LevelsButtonArrow: return panel->WorldBtn_Arrow_Orange_Bouncing;
        case GoalStar: return panel->ToWinGoalStar;
        default: return nullptr;
        }
    };
    // The answers look the HUD up as they are asked, so that they outlive it.
    DrawnObject::SellButtonInWorld = []() -> std::optional<Vec3> {
        const Ref<UIPanel_MainPanel> panel = MainPanel();
        if (!panel)
            return std::nullopt;
        return GuiManager::GetWorldPositionOfGUI(panel->ObjectInfoBar->SellBtn);
    };
    // A widget counts when it lies below the info bar's object; with no panel or no info bar the
    // answer is false.
    DrawnObject::IsPartOfTheInfoBar = [](Ref<SceneObject> widget) {
        const Ref<UIPanel_MainPanel> panel = MainPanel();
        return panel && panel->ObjectInfoBar && widget->IsChildOf(panel->ObjectInfoBar->Object());
    };
    // Both tests must hold: the window says that it is showing, and its own object is active.
    // Without a HUD or a window the answer is false.
    Level::IsTipWindowShowing = [] {
        const Ref<CommonUISystem> hud = Instance();
        const Ref<UIPanel_TomeTipDialog> window = hud ? hud->TomeTipWindowComponent : nullptr;
        return window && window->IsShowing() && window->Object()->IsActiveSelf();
    };
    // Each link down to the card may be missing, so all of them are tested before the card is
    // asked; an empty result means that there is no card to measure.
    FollowArrow::OpenGoalCard = []() -> std::optional<Rect> {
        const Ref<UIPanel_MainPanel> panel = MainPanel();
        if (!panel || !panel->GoalContainer || !panel->GoalContainer->goalInfoPanel)
            return std::nullopt;
        return panel->GoalContainer->goalInfoPanel->OpenCardScreenRect();
    };
    Level::WinScreen = [] {
        const Ref<CommonUISystem> hud = Instance();
        return hud ? hud->uiPanel_LevelComplete : nullptr;
    };
    // With no HUD, no end screen or no shade the answer is false, the same as for a shade that is
    // not visible in the scene.
    TapArrowBehindLessons::IsEndScreenShaded = [] {
        const Ref<CommonUISystem> hud = Instance();
        const Ref<SceneObject> shade = hud && hud->uiPanel_LevelComplete ? hud->uiPanel_LevelComplete->bg : nullptr;
        return shade && shade->IsActiveInHierarchy();
    };
}

void CommonUISystem::ShowObjectInfo(Ref<DrawnObject> object) {
    if (mainPanel)
        mainPanel->ObjectInfoBar->ShowFor(object);
}

void CommonUISystem::HideObjectInfo(Ref<DrawnObject> object) {
    if (mainPanel)
        mainPanel->ObjectInfoBar->ObjectDeselected(object);
}

// The button is switched on here because RefreshTumlinsBookPIP returns early outside a home area
// or before the first level is won, and would then leave the button as it was.
void CommonUISystem::ShowDragonBookButton() {
    mainPanel->Obj_DragonBookButton->SetActive(true);
    RefreshTumlinsBookPIP();
}

void CommonUISystem::ShowAutoSorting(bool sorting) {
    if (mainPanel)
        SetActive(mainPanel->BlockObj_Icon_Anim, sorting);
}

void CommonUISystem::ShowCloudKeyTip(const std::string& keyName) {
    ui_CloudKeyTip->ShowUI(keyName);
}

void CommonUISystem::StartLevelHud() {
    if (mainPanel && mainPanel->ScrollLockButton)
        mainPanel->ScrollLockButton->Init_LevelLoaded();
}

void CommonUISystem::ShowVictoryBegun() {
    HideMainPanel_ForNoLevelWinUI();
    // The rays are switched on after the panel has been put away, so they end up lit whatever the
    // hiding does to them.
    SetActive(mainPanel->ToWinGoalStar_GlowRays, true);
}

void CommonUISystem::ShowWinBanner() {
    isInLevelCompletedPanel = true;
    mainPanel->SetPremiumBtnDepth(true);
}

void CommonUISystem::ShowStarTallyBegun() {
    SetActive(mainPanel->ToWinGoalStar, false);
    mainPanel->ToWinPanel->Hide();
}

namespace {

// A banner comes in through its transition where it has one, else at once.
void ShowBanner(const Ref<SceneObject>& banner) {
    banner->SetActive(true);
    if (const auto transition = banner->GetComponent<Component_Kivo_UITransition>())
        transition->Show();
}

// A pip shows its count, and stands only while the count is above 0.
void ShowPip(const Ref<SceneObject>& pip, const Ref<Label>& count, int merges) {
    count->SetText(ToText(merges));
    pip->SetActive(merges > 0);
}

} // namespace

void CommonUISystem::ShowDefeatHeadline() {
    ShowBanner(mainPanel->Headline_Defeat);
}

void CommonUISystem::ShowLevelClock(bool shown) {
    SetActive(mainPanel->LevelTimer, shown);
}

void CommonUISystem::ShowLevelClockTime(float secondsLeft, float secondsInAll, bool standsStill) {
    mainPanel->LevelTimer->SetTimerValue(secondsLeft, secondsInAll, standsStill);
}

void CommonUISystem::ShowTimeUp() {
    ShowBanner(mainPanel->TimeUpBanner);
}

// With more time on sale the banner goes as it came, and the offer follows it.
void CommonUISystem::EndTimeUpBanner(bool moreTimeOnSale) {
    const Ref<SceneObject> banner = mainPanel->TimeUpBanner;
    const auto transition = banner->GetComponent<Component_Kivo_UITransition>();
    // Both conditions count: a banner without a transition is switched off at once even when more
    // time is on sale.
    if (moreTimeOnSale && transition)
        transition->Hide();
    else
        banner->SetActive(false);
}

void CommonUISystem::ShakeCameraLock(bool shaking) {
    if (!mainPanel)
        return;
    if (shaking)
        mainPanel->StartLockShake();
    else
        mainPanel->StopLockShake();
}

// The state is set and not toggled, so a second call cannot lock the camera again.
void CommonUISystem::ReleaseScrollLock() {
    if (mainPanel && mainPanel->ScrollLockButton)
        mainPanel->ScrollLockButton->SetScrollLockState(false);
}

void CommonUISystem::RefreshObjectInfoBar() {
    if (mainPanel && mainPanel->ObjectInfoBar)
        mainPanel->ObjectInfoBar->ForceUpdataCurrent_ShowInfo();
}

void CommonUISystem::UnblockAfterAutoMerge() {
    if (mainPanel)
        mainPanel->SetBlockObj(false);
}

void CommonUISystem::ShowPileMerges(int merges) {
    if (!mainPanel || !mainPanel->AutoSortPip)
        return;
    ShowPip(mainPanel->AutoSortPip, mainPanel->Label_AutoSortPipCount, merges);
}

void CommonUISystem::ShowAfterMergeLessons() {
    if (!mainPanel)
        return;
    SetActive(mainPanel->settingBtn, true);
    SetActive(mainPanel->kivo_profile, true);
}

void CommonUISystem::RefreshSalesButton() {
    if (mainPanel)
        mainPanel->RefreshSalesBtn();
}

void CommonUISystem::RefreshPuzzlePip() {
    if (mainPanel)
        mainPanel->UpdatePuzzlePip();
}

// The banner of the store that is full, unless the other's already stands.
void CommonUISystem::OfferToSpendFullStores(bool coinsFull, bool stoneFull) {
    if (!mainPanel)
        return;
    const auto eggBanner = mainPanel->Obj_EggButtonSpendBannerTransitioner;
    const auto buildBanner = mainPanel->Obj_BuildButtonSpendBannerTransitioner;
    // Coins come first. With both stores full only the egg banner is considered: if the build
    // banner is already active nothing is shown, and the stone branch is not reached.
    if (coinsFull) {
        if (!buildBanner->IsActive())
            eggBanner->Show();
    } else if (stoneFull && !eggBanner->IsActive()) {
        buildBanner->Show();
    }
}

void CommonUISystem::ShieldInfoBarButtons(bool shielded) {
    if (shielded)
        mainPanel->ObjectInfoBar->GuidePlayShieldButton();
    else
        mainPanel->ObjectInfoBar->GuidePlayUnShieldButton();
}

void CommonUISystem::ShowBookPip(int merges) {
    if (!mainPanel)
        return;
    ShowPip(mainPanel->DragonBook_Pip, mainPanel->Label_DragonBook_PipCount, merges);
}

void CommonUISystem::ShowAllAsleep() {
    if (!mainPanel)
        return;
    mainPanel->Headline_DragonsAsleep_Transitioner->Show();
    mainPanel->Headline_DragonsAsleep_WorldMapArrowReminder->Show();
}

void CommonUISystem::RefreshEventButton() {
    ShowOrHideEventBtn();
    if (mainPanel)
        mainPanel->SetEventBtnIcon();
}

void CommonUISystem::HideBuildBanner() {
    // The build banner is taken away without its closing transition, and only in a home area;
    // elsewhere the menu leaves it alone.
    if (PlayState::InAHomeArea() && mainPanel && mainPanel->Obj_BuildButtonSpendBannerTransitioner)
        mainPanel->Obj_BuildButtonSpendBannerTransitioner->HideImmediate();
}

// The banner that offers eggs comes with the egg shop, unless the one that offers buildings stands.
void CommonUISystem::OfferEggsAsTheShopOpens() {
    if (!mainPanel)
        return;
    const auto buildBanner = mainPanel->Obj_BuildButtonSpendBannerTransitioner;
    // A missing build banner counts as one that does not stand, so the egg banner may come.
    if (mainPanel->Obj_EggButtonSpendBannerTransitioner && !(buildBanner && buildBanner->IsShowing()))
        mainPanel->Obj_EggButtonSpendBannerTransitioner->Show();
}

void CommonUISystem::RefreshTimedShopIcon() {
    if (mainPanel && mainPanel->icon_TimedShop)
        mainPanel->icon_TimedShop->RefreshAllItems();
}

// The area decides the flag, so the same call shows the button in a home area and hides it
// elsewhere.
void CommonUISystem::RefreshDailyTaskButton() {
    if (mainPanel)
        mainPanel->ShowOrHideDailyTask(PlayState::InAHomeArea());
}

void CommonUISystem::StopCameraLockShake() {
    if (mainPanel)
        mainPanel->StopLockShake();
}

void CommonUISystem::ShowChestsAfterTheirLesson() {
    mainPanel->victoryChestsInventory->Object()->SetActive(true);
}

// The event carries no count or flag, so this can only switch the pip on; switching it off is left
// to other code.
void CommonUISystem::ShowFriendPip() {
    if (mainPanel)
        mainPanel->ShowOrHideFriendPip(true);
}

void CommonUISystem::ShowMailPip(bool unread) {
    if (mainPanel)
        mainPanel->SetE_mailPip(unread);
}

void CommonUISystem::ShowLevelPassPip(bool on) {
    if (mainPanel)
        mainPanel->SetLevelPassPip(on);
}

void CommonUISystem::ShowPowerPassPip(bool on) {
    if (mainPanel)
        mainPanel->SetTumlinPowerPassPip(on);
}

void CommonUISystem::ShowNewPassPip() {
    if (mainPanel)
        mainPanel->SetNewPassPip(true);
}

void CommonUISystem::OnStart() {
    ZentaSdkListener::OnShareSuccess.Add(this, &CommonUISystem::OnShareSuccess);
    Rank_Event::OnEventRankUpdate.Add(this, &CommonUISystem::OnEventRankUpdate);
    ActivitySystem_FindTreasure::Instance()->AddActivityListener();
}

// Ends the routines this object has started, such as the one for a rank change, when it is
// disabled.
void CommonUISystem::OnDisable() {
    StopAllRoutines();
}

// Only the return from a pause matters, and only once the game is loaded. The server time is
// requested with an empty callback, so the daily tasks are checked straight afterwards and no step
// here follows its reply.
void CommonUISystem::OnApplicationPause(bool paused) {
    if (paused || !PlayState::IsLoaded())
        return;
    TimeSystem::TryExecuteWithServerTime({});
    RollOverDailyTasks();
}

void CommonUISystem::RollOverDailyTasks() {
    const auto tasks = DailyGoalsManager::Instance();
    // An open task panel ends its own day: it moves on and closes, so that no row of the old day stays to be claimed.
    if (!tasks->IsStampChange() || UIManager::Instance()->ContainesUI("Kivo/UIPanel_DailyTask"))
        return;
    // The tasks are reloaded before the button is refreshed, so the button is judged by the new
    // day's tasks.
    tasks->Reload();
    mainPanel->ShowOrHideDailyTask(PlayState::InAHomeArea());
}

void CommonUISystem::OnShareSuccess(const std::string& reply) {
    Toast::ShowTip("Script/Share_Success", InfoTextColorID::Green, TextTypeID::LocKey);
    // The toast shows for any successful share, but only a reply of exactly two parts led by
    // shareTofriend counts as a friend share. "shareTofriend|abc" passes; "shareTofriend" alone
    // has one part and ends here, without the callback or the analytics event.
    const auto parts = Text::Split(reply, '|');
    if (parts.size() != 2 || parts[0] != "shareTofriend")
        return;
    FriendsSystem::Instance()->OnShareFriendSuccessCB();
    ZoAnalyticsHelper::FirebaseTrackEvent("share_to_friend");
}

void CommonUISystem::OnEventRankUpdate(int points) {
    if (PlayState::InAnEventArea())
        mainPanel->SetEventRank_Points_InEvent(points);
}

// With no friend service or no user model an empty address is passed on, which SetProFilePicUrl
// turns into the default picture.
void CommonUISystem::SetPlayerInfo() {
    const auto friends = ZoServices::GetFriendService();
    const auto me = friends ? friends->GetMyUserModel() : nullptr;
    SetProFilePicUrl(me ? me->ProfilePicUrl : "");
}

void CommonUISystem::SetProFilePicUrl(const std::string& profile) {
    profileCom->picture = UIGlobal::GetProfileTexture(profile.empty() ? Consts::playerDefaultAvator() : profile);
}

// The portrait opens the profile editor of the friends feature; without that, it is only a picture, and neither dips
// nor sounds when it is tapped.
void CommonUISystem::ShowOrHide_CommonBtn() {
    // The image must be found first: SetPlayerInfo writes the picture through profileCom.
    profileCom = mainPanel->kivo_profile->Find("Bg/profile")->GetComponent<Image>();
    SetPlayerInfo();
    const auto friends = ZoServices::GetFriendService();
    const bool editable = friends && friends->IsSocialModuleEnabled();
    // The same flag sets both the animation and the interaction, so a portrait that cannot be
    // edited does not look as if it could.
    const Ref<Button> button = mainPanel->kivo_profile->GetComponent<Button>();
    button->animates = editable;
    button->SetInteractable(editable);
    mainPanel->kivo_profile->SetActive(true);
}

void CommonUISystem::TryShowDeepLink() {
    // The exchange reads the flag and clears it in one step, so only the first call gets past this
    // line, whether or not its link leads anywhere.
    if (!std::exchange(isFirstCheckDeepLinkReceivedData, false))
        return;
    // Only the text after the last equals sign counts: "page=bp" matches, and "page=bp&x=1" does
    // not, because its last part is "1". The template is looked for as well, so no panel is
    // requested that cannot be built.
    if (Text::Split(ZentaSdkListener::Instance()->DeepLinkReceivedData, '=').back() == "bp" &&
        Templates::Exists("Kivo/UIPanel_BattlePass"))
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_BattlePass", UIShowLayer::Normal, ShowUIType::RefreshSame);
}

void CommonUISystem::UpdateBattlePass() {
    // All four conditions must hold: a home area, no pending Tip_AllAsleep step, a first level won
    // and enough power. The power limit is inclusive, so with the rest met a total of 34 hides the
    // entry and 35 hands it to the pass system. When not offered, the container is hidden here
    // directly.
    const bool offered = PlayState::InAHomeArea() && !Hud::IsPending(TutorStep::Tip_AllAsleep) &&
                         Hud::HasWonFirstLevel() && DrawnObject::TotalDragonPower >= kPowerForBattlePass;
    if (offered)
        BattlePassSystem::Instance()->ShowOrHideSystem();
    else
        mainPanel->battlePassContainer->SetActive(false);
}

void CommonUISystem::RefreshSceneItemLockIcon() {
    const auto area = InLevel_UIEventHandler::Instance();
    if (!area)
        return;
    // Each lock below is shown while its feature is closed, so the wanted state of the lock is the
    // opposite of the open flag.
    const bool leagueOpen = LeagueSystem::Instance()->PowerEnoughToOpenLeague();
    // Equal values mean that the lock is out of date: it stands though the league is open, or is
    // gone though the league is closed. With the league open and the lock active the test holds,
    // the lock goes and the tree turns white; on the next call the lock is inactive, the test
    // fails and nothing is touched.
    if (const auto lock = area->leagueLock(); lock && lock->IsActiveSelf() == leagueOpen) {
        lock->SetActive(!leagueOpen);
        if (const auto tree = area->leagueTree())
            tree->SetColor(leagueOpen ? Color::White() : Color(0.6f, 0.6f, 0.6f));
    }

    const auto tree = TumlinsTreeSystem::Instance();
    const bool treeOpen = tree->PowerEnoughToOpen();
    // The slider needs a home area as well as enough power, while the lock below follows the power
    // alone.
    SetActive(area->tumlinsTreeSlider, treeOpen && PlayState::InAHomeArea());
    // The same comparison as for the league: lock and effect change only when the lock disagrees
    // with the power.
    if (const auto lock = area->icon_TumlinsTree_Lock(); lock && lock->IsActiveSelf() == treeOpen) {
        lock->SetActive(!treeOpen);
        if (const auto effect = area->tumlinsTreeEffect())
            effect->SetLock(!treeOpen);
    }
    if (treeOpen) {
        // The arrow reads the mark before it is set, and the other order would keep it from ever
        // showing. On the first refresh with the tree open the arrow appears and the mark is made;
        // a later refresh finds the mark and hides the arrow. A tree that is still locked leaves
        // both alone.
        SetActive(area->tumlinsTree_Arrow(), !tree->HadTipAuto());
        if (!tree->HadTipAuto())
            tree->SetHadTipAuto();
    }

    if (const auto tower = area->tumlinsTowerEffect())
        tower->ShowLockOrUnlock(TumlinsTowerSystem::Instance()->PowerEnoughToOpen());
}

// Counts the possible merges itself, whereas ShowBookPip is handed a count. Outside a home area,
// or before the first level is won, neither the button nor the pip changes.
void CommonUISystem::RefreshTumlinsBookPIP() {
    if (!PlayState::InAHomeArea() || !Hud::HasWonFirstLevel())
        return;
    const int merges = DrawnObject::CountMergesForDragonBookPIP();
    mainPanel->Obj_DragonBookButton->SetActive(true);
    ShowPip(mainPanel->DragonBook_Pip, mainPanel->Label_DragonBook_PipCount, merges);
}

void CommonUISystem::RefreshDailyActivityPip() {
    // The button is first shown in its plain form. RefreshDailyActivityPipCB has several early
    // returns, and each of them leaves it that way.
    mainPanel->ShowOrHideLogInBtn(true);
    RefreshDailyActivityPipCB();
}

void CommonUISystem::RefreshDailyActivityPipCB() {
    mainPanel->SetLogInRewardNetworkIcon();
    if (!PlayState::InAHomeArea())
        return;
    const auto freshman = FreshmanRewardSystem::Instance();
    const auto login = LoginRewardSystem::Instance();
    if (freshman->IsFreshman()) {
        if (!freshman->GetConfigSuccess())
            return;
        // Either of two rewards is enough: a sign-in not yet made today that has a reward, or
        // infinite energy not yet collected today. A player who has signed in but not taken the
        // energy is still due, and the button is then called with both flags true.
        const bool due = (!freshman->IsSignInToday() && freshman->HasSignInReward()) ||
                         (freshman->HasInfinityEnergyReward() && !freshman->IsCollectInfinityEnergyToday());
        mainPanel->ShowOrHideLogInBtn(true, due, due);
    } else {
        // The ad shop's table may be absent: then the calendar stands alone.
        if (!TimeSystem::IsGetServerSuccess() || RemoteConfig::TryGetSignInRewardDict().empty())
            return;
        // All three must be collected to keep the plain button. If the normal reward is taken but
        // the ad one is not, the code goes on and the last argument below is false, as that one
        // stands for the normal reward alone.
        if (login->IsTodayCollectedNormal() && login->IsTodayCollectedAD() &&
            ADShopSystem::Instance()->IsTodayAllCollected())
            return;
        mainPanel->ShowOrHideLogInBtn(true, true, !login->IsTodayCollectedNormal());
    }
    // Reached only when none of the returns above was taken, so a regular player who has collected
    // everything today does not get the panel by itself.
    if (login->NeedAutoShowPanel())
        mainPanel->ClickLogInReward(false);
}

void CommonUISystem::ShowOrHideEventBtn() {
    // An event whose bundle failed to load still counts as long as its definition is there. The
    // area matters only for this kind: the freshman events show the button wherever the player is.
    const bool hasEvent = (ZoEventManager::IsEventLoaded() || ZoEventManager::IsEventLoadedBundleFailed()) &&
                          ZoEventManager::eventDefinition;
    const bool show = ZoEventManager::CanFreshmanEventsShowIcon() || (hasEvent && PlayState::InAHomeArea());
    mainPanel->ShowOrHideEventBtn(show);
    // The icon is set only for a button that shows, so nothing is read for a hidden one.
    if (show)
        mainPanel->SetEventBtnIcon();
}

void CommonUISystem::RefreshUberShop() {
    // The badge adds up the pips of the shop's tabs, so that it never counts what a locked tab keeps out of reach.
    int count = 0;
    for (int tab = 0; tab < Component_Kivo_UberShop::kTabCount; ++tab)
        count += Component_Kivo_UberShop::GetPipCountAtIndex(tab);
    UberShopSystem::RefreshUberShop();
    mainPanel->UberShopButton->SetPipStatus(count);
}

void CommonUISystem::CreateOrRefreshTipHeadLine(const std::string& strKey) {
    // The key is kept and not the finished text, so that RefreshTipHeadLine can look it up again
    // after a change of language.
    currentTipHeadLineStrKey = strKey;
    // The headline is built on first need and then reused, so later calls only switch it on and
    // change its text.
    if (!mainPanel->Headline_threeCombineTF)
        mainPanel->Headline_threeCombineTF = Templates::Instantiate("Kivo/Headline_UnLockHome", mainPanel->Object());
    SetActive(mainPanel->Headline_threeCombineTF, true);
    RefreshTipHeadLine();
}

void CommonUISystem::RefreshTipHeadLine() {
    const auto headline = mainPanel->Headline_threeCombineTF;
    // A change of language can come before any tip was asked for; there is then no headline to
    // update.
    if (!headline)
        return;
    headline->SetLocalPosition({0, 320});
    mainPanel->Headline_Text = headline->GetComponentInChildren<Label>(true);
    mainPanel->Headline_Text->SetText(ScriptLocalization::Get(currentTipHeadLineStrKey));
}

void CommonUISystem::Refresh_ByChangeLanguage() {
    mainPanel->ObjectInfoBar->ForceUpdataCurrent_ShowInfo();
    RefreshTipHeadLine();
}

void CommonUISystem::ResetGoal() {
    const int stars = LevelDataManager::TotalStarsEarned();
    // The tally stays hidden at 0 stars and outside a home area. Its text is written in either
    // case, so it is up to date whenever it is shown.
    mainPanel->StarTally_Obj->SetActive(PlayState::InAHomeArea() && stars != 0);
    mainPanel->StarTally_Label->SetText(ToText(stars));
}

void CommonUISystem::SetOrganize_PropsLabelValue(int value) {
    // A pass with days left replaces the number by the infinity sign: a value of 12 reads "∞" with
    // 3 days left, and "12" with 0 days left or without a pass.
    const auto pass = DailyPassV2Manager::Instance()->dailyPass_v2_Voriv;
    if (Organize_Props)
        Organize_Props->GetComponent<Component_Kivo_Organize_Props>()->SetLabelValue(
            pass && pass->DaysLeftToCollect > 0 ? "∞" : ToText(value));
}

// Only the arrow is shown or hidden; the counter itself stays as it is.
void CommonUISystem::SetOrganize_PropsActive(bool isShow) {
    if (Organize_Props)
        Organize_Props->GetComponent<Component_Kivo_Organize_Props>()->SetArrow(isShow);
}

void CommonUISystem::DestoryLeagueChest_Tip() {
    if (!LeagueChest_Progress)
        return;
    // The member is emptied before the object is destroyed, so no reference to it remains here and
    // a second call ends at the test above. The league pip is judged again only when there was a
    // tip to remove.
    Destroy(std::exchange(LeagueChest_Progress, {}));
    mainPanel->ShowOrHideLeaguePip(LeagueSystem::Instance()->CanShowLeaguePip(false));
}

void CommonUISystem::ShowEventRankChange(int changeRank) {
    // A routine still running for an earlier change is stopped first, so that two of them do not
    // work on the same display at once.
    coroutine_ShowEventRankChange.Stop();
    coroutine_ShowEventRankChange = StartRoutine(mainPanel->ShowRankChangeContainer(changeRank));
}

// The cloud ID wins while there is one; the ID kept by SetUID_Myself is only the fallback.
std::string CommonUISystem::UID_Myself() const {
    const std::string cloudId = RestoreUtils::FirestoreID();
    return cloudId.empty() ? uid_me : cloudId;
}

void CommonUISystem::SetUID_Myself(const std::string& id) {
    // An empty ID is ignored, so it cannot wipe out one that is already known.
    if (!id.empty())
        uid_me = id;
}

// One flag governs the three timed entries: false hides them all, while true lets each show only
// if its own card or energy is active.
void CommonUISystem::RefreshTimedEntries(bool canShow) {
    RefreshTumlinInfinityEnergy(canShow);
    RefreshLimitOrganize(canShow);
    RefreshLimitVoriv(canShow);
}

void CommonUISystem::RefreshTumlinInfinityEnergy(bool canShow) {
    const auto energy = TumlinInfinityEnergy::Instance();
    if (!canShow || !energy->IsInInfinity())
        return mainPanel->SetTumlinInfinityEnergy(false, 0, "");
    const TimeSpan left = energy->GetInfinityTimeLeft();
    // The bar gets the share of time left: 900 seconds of 3600 give 0.25. A total of at least 1
    // keeps the division valid when the stored total is 0.
    const double total = std::max<double>(energy->GetInfinityTotalSecond(), 1);
    mainPanel->SetTumlinInfinityEnergy(true, static_cast<float>(left.TotalSeconds() / total), Hud::TwoUnits(left));
}

void CommonUISystem::RefreshLimitOrganize(bool canShow) {
    const auto cards = LimitVorivCardManager::Instance();
    const bool show = canShow && cards->activeOrganize();
    // The time left is asked for only while the entry shows; a hidden one gets an empty text.
    // RefreshLimitVoriv follows the same pattern.
    mainPanel->SetLimitOrganize(show, show ? Hud::TwoUnits(cards->LeftOrganizeTime()) : "");
}

void CommonUISystem::RefreshLimitVoriv(bool canShow) {
    const auto cards = LimitVorivCardManager::Instance();
    const bool show = canShow && cards->activeVoriv();
    mainPanel->SetLimitVoriv(show, show ? Hud::TwoUnits(cards->LeftVorivTime()) : "");
}

// Gives each open sales pack a button, reusing the buttons of earlier passes. The model is only a
// pattern: it stays hidden itself, and copies are made from it below the same parent.
void CommonUISystem::InitSalesPackBtn() {
    if (!SalesPackSystem::Instance()->InitSuccess)
        return;
    const auto model = mainPanel->salesGiftBtnPrefab;
    model->SetActive(false);
    // The list has no value until the first pass with a ready sales system, and GetSalesPackBtn
    // takes that as no button at all. Once made, it is kept, so its buttons survive to the next
    // pass.
    if (!salesPackList)
        salesPackList.emplace();
    size_t index = 0;
    for (const auto& pack : SalesPackSystem::Instance()->ShowSalesPackList) {
        // A closed pack does not advance the index, so the buttons fill up without gaps: with the
        // first and third of three packs open, they take buttons 0 and 1.
        if (!GiftPackOpenAndPopManager::Instance()->IsSalesGiftOpen(pack))
            continue;
        // The index equals the size only when every existing button is taken, so copies are made
        // just for the shortfall: with 2 buttons and 3 open packs, one copy is added.
        if (index == salesPackList->size()) {
            const auto copy = model->Clone(model->Parent());
            // Each copy goes in front of its siblings, so among new copies the order in the layout
            // is the reverse of the order in the list.
            copy->SetAsFirstSibling();
            salesPackList->push_back(copy->GetOrAddComponent<UI_SalesPackBtnComponent>());
        }
        const auto button = (*salesPackList)[index++];
        // The button is hidden before it is filled again, so that one reused for another pack does
        // not start out showing the old one.
        button->Object()->SetActive(false);
        button->Init(pack);
    }
}

Ref<UI_SalesPackBtnComponent> CommonUISystem::GetSalesPackBtn(const std::string& key) const {
    if (!salesPackList)
        return {};
    return Lists::Find(*salesPackList, [&](Ref<UI_SalesPackBtnComponent> button) {
        // Buttons whose data is not a SalesPackData_OnePack are passed over. The key need only be
        // part of the ID: "gift" also matches an ID such as "gift_2", so it has to be distinctive
        // enough to pick out one pack.
        const auto pack = button->packData.As<SalesPackData_OnePack>();
        return pack && Text::Contains(pack->SalesID(), key);
    });
}
