/*
 * Connects the HUD to the features' rules: Listen subscribes to their events and fills a few
 * function slots through which they ask the HUD for widgets or state. Nearly everything here looks
 * up the main panel, the area controller or the button spots at the moment of the call, so an
 * event that comes while its target is absent is dropped, not kept for later. The helpers above
 * Listen hold the longer reactions: points flying to the treasure score, and the battle pass
 * entry. Their flights end in a redraw of the score, so the number changes when a point lands and
 * not when it is won.
 */
#include "game/hud/controller/HudListens.h"

#include "engine/animation/ClipAnimator.h"

#include "game/backend/account/OwnPlayerId.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/creatures/camp/Component_MonthlyCardGems.h"
#include "game/economy/gifts/LoyaltyEvent.h"
#include "game/economy/gifts/MysteryBoxManager.h"
#include "game/economy/gifts/panels/Component_Kivo_VictoryChestsEntryButton.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live/ZoTimedEventOfferManager.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/BattlePassSystem.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/events/versus/ScoreEventBase.h"
#include "game/goals/tips/panels/UIPanel_TomeTipDialog.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/buttons/HUDButtonSpotManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/hud/panel/UI_FindTreasure_Progress.h"
#include "game/presentation/animation/IdleMotion.h"
#include "game/presentation/effects/WorldGameObjectFlyToUI.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/dialogs/UIPanel_Loading.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// One of three points that fly from the middle of the screen to the score entry; the last one redraws it.
Routine FlyPoints(Ref<UI_FindTreasure_Progress> widget, int index) {
    // Staggers the three points: indexes 0, 1 and 2 wait 0.05, 0.10 and 0.15 seconds. The widget
    // is tested only after the wait, which covers both a widget that was null from the start and
    // one destroyed meanwhile.
    co_await Seconds(0.05f * static_cast<float>(index + 1));
    if (!widget)
        co_return;
    const Ref<SceneObject> particle = Globals::CreateParticlesOverUI(
        "FindTreasure_Score", widget->Object()->GetComponent<Widget>(), widget->Object());
    if (!particle)
        co_return;
    particle->SetLocalScale(Vec3::One() * 150);
    const Vec3 screenCentre = GuiManager::UICamera()->ViewportToWorldPoint(Vec3(0.5f, 0.5f, 0));
    const Vec2 p1 = screenCentre.XY();
    const Vec2 p3 = widget->Object()->Position().XY();
    // The curve's middle point lies half of the way across but nine tenths of the way up or down.
    // From (0, 0) to (4, 2) it is (2, 1.8), so the path does most of its vertical travel early and
    // levels out towards the entry.
    const Vec2 p2 = p1 + Vec2((p3.x - p1.x) * 0.5f, (p3.y - p1.y) * 0.9f);
    particle->SetPosition(Vec3(p1.x, p1.y, 0));
    // All three points share start, end and duration, so the one that starts last also lands last,
    // and the score is redrawn once instead of three times.
    const bool last = index == 2;
    // The duration grows with the straight distance, which keeps the pace even on any screen
    // shape: 2 units take 0.8 seconds, 5 units take 2. The particle is captured by reference
    // handle and tested at each step, since it can be destroyed in mid-flight.
    Tweens::Value(particle, 0, 1, 0.4f * (p3 - p1).Magnitude(), [particle, p1, p2, p3](float t) {
        if (particle) {
            const Vec2 at = UIGlobal::Bezier(p1, p2, p3, t);
            particle->SetPosition(Vec3(at.x, at.y, 0));
        }
    }).OnComplete([particle, last] {
        if (particle)
            Destroy(particle);
        // The panel is looked up again here because the flight outlasts the call that started it,
        // and the panel of that time may be gone.
        if (const auto panel = CommonUISystem::MainPanel(); last && panel)
            panel->RefreshFindTreasureProgress();
    });
}

