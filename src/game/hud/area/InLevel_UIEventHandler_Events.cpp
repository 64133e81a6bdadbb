/*
 * Gives the area HUD its event behaviour, covering tower levels, league levels and the current
 * live event. Two routines poll once a second: one announces an event's end or a lost connection
 * and refreshes the event look, the other queues popups while the screen is free.
 * UpdateMissionProgress counts finished goals and hands full completion to one payer, trying the
 * tower first, then the league, then the live event. A further routine drops new items onto free
 * ground for as long as its own event runs.
 */
#include "game/hud/area/InLevel_UIEventHandler.h"

#include "game/backend/ServerManager.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live/ZoGachaManager.h"
#include "game/events/live/ZoTimedEventOfferManager.h"
#include "game/events/live/panels/Component_Kivo_EventBar.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/seasonal/EventReturnedPlayerManager.h"
#include "game/goals/achievements/GoogleAchievementManager.h"
#include "game/goals/level/panels/UI_GoalContainer.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/PlayLevel.h"
#include "game/level/input/Component_MaintainScale.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/rankings/Rank_Event.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/dialogs/UIPanel_Loading.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// These two are localization keys, not display text. AnnounceTowerEnd translates its key itself,
// while Hud::ShowEventNotice is handed the bare key.
constexpr const char* kEventOfflineText = "Script/Event_Offline_Popup_Desc";
constexpr const char* kEventOverText = "Script/Thanksgiving_End_of_Event_Title";
constexpr const char* kEventCountdownPanel = "Kivo/UIPanel_Activity_EventCountDown";

void LeaveEventArea() {
    PlaySession::Current()->Request_LoadWorldMap();
}

// Reads the event's name straight from `eventDefinition`, so callers must know that it is set; the
// status checker and the button handler test it before they report a step.
void ReportEventStep(const std::string& step) {
    ZoAnalyticsHelper::SendEventFunnelEvent(step, ZoEventManager::eventDefinition->GetEventName());
}

// The bar stands in the HUD of an event level only.
void ShowEventCurrency(const std::string& resourceId) {
    if (const auto panel = CommonUISystem::MainPanel())
        Component_Kivo_EventBar::ShowInHud(panel->Object())->SetEventCurrencyIcon(resourceId);
}

// Writes the new scale into the component's m_originalScale as well, so that the object and its
// keeper agree on the base size.
void ScaleBackground(Ref<SpriteRenderer> background, Vec3 scale) {
    background->Object()->SetLocalScale(scale);
    if (const auto keeper = background->GetComponent<Component_MaintainScale>())
        keeper->m_originalScale = scale;
}

// Without a config for the level the dialog still opens, only with a blank title. Its button
// refreshes the tower event first and then loads the world map.
void AnnounceTowerEnd(const Shared<TumlinsTowerShowLevel>& level) {
    const auto config = Hud::TowerConfig(level);
    const auto leave = [] {
        TumlinsTowerSystem::Instance()->TryRefreshEvent();
        LeaveEventArea();
    };
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        config ? ScriptLocalization::Get(config->name) : "", ScriptLocalization::Get(kEventOverText),
        ScriptLocalization::Get("Script/Button_Okay"), true, leave, UIShowLayer::MostTop));
}

// All four conditions must hold in the same pass: server time is known, no modal is open, no
// restore is running and the loading screen is down. A failed test costs nothing, as
// CheckEventPopups asks again a second later.
bool CanShowEventPopups() {
    return TimeSystem::IsGetServerSuccess() && !Component_Kivo_IsModal::AreAnyPopupsShowing() &&
           !ServerManager::FirestoreRestoring &&
           !CommonUISystem::Instance()->uiPanel_loadPanel->LoadTransitionScreen->IsActiveSelf();
}

// A key that was never stored passes; one that is stored but empty fails. So with no keys at all
// the result is true, and a single empty price entry makes it false.
bool HasUpSellPrices() {
    constexpr const char* kKeys[] = {"data_event_priceInfo", "data_event_goldpass_num", "data_event_goldpass_name"};
    return Lists::All(kKeys, [](const char* key) { return !MMUtils::HasKey(key) || !MMUtils::GetString(key).empty(); });
}

// Returns whether it started a tutorial.
bool QueueEventAnnouncement() {
    // The chain below queues at most one announcement per call, and the first match wins:
    // unfinished double spin, double reward, teaser, then promo.
    const auto panels = UIManager::Instance();
    // A spin that an earlier run paid for comes back with its marks to be collected.
    if (const auto record = ActivitySystem_Moon::Instance()->TakeUnfinishedEndDoubleSpin()) {
        panels->AddToWaitShowList(MakeShared<UIPanelData_Activity_MoonDoubleReward>(record));
    } else if (const auto record = ZoEventManager::ShouldShowEventDoublePopup()) {
        panels->AddToWaitShowList(MakeShared<UIPanelData_Activity_MoonDoubleReward>(record));
    } else if (ZoEventManager::ShouldShowEventTeaser()) {
        Hud::Queue(kEventCountdownPanel, UIShowLayer::PopupNear);
    } else if (ZoEventManager::ShouldShowEventPromo()) {
        PlayState::TriggeredEventEntryPopup = true;
        if (ZoEventManager::NeedShowNewbieGuide) {
            // The tutorial takes the place of the progress panel. Returning true lets the caller
            // hold back the returning player's panel in this pass.
            UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_NewBieEventTutor);
            return true;
        }
        panels->AddToWaitShowList(MakeShared<UIPanelData_Activity_MoonProgress>());
    }
    return false;
}

void QueueEventPopups() {
    // A due up-sell comes before everything else. The return stands outside the price test, so
    // while the prices are incomplete nothing is shown and the other popups wait too.
    if (const auto record = ZoEventManager::ShouldShowUpSellPopup()) {
        if (HasUpSellPrices())
            UIManager::Instance()->AddToWaitShowList(
                MakeShared<UIPanelData_Activity_MoonEnd>(record, UIShowLayer::Popup));
        return;
    }
    const bool teaching = QueueEventAnnouncement();
    // Independent of the announcement above: a rank reward is requested even in a pass that
    // started a tutorial.
    if (const auto record = ZoEventManager::ShouldReceiveRankRewardPopup())
        Rank_Event::Instance()->Request_EventRankGetReward(record);
    const auto returned = EventReturnedPlayerManager::Instance();
    // The exchange stands last so that hasShowEntry is set only when the panel will really be
    // shown. During a tutorial the test stops earlier and the entry stays available for a later
    // pass.
    if (returned->isOpen() && !teaching && !std::exchange(returned->hasShowEntry, true))
        returned->DelayShowEventPanelPopup();
}

// Does nothing without a save record or when the record is already marked as paid, so repeated
// recounts of a finished tower level pass through here without effect.
void PayTowerGoals(const TumlinsTowerShowLevel& level) {
    Shared<TumlinsTowerEventSaveData> record;
    if (!TumlinsTowerSystem::Instance()->TryGetSaveData(level.eventID, record) || record->hasGiveGoalReward)
        return;
    // The report counts levels from 1: levelIndex 0 is sent as 1.
    ZoAnalyticsHelper::TumlinsTower_FinishAllGoal(level.levelIndex + 1);
    TumlinsTowerSystem::Instance()->GiveGoalReward(level.eventID);
}

void PayLeagueGoals() {
    const auto league = LeagueSystem::Instance();
    // An empty level name skips only the analytics event; the reward below is requested either
    // way.
    if (!league->nowLeagueEventLevelName.empty())
        ZoAnalyticsHelper::LeagueEvent_FinishAllGoal(league->nowLeagueEventLevelName);
    league->eventLevelController->GiveGoalReward();
}