// Sends one point from a place on the board to the treasure entry, and redraws the entry when the
// point arrives.
void FlyPointFromBoard(Vec3 boardPosition) {
    const auto panel = CommonUISystem::MainPanel();
    const Ref<UI_FindTreasure_Progress> widget = panel ? panel->GetFindTreasureProgressIcon() : nullptr;
    // With no visible entry there is nothing to fly to, so the particle is skipped. In a home or
    // event area the progress is still refreshed, at once, so that the point is not left out of
    // the display.
    if (!widget || !widget->Object()->IsActiveInHierarchy()) {
        if (panel && (PlayState::InAHomeArea() || PlayState::InAnEventArea()))
            panel->RefreshFindTreasureProgress();
        return;
    }
    const Ref<SceneObject> particle =
        Globals::CreateParticlesOverUI("Particle_FlyToTreasure", widget->Object()->GetComponent<Widget>());
    if (!particle)
        return;
    // The board and the UI are seen by different cameras, so the position goes through the screen:
    // board to screen pixels, then pixels to the UI camera's world. Taking only x and y drops the
    // depth that the conversion yields.
    particle->SetPosition(
        GuiManager::UICamera()->ScreenToWorldPoint(GuiManager::GetScreenPositionOfWorld(boardPosition)).XY());
    particle->AddComponent<WorldGameObjectFlyToUI>()->SetFlyToUI(
        widget->Object(), Bind(panel, [panel] { panel->RefreshFindTreasureProgress(); }), 1);
}

// The showcase of the pass's entry stands a little up and to the left.
constexpr Vec3 kShowcasePlace{-4.2f, 7.8f, 0};

// Switches the entry between its two faces: the finish container while at least one reward can be
// received, otherwise the current task with its icon. Exactly one of the two is active afterwards.
void RefreshBattlePassEntry(BattlePassSystem& system) {
    const auto panel = CommonUISystem::MainPanel();
    if (!panel || !panel->battlePassContainer)
        return;
    const auto pass = BattlePassActivity::Instance();
    const bool waiting = pass->CanReceiveCount() > 0;
    panel->battlePass_FinishContainer->SetActive(waiting);
    panel->battlePass_TaskContainer->SetActive(!waiting);
    // The icon is looked up only when the task face shows. If the lookup returns false, the
    // picture already there stays.
    std::string sprite;
    if (!waiting && BattlePassSystem::GetCurrentTaskIconSpriteName(system.GetCurrentTaskIconType(), sprite))
        panel->battlePass_TaskIcon->picture = Picture(sprite);
    // A change of progress plays the entry's animation, which ends by writing the new progress.
    if (panel->lbl_battlePassProgress->GetText() != pass->UITimesProgress() && panel->battlePassAnim &&
        panel->battlePassAnim->CurrentClip() != BattlePassSystem::kProgressClip)
        panel->battlePassAnim->Play(BattlePassSystem::kProgressClip);
}

// Brings the whole entry up to date: sets up the system if needed, hides the entry when the pass
// is not open, puts the reward creature in the showcase and finally refreshes the rest. It can be
// called repeatedly, since each step tests whether its work is already done or gives the same
// result again.
void ShowBattlePassEntry(BattlePassSystem& system) {
    const auto panel = CommonUISystem::MainPanel();
    if (!panel)
        return;
    if (!system.isInit)
        system.InitSystem();
    const auto pass = BattlePassActivity::Instance();
    if (!pass->isOpenConfig) {
        panel->battlePassContainer->SetActive(false);
        return;
    }
    if (!panel->battlePassContainer->IsActiveSelf())
        panel->battlePassContainer->SetActive(true);
    const auto creature = pass->GetRewardPayGoodDragon();
    const auto icon = panel->battlePassDrawnObjectIcon;
    // Rebuilds the showcase only when the creature differs from the one shown, so repeated calls
    // do not create the same icon again.
    if (creature && icon && icon->PrefabNameOfDrawnObject() != creature->PrefabName) {
        // Still, and turned half round so that it faces the other way.
        icon->Object()->SetLocalPosition(kShowcasePlace);
        if (const Ref<DrawnObject> shown = DrawnObject::CreateIcon_ForKivo(creature->PrefabName, icon, false, true)) {
            if (const auto idle = shown->GetComponentInChildren<Component_BaseAnimTween>(true))
                idle->DisableAnim();
        }
        // Taking the absolute value first makes the mirroring repeatable: 1 becomes -1, and -1
        // stays -1. Plain negation would turn the icon back at the next change of creature,
        // because the scale stays on the icon's object.
        Vec3 scale = icon->Object()->LocalScale();
        scale.x = -std::abs(scale.x);
        icon->Object()->SetLocalScale(scale);
    }
    // Runs even when the creature is unchanged, since the progress and the waiting rewards can
    // change without it.
    system.RefreshBattlePassContainer();
}