// A chain that has grown since it paid may pay again.
void SettleLiveEventGoals(bool allDone) {
    const auto record = ZoEventManager::GetEventSaveDataForCurrentEvent();
    // Acts only when the paid mark and the goal state disagree. Unpaid and all done pays; paid and
    // no longer all done clears the mark. For example, a paid 5/5 that grows to 5/8 is cleared
    // here, and reaching 8/8 pays again.
    if (!record || record->hasGiveGoalReward == allDone)
        return;
    if (allDone) {
        ActivitySystem_Moon::Instance()->GiveGoalReward();
        ZoAnalyticsHelper::event_finish_task();
        GoogleAchievementManager::Instance()->UpdateGoogleAchievement_EventIslandComplete();
    } else {
        record->hasGiveGoalReward = false;
        // Saved at once so that the cleared mark is not left in memory only.
        ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
    }
}

// Ground tiles minus the objects in all lists, each object counting as one: 100 tiles and 97
// objects leave 3. Callers should treat any result of zero or less as full.
int FreeGroundTiles() {
    int objects = 0;
    for (const auto& [definition, list] : DrawnObject::DrawnObjectLists)
        objects += Lists::Count(list);
    return Lists::Count(Board::Instance()->m_mapData->GroundDict) - objects;
}

} // namespace

void InLevel_UIEventHandler::UpdateEventUIState(bool force) {
    const auto towerLevel = Hud::TowerLevel();
    // Leaves before `_isEvent` is touched, so a change of state is still noticed once a level is
    // active.
    if (!PlayLevel::ActiveLevel())
        return;
    // A tower level counts as an event level by itself, whatever the live event's state.
    const bool inEvent =
        towerLevel || ZoEventManager::IsPlayerInEventLevelAndEventIsPlayable(PlayState::CurrentLevelID());
    // The exchange stores the new state and yields the old one in one step, so the stored state is
    // up to date even when force carries the call past an unchanged value.
    if (std::exchange(_isEvent, inEvent) == inEvent && !force)
        return;
    if (!inEvent)
        return RestoreBackground();
    if (!towerLevel)
        return ApplyLiveEventLook();
    CommonUISystem::MainPanel()->ToWinGoalStar->SetActive(false);
    if (const auto config = Hud::TowerConfig(towerLevel)) {
        ShowEventCurrency(config->custom_data.event_resource_id);
        TumlinsTowerSystem::Instance()->RefreshEventUI(towerLevel);
    }
}

void InLevel_UIEventHandler::ApplyLiveEventLook() {
    const auto event = ZoEventManager::eventDefinition;
    // A backdrop is used only if its picture exists; otherwise the background keeps both its
    // picture and its scale.
    if (const std::string backdrop = event->GetEventBackdropSpriteName(); Picture::Exists(backdrop)) {
        backgroundRenderer->picture = backdrop;
        // The factors apply to the current scale, axis by axis. From the 11, 8, 4 that
        // RestoreBackground sets, this gives 10.67, 9.48, 0.
        ScaleBackground(backgroundRenderer, backgroundRenderer->Object()->LocalScale().Scaled({0.97, 1.185, 0}));
    }
    // The test keeps an event from being added to the started list a second time when its look is
    // applied again.
    if (!ZoEventManager::HasEventBeenStarted(event))
        ZoEventManager::AddLevelToStartedList(event);
    ReportEventStep("success");
    ShowEventCurrency(event->GetEventResourceId());
    ZoEventManager::RefreshEventUI();
}

void InLevel_UIEventHandler::RestoreBackground() {
    backgroundRenderer->picture = _originalBackgroundSprite;
    // A fixed scale is needed here: the event look multiplies z by 0, so the old value can't be
    // won back by dividing.
    ScaleBackground(backgroundRenderer, {11, 8, 4});
}

// Checks once a second, tower level first, then the live event. It loops until it meets a
// collection area that is offline, where it ends itself.
Routine InLevel_UIEventHandler::EventStatusChecker() {
    while (true) {
        co_await Seconds(1);
        if (const auto level = Hud::TowerLevel()) {
            // The date is tested before the exchange, so the latch is set only when the end has
            // passed and the dialog is about to open.
            if (TumlinsTowerSystem::Instance()->eventEndDate < TimeSystem::ServerDateTimeOffsetNow() &&
                !std::exchange(hasShowTumlinsTowerFinish, true))
                AnnounceTowerEnd(level);
        } else if (!ZoEventManager::eventDefinition) {
            // Skips the UpdateEventUIState call at the end of the loop as well, so without a
            // definition the look stays as it is.
            continue;
        } else if (_isEvent && ZoEventManager::eventDefinition->GetEventState() == ZoEventState::Finished) {
            // The refresh at the end of this pass clears `_isEvent` once the event is no longer
            // playable, and then this branch stops matching in the following seconds.
            ReportEventStep("over");
            const auto data = PlayLevel::CurrentLevelData();
            // The notice takes the player to the world map when there is no level data or the
            // level is an event level. Elsewhere it gets no action and the player stays.
            Hud::ShowEventNotice(kEventOverText, UIShowLayer::MostTop,
                                 !data || data->IsEventLevel() ? Action<>(LeaveEventArea) : nullptr);
        } else if (PlayState::InAnEventArea_Type1_ResourceCollection() && Hud::IsOffline()) {
            Hud::ShowEventNotice(kEventOfflineText, UIShowLayer::Popup, LeaveEventArea);
            ReportEventStep("offline");
            // Ending the routine keeps the offline notice from being raised again every second;
            // this loop doesn't pick up again by itself.
            co_return;
        }
        UpdateEventUIState(false);
    }
}

// Polls for the controller's popups. Because CanShowEventPopups refuses while a popup is showing,
// each open one holds back the next round.
Routine InLevel_UIEventHandler::CheckEventPopups() {
    while (true) {
        co_await Seconds(1);
        if (CanShowEventPopups())
            QueueEventPopups();
    }
}

void InLevel_UIEventHandler::EventButtonClicked() {
    if (!ZoEventManager::eventDefinition)
        return;
    // The connection is tested before the click is reported, so offline taps show the notice and
    // leave no "click" step.
    if (Hud::IsOffline())
        return Hud::ShowEventNotice(kEventOfflineText);
    ReportEventStep("click");
    switch (ZoEventManager::eventDefinition->GetEventState()) {
    case ZoEventState::Finished: ReportEventStep("over"); return Hud::ShowEventNotice(kEventOverText);
    case ZoEventState::Live:
        // Sets the same flag as the promo popup, so opening the panel by hand also counts as
        // having triggered the entry popup.
        PlayState::TriggeredEventEntryPopup = true;
        return UIManager::Show(MakeShared<UIPanelData_Activity_MoonProgress>());
    case ZoEventState::Countdown:
        ReportEventStep("pre_event");
        return Hud::Show(kEventCountdownPanel, UIShowLayer::PopupNear);
    }
}

void InLevel_UIEventHandler::ToggleEventInfoPanel() {
    // Sent before any test, so taps that open nothing are counted too.
    ZoAnalyticsHelper::SendUIEvent("event", "event_info");
    if (!PlayLevel::CurrentLevelData() || !ZoEventManager::eventDefinition)
        return;
    // Being offline blocks the panel only outside the resource-collection area; inside it the
    // panel opens regardless.
    if (Hud::IsOffline() && !PlayState::InAnEventArea_Type1_ResourceCollection())
        Hud::ShowEventNotice(kEventOfflineText);
    else
        UIManager::Show(MakeShared<UIPanelData_Activity_MoonProgress>());
}

void InLevel_UIEventHandler::UpdateMissionProgress() {
    const auto goals = CommonUISystem::MainPanel()->GoalContainer;
    // Outside an event area both counts are 0, which hides the bar below and spares a read of the
    // level data.
    const int done = PlayState::InAnEventArea() ? PlayLevel::CurrentLevelData()->GoalsCompleteInAllChains() : 0;
    const int total = PlayState::InAnEventArea() ? PlayLevel::CurrentLevelData()->GoalChainTotalCount() : 0;
    // An island without goals, as the timed merge event's, has no mission to show: its bar would read "0/0".
    goals->EventMissionProgressBar->Object()->SetActive(total > 0);
    if (!PlayState::InAnEventArea())
        return;
    // Turns the count into a fraction of the bar: 3 of 12 goals fill it to 0.25.
    goals->EventMissionProgressBar->SetValue(Math::InverseLerp(0, total, done));
    goals->EventMissionProgressLabel->SetText(Format("{0}/{1}", done, total));

    // The test for at least one finished goal keeps 0/0 from passing as complete.
    const bool allDone = done >= 1 && done >= total;
    if (const auto level = Hud::TowerLevel()) {
        if (allDone)
            PayTowerGoals(*level);
    } else if (LeagueSystem::Instance()->IsInLeagueEventLevel()) {
        if (allDone)
            PayLeagueGoals();
    } else if (total > 0) {
        // Unlike the other two payers, this one also hears of unfinished goals, because it may
        // have to clear the paid mark. The test of total keeps an island without goals from
        // clearing it.
        SettleLiveEventGoals(allDone);
    }
}