// Calls `show` on the main panel while there is one.
template <class Show>
auto OnPanel(Show show) {
    // The panel is found when the event fires, not when the handler is made, so handlers may be
    // registered before a panel exists. The arguments are taken by value and handed on after the
    // panel, so `show` must accept the panel first and then exactly what the event sends.
    return [show](auto... args) {
        if (const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel())
            show(*panel, args...);
    };
}

} // namespace

// Events take the HUD as the owner of each handler. The slots set with `=` hold one function each,
// so a later assignment replaces the earlier one.
void HudListens::Listen(CommonUISystem& hud) {
    ScoreEventBase::OnEntryDue.Add(&hud, OnPanel([](UIPanel_MainPanel& panel) {
        panel.ShowOrHideFindTreasureProgressBtn(true);
        panel.RefreshFindTreasureProgress();
    }));
    ScoreEventBase::OnProgressChanged.Add(
        &hud, OnPanel([](UIPanel_MainPanel& panel) { panel.RefreshFindTreasureProgress(); }));
    ScoreEventBase::OnClaimableShown.Add(&hud, OnPanel([](UIPanel_MainPanel& panel, bool claimable) {
        panel.ShowOrHide_FindTreasureProgress_CanCollected(claimable);
    }));
    // Needs no OnPanel wrapper, because the function finds the panel itself and has its own answer
    // for a missing one.
    ScoreEventBase::OnPointFlownFromBoard.Add(&hud, [](Vec3 boardPosition) { FlyPointFromBoard(boardPosition); });
    // Starts three routines on the HUD, each with its own index for the delay. The icon may be
    // null here, as FlyPoints tests it after waiting.
    ScoreEventBase::OnPointsWon.Add(&hud, [&hud] {
        if (const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel())
            for (int i = 0; i < 3; ++i)
                Routines::Start(&hud, FlyPoints(panel->GetFindTreasureProgressIcon(), i), "FindTreasurePoints");
    });
    ScoreEventBase::OnRankChanged.Add(&hud, OnPanel([](UIPanel_MainPanel& panel, int before, int now) {
        panel.ShowActivityFindTreasure_RankChange(before, now);
    }));
    MatchedEventSystem::OnCompetitionEntryDue.Add(&hud, OnPanel([](UIPanel_MainPanel& panel) {
        panel.ShowOrHideActivityCompetition(true);
        panel.ShowOrHideCompetitionShop(true);
    }));
    MatchedEventSystem::OnMatchTaskProgress.Add(
        &hud, OnPanel([](UIPanel_MainPanel& panel, const std::string& task, int count, int required) {
            panel.ShowActivityCompetitionMatchProgress(task, count, required);
        }));
    ActivitySystem_PKLevel::OnLevelTaskProgress.Add(
        &hud, OnPanel([](UIPanel_MainPanel& panel, const std::string& task, int count, int required) {
            panel.ShowActivityPKLevelProgress(task, count, required);
        }));
    MatchedEventSystem::OnMatchRankChanged.Add(&hud, OnPanel([](UIPanel_MainPanel& panel, int before, int now) {
        panel.ShowActivityCompetitionMatchRankChange(before, now);
    }));
    LeagueSystem::OnPipChanged.Add(&hud, OnPanel([](UIPanel_MainPanel& panel, const LeagueSystem& league) {
        panel.ShowOrHideLeaguePip(league.CanShowLeaguePip(false));
    }));
    // The entry's button and its pip are set together, so a newly shown button does not carry the
    // pip state of an earlier moment.
    LeagueSystem::OnEntryDue.Add(&hud, OnPanel([](UIPanel_MainPanel& panel, const LeagueSystem& league) {
        panel.ShowOrHideLeagueBtn(true);
        panel.ShowOrHideLeaguePip(league.CanShowLeaguePip(false));
    }));
    // Hands the feature the widgets it fills in itself. An empty result means there is no main
    // panel at present, which callers must expect. Every kind other than CumulativeByDay gets the
    // cumulative payment widgets, so a new kind needs its own branch.
    LoyaltyEvent::HudEntry = [](LoyaltyEvent::EntryKind kind) -> std::optional<LoyaltyEvent::Entry> {
        const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
        if (!panel)
            return std::nullopt;
        if (kind == LoyaltyEvent::EntryKind::CumulativeByDay)
            return LoyaltyEvent::Entry{panel->activity_CumulativeByDay, panel->lbl_Activity_CumulativeByDay,
                                       panel->activityPip_CumulativeByDay};
        return LoyaltyEvent::Entry{panel->activity_CumulativePayment, panel->lbl_Activity_CumulativePayment,
                                   panel->activityPip_CumulativePayment};
    };
    LoyaltyEvent::OnEntryShownChanged.Add(&hud, OnPanel([](UIPanel_MainPanel& panel) { panel.RefreshRightPipGrid(); }));
    MysteryBoxManager::HudEntry = []() -> std::optional<MysteryBoxManager::HudParts> {
        const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
        if (!panel)
            return std::nullopt;
        return MysteryBoxManager::HudParts{panel->activity_MysteryBox, panel->activityPip_MysteryBox,
                                           panel->lbl_Activity_MysteryBox};
    };
    MysteryBoxManager::OnButtonShownChanged.Add(&hud,
                                                OnPanel([](UIPanel_MainPanel& panel) { panel.RefreshRightPipGrid(); }));
    // Gives an empty reference when there is no main panel, so the caller has to test the result
    // before using it.
    Component_Kivo_VictoryChestsEntryButton::HudButton = [] {
        const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
        return panel ? panel->victoryChestsInventory : Ref<Component_Kivo_VictoryChestsEntryButton>();
    };
    Component_Kivo_VictoryChestsEntryButton::OnDepthChosen.Add(
        &hud, OnPanel([](UIPanel_MainPanel& panel, bool front) { panel.SetVictoryChestDepth(front); }));
    CrazyVorivManager::OnEntryShown.Add(
        &hud, OnPanel([](UIPanel_MainPanel& panel, bool shown) { panel.ShowCrazyVorivEventBtn(shown); }));
    CrazyVorivManager::OnPipShown.Add(
        &hud, OnPanel([](UIPanel_MainPanel& panel, bool shown) { panel.SetCrazyVorivPip(shown); }));
    CrazyVorivManager::OnRankChanged.Add(&hud, OnPanel([](UIPanel_MainPanel& panel, int before, int now) {
        panel.ShowActivityCrazyVoriv_RankChange(before, now);
    }));
    // The area controller is built with each level scene, unlike the HUD, so it is looked up at
    // each event and the call is skipped between scenes.
    CrazyVorivManager::OnCreatingStarted.Add(&hud, [] {
        if (const auto area = InLevel_UIEventHandler::Instance())
            area->StartCrazyCreating();
    });
    CrazyVorivManager::OnCreatingStopped.Add(&hud, [] {
        if (const auto area = InLevel_UIEventHandler::Instance())
            area->StopCrazyCreating();
    });
    WonderLandManager::OnTurnEnded.Add(&hud, &CommonUISystem::UpdateWonderLand);
    // Moves the tip window under the node named PanelRoot_MostTop while the guide is being shown.
    // The window, the common root and the node must all exist; otherwise the window keeps its
    // parent.
    WonderLandManager::OnGuideShowing.Add(&hud, [&hud] {
        const auto root = UIManager::Instance()->CommonUIRoot();
        if (hud.TomeTipWindowComponent && root)
            if (const Ref<SceneObject> top = root->Object()->Find("PanelRoot_MostTop"))
                hud.TomeTipWindowComponent->Object()->SetParent(top, false);
    });
    BattlePassSystem::OnEntryDue.Add(&hud, [](BattlePassSystem& system) { ShowBattlePassEntry(system); });
    BattlePassSystem::OnEntryChanged.Add(&hud, [](BattlePassSystem& system) { RefreshBattlePassEntry(system); });
    // Writes the label that RefreshBattlePassEntry compares with the current progress. Until this
    // runs the two texts differ, which is what lets that function start the animation; once it has
    // run they match, and further refreshes leave the animation alone.
    BattlePassSystem::OnProgressLabelDue.Add(&hud, [] {
        const auto panel = CommonUISystem::MainPanel();
        if (!panel || !panel->lbl_battlePassProgress || !BattlePassActivity::Instance())
            return;
        panel->lbl_battlePassProgress->SetText(BattlePassActivity::Instance()->UITimesProgress());
    });
    PremiumShopSystem::OnMainPanelTipDue.Add(&hud, [] {
        if (const auto spots = HUDButtonSpotManager::Instance())
            spots->UpdateButtonVisibility();
    });
    // The button spots keep the fountain for the HUD, and the InCamp slot below reads it back from
    // there. Both give up quietly when there are no button spots, the reader with an empty
    // reference.
    Component_MonthlyCardGems::OnCreated.Add(&hud, [](Ref<Component_MonthlyCardGems> fountain) {
        if (const auto spots = HUDButtonSpotManager::Instance())
            spots->DailyGemsInCampFountain = fountain;
    });
    Component_MonthlyCardGems::InCamp = [] {
        const auto spots = HUDButtonSpotManager::Instance();
        return spots ? spots->DailyGemsInCampFountain : Ref<Component_MonthlyCardGems>();
    };
    // True only when the whole chain from HUD to transition screen exists and the screen's own
    // active flag is set. Any missing link counts as not showing.
    ZoEventManager::LoadTransitionShowing = [] {
        const auto hud = CommonUISystem::Instance();
        return hud && hud->uiPanel_loadPanel && hud->uiPanel_loadPanel->LoadTransitionScreen &&
               hud->uiPanel_loadPanel->LoadTransitionScreen->IsActiveSelf();
    };
    ZoTimedEventOfferManager::OnOfferButtonDue.Add(&hud, [](bool home, bool event) {
        if (const auto area = InLevel_UIEventHandler::Instance())
            area->UpdateTimedEventOfferButton(home, event);
    });
    // An empty optional says that there is no HUD to ask, which differs from a HUD that holds an
    // empty id.
    OwnPlayerId::Read = []() -> std::optional<std::string> {
        const Ref<CommonUISystem> hud = CommonUISystem::Instance();
        return hud ? std::optional(hud->UID_Myself()) : std::nullopt;
    };
    // The id is stored on the HUD itself, so a call made while there is no HUD keeps nothing.
    OwnPlayerId::Keep = [](const std::string& id) {
        if (const Ref<CommonUISystem> hud = CommonUISystem::Instance())
            hud->SetUID_Myself(id);
    };
}