// Strictly more than the threshold is needed: with a threshold of 20, 20 healed cells keep the
// shop locked and 21 open it. Without an event it stays locked.
bool InLevel_UIEventHandler::IsShopUnlocked() const {
    const auto event = ZoEventManager::eventDefinition;
    return event && Board::Instance()->GetHealedCellCount() > event->GetShopUnlockThreshold();
}

// Counts from the cells healed at the start and includes the limit: with 10 initial cells and a
// threshold of 5, the notification is due from 15 on.
bool InLevel_UIEventHandler::ShouldEventNotificationShow() const {
    const auto event = ZoEventManager::eventDefinition;
    const auto board = Board::Instance();
    return event && ZoTimedEventOfferManager::Instance() &&
           board->GetHealedCellCount() >= board->GetInitialHealedCellCount() + event->GetOfferNotificationThreshold();
}

// Compares the total of healed cells, strictly, as the shop does, and also needs the gacha manager
// to exist.
bool InLevel_UIEventHandler::IsGachaUnlocked() const {
    const auto event = ZoEventManager::eventDefinition;
    return event && ZoGachaManager::Instance() &&
           Board::Instance()->GetHealedCellCount() > event->GetGachaUnlockThreshold();
}

void InLevel_UIEventHandler::StartCrazyCreating() {
    // Stopping first means a repeated start replaces the running loop instead of adding a second
    // one that would double the rate.
    StopCrazyCreating();
    m_crazyCreating = StartRoutine(CreateItems());
}

void InLevel_UIEventHandler::StopCrazyCreating() {
    m_crazyCreating.Stop();
}

Routine InLevel_UIEventHandler::CreateItems() {
    constexpr int createCount = 32;
    constexpr float waitSecond = 1;
    const auto event = CrazyVorivManager::Instance();
    // Remembers that the board was full, so that the first free tile after that is met with a
    // pause and not with an instant refill.
    bool wasFull = false;
    while (event->isStart) {
        if (FreeGroundTiles() <= 0) {
            wasFull = true;
            // Looks again on the next frame, so freed ground is noticed quickly; the wait also
            // gives control back, without which this loop would spin forever.
            co_await NextFrame();
            continue;
        }
        if (std::exchange(wasFull, false))
            co_await Seconds(waitSecond);
        // Chosen anew for each batch: the flower level gets flowers at its own points, any other
        // level gets stones.
        const bool flowers = event->LevelID == event->Level_flower;
        const std::vector<Vec2>& points = flowers ? event->flower_CreatPosArray : event->stone_CreatPosArray;
        // The free tiles are counted again, since the pause above may have changed them, and cap
        // the batch: 5 free tiles give 5 items, 100 give 32. With no spawn points the batch is
        // empty, which also avoids a modulo by zero.
        for (int left = std::min(createCount, FreeGroundTiles()); left > 0 && !points.empty(); --left) {
            // The event level is never saved; the definition is shared with the camp's objects, so it stays as it is.
            DrawnObject::CreateAtPointAndSwoopToFreeCell(flowers ? event->flowerPrefabName : event->stonePrefabName,
                                                         points[lastDir++ % points.size()]);
        }
        // Runs after empty batches too, so each pass through the loop waits at least once.
        co_await Seconds(waitSecond);
    }
}
