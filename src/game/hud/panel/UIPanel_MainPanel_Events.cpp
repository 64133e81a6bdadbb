/*
 * Shows, fills and answers the HUD entries of events: the event button and its shop packs, the
 * ranks, the treasure hunt, the matched contests and the league. The show methods add each event's
 * own conditions to the caller's wish, and several clicks test the state again, since it may have
 * changed while the entry stood there. Where the player is decides which event supplies the shop,
 * asked in the order tower level, league event level, running event. The event systems hold the
 * state; the panel remembers what it last drew or announced, such as icon names and ranks.
 */
#include "game/hud/panel/UIPanel_MainPanel.h"

#include "game/core/config/Consts.h"
#include "game/core/data/BundleItem.h"
#include "game/core/data/VarnekConsts.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/GeneralPackManager.h"
#include "game/economy/offers/panels/GeneralPackPanel.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/events/maps/TumlinsTowerServer.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/panel/UI_FindTreasure_Progress.h"
#include "game/presentation/animation/Tween.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/rankings/Rank_Event.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/OxaUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"

namespace {

constexpr Color kRankGain = Color::Bytes(47, 188, 34);
constexpr Color kRankLoss = Color::Bytes(246, 53, 70);
// The least home power at which ShowOrHideFindTreasureProgressBtn offers the hunt: 70 passes, 69
// does not.
constexpr int kPowerForTreasureHunt = 70;

// The icons and packs that the HUD's event shop shows.
struct EventShop {
    std::string event_gacha_icon;
    std::string event_pack2_icon;
    std::string event_pack3_icon;
    std::string event_pack4_icon;
    Shared<PremiumCurrencyPackDefinition> event_pack2;
    Shared<PremiumCurrencyPackDefinition> event_pack3;
    Shared<PremiumCurrencyPackDefinition> event_pack4;
};

// A tower level's and a league event's configurations name them alike.
template <class Config>
EventShop ShopOf(const Shared<Config>& config) {
    // No configuration gives blank icon names, which DrawEventIconOnce does not draw, and null
    // packs, which OfferEventPack ignores.
    if (!config)
        return {};
    const auto& custom = config->custom_data;
    // The values follow the field order of EventShop, four icon names and then three packs, so a
    // field added or moved there needs the same change here.
    return {custom.event_gacha_icon, custom.event_pack2_icon, custom.event_pack3_icon, custom.event_pack4_icon,
            config->event_pack2,     config->event_pack3,     config->event_pack4};
}

// The icons and packs of the event whose area the player is in, whichever kind of event that is.
EventShop CurrentEventShop() {
    // CurrentEventShopEnd asks in this same order. The two must agree, or a pack would be offered
    // with the end time of another event.
    if (const auto level = Hud::TowerLevel())
        return ShopOf(Hud::TowerConfig(level));
    if (LeagueSystem::Instance()->IsInLeagueEventLevel())
        return ShopOf(LeagueSystem::Instance()->currentEventData->nowEventConfig);
    const auto moon = ActivitySystem_Moon::Instance();
    EventShop shop;
    shop.event_gacha_icon = moon->GetEventGachaIconPrefabName();
    // The getters' numbers run one behind the fields' here: the pack icon without a number fills
    // event_pack2 and the one with 2 fills event_pack3. For 4 they match.
    shop.event_pack2_icon = moon->GetEvenPackIconPrefabName();
    shop.event_pack3_icon = moon->GetEvenPack2IconPrefabName();
    shop.event_pack4_icon = moon->GetEvenPack4IconPrefabName();
    // Without an event definition the packs stay null, so a click on such an entry offers nothing.
    if (ZoEventManager::eventDefinition) {
        shop.event_pack2 = moon->GetEventPackDefination();
        shop.event_pack3 = moon->GetEventPack2Defination();
        shop.event_pack4 = moon->GetEventPack4Defination();
    }
    return shop;
}

// Gives the time at which the current area's event ends. Outside tower and league levels it needs
// an event definition. OfferEventPack meets this by returning early on a null pack, and
// CurrentEventShop fills those packs only when a definition is present.
DateTime CurrentEventShopEnd() {
    if (Hud::TowerLevel())
        return TumlinsTowerSystem::Instance()->eventEndDate.UtcDateTime();
    if (LeagueSystem::Instance()->IsInLeagueEventLevel())
        return LeagueSystem::Instance()->currentEventData->EndDate.DateTime();
    return ZoEventManager::eventDefinition->eventEnd;
}

// Draws the icon that the member pointer picks from the current shop and remembers its name in
// drawn. A name already there ends the call, so repeated refreshes cost nothing, but drawn has to
// be emptied before another event's icon can appear. While the event gives no name, drawn stays
// empty and the next call tries again.
void DrawEventIconOnce(Ref<Component_Kivo_DrawnObjectIcon> icon, std::string& drawn, std::string EventShop::* name) {
    if (!drawn.empty())
        return;
    drawn = CurrentEventShop().*name;
    if (!drawn.empty())
        icon->Show(drawn);
}

void ListPackRewards(GeneralPackPanel& panel, PremiumCurrencyPackDefinition& pack) {
    // The pack is shared and can be offered again, so the rewards listed at an earlier opening are
    // dropped first; otherwise they would be listed twice.
    pack.RewardPackList.clear();
    for (const BundleItem& item : pack.BundleItems) {
        // Rewards for the event and for the garden are kept and other targets skipped. Each kept
        // reward adds one entry to the list and one text to the panel, so the two grow in step: an
        // event item, a garden item and one other give two of each.
        const bool forEvent = item.RewardTarget == RewardTargetType::Event;
        if (!forEvent && item.RewardTarget != RewardTargetType::Garden)
            continue;
        if (forEvent)
            GeneralPackManager::Instance()->AddOtherRewardsToEvent(item.BundleItemID, item.Amount);
        pack.RewardPackList.emplace_back(UIGlobal::GetGiftRewardShowPrefabName(item.BundleItemID), item.Amount);
        panel.levelInfoText.push_back(
            ScriptLocalization::Get(forEvent ? "Script/Event/GotoEventLevel" : "Script/Event/GotoGardenAndLevel"));
    }
}

void OfferEventPack(GeneralPackPanelType type, const Shared<PremiumCurrencyPackDefinition>& pack) {
    if (!pack)
        return;
    const auto record = Hud::Panel("Kivo/GeneralPackPanel", UIShowLayer::Popup);
    // The panel is filled when it starts to show, not at the click. The callback holds its own
    // reference to the pack and the end time read at the click, but takes the server time when it
    // runs, so the time left is right even if the panel appears late.
    record->ShowStartCallBack = [type, pack, end = CurrentEventShopEnd()](Ref<Oxa::UI::UIBase> shown) {
        GeneralPackPanel& panel = *shown.As<GeneralPackPanel>();
        ListPackRewards(panel, *pack);
        panel.SetDefinition(type, ScriptLocalization::Get("Dialogs/DailyPack_MysteryOffer_Title"), "ShopPack", pack,
                            true, end - TimeSystem::ServerUtcNow());
    };
    UIManager::Instance()->ShowUI(record);
}

void AskForUpdate() {
    // The localized text may hold line breaks as a backslash followed by n, which become real ones
    // here. The store's name then takes the place of {0}.
    const std::string text =
        Text::Replace(ScriptLocalization::Get("Script/Dialog_Update_NewVersion_Text"), "\\n", "\n");
    const std::string body =
        Text::Replace(text, "{0}", ScriptLocalization::Get("Script/Dialog_Update_NewVersion_GoogleStore"));
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Script/Dialog_Update_NewVersion_Title"), body, UIBtnType::Green,
        ScriptLocalization::Get("Script/Dialog_Update_NewVersion_Button"),
        [] { ZentaSdk::Instance()->GetApp(VarnekConsts::StoreId); }));
}

// Fills a rank-change tip from the places gained, which is the old rank minus the new. From 7 to 4
// gives 3: the up arrow and "+3!" in green. From 4 to 6 gives -2: the down arrow and "-2!" in red,
// the sign coming from the number itself. Zero would count as a loss, so callers hide the tip or
// return early for it.
void WriteRankChange(Ref<SceneObject> up, Ref<SceneObject> down, Ref<Label> label, int placesGained) {
    up->SetActive(placesGained > 0);
    down->SetActive(placesGained <= 0);
    label->SetText(Format(placesGained > 0 ? "+{0}!" : "{0}!", placesGained));
    label->SetColor(placesGained > 0 ? kRankGain : kRankLoss);
}

void ShowRankTip(Ref<Component_Kivo_UITransition> tip, int placesGained) {
    if (placesGained == 0)
        tip->Object()->SetActive(false);
    else
        tip->Show();
}

bool IsTreasureHuntOpen() {
    const auto hunt = ActivitySystem_FindTreasure::Instance();
    return hunt->OpenPointsActivity() && hunt->FindTreasureActivityData;
}

// Sends the progress that the server has not heard of yet, at most every three seconds.
void ResendMatchProgress(MatchedEventSystem& event) {
    const Competition_MatchTask& task = event.currentMatchTask;
    // An upload needs a running match with an ID and one progress value for each task. Lists of
    // different sizes do not belong together, and their indexes could not be compared.
    const bool inMatch = event.activityState == ActivityState::InProgress &&
                         event.matchState == ActivityMatchState::InProgress && !event.currentMatchID.empty() &&
                         task.taskList && task.myselfProgress && task.taskList->size() == task.myselfProgress->size();
    std::array<int, 3> local = {};
    const DateTime now = TimeSystem::ClientDateTimeUtcNow();
    // The time test stands before the loop, so all tasks that lag behind go out in one pass. The
    // stamp is set only when something is sent, so a pass with nothing to send does not delay the
    // next.
    if (!inMatch || !event.IsHasCurrentTaskMyProgress(event.currentMatchID, local[0], local[1], local[2]) ||
        now - event.lastFinishPrefabDate < TimeSpan::FromSeconds(3))
        return;
    bool spinning = false;
    // The device keeps three values, so at most three tasks are compared, and fewer if the match
    // has fewer. With match values 2, 0, 5 and local values 4, 0, 5, only task 0 is sent, with 4.
    for (size_t i = 0; i < std::min(local.size(), task.myselfProgress->size()); ++i) {
        if ((*task.myselfProgress)[i] >= local[i])
            continue;
        // exchange returns the old value, so the progress bar is asked for once, before the first
        // upload, however many follow.
        if (!std::exchange(spinning, true))
            ZentaSdk::Instance()->ShowProgressBar();
        event.lastFinishPrefabDate = now;
        event.CloudFunction_UpdateTask(static_cast<int>(i), local[i]);
    }
}

// Picks the contest that the shared button stands for: the competition while it is open, otherwise
// the PK level event, whether or not that one is open. A caller that needs an open event must test
// the result.
MatchedEventSystem& OpenMatchedEvent() {
    if (ActivitySystem_Competition::Instance()->OpenActivityNow())
        return *ActivitySystem_Competition::Instance();
    return *ActivitySystem_PKLevel::Instance();
}

} // namespace

void UIPanel_MainPanel::ShowOrHideEventBtn(bool isShow) {
    ShowGridEntry(eventBtn, isShow && (ZoEventManager::CanFreshmanEventsShowIcon() ||
                                       ZoEventManager::AreEventsUnlockedForPlayer()));
}

// Prefers the present event's picture, then the sleeping one for players who can see the freshman
// events. With neither, the icon is switched off instead of being drawn with an empty name.
void UIPanel_MainPanel::SetEventBtnIcon() {
    const auto event = ZoEventManager::eventDefinition;
    const std::string icon = event                                         ? event->GetEventMainIcon()
                             : ZoEventManager::CanFreshmanEventsShowIcon() ? "Event_Sleeping_MainIcon"
                                                                           : "";
    eventBtn_drawnObjectIcon->Object()->SetActive(!icon.empty());
    if (!icon.empty())
        eventBtn_drawnObjectIcon->Show(icon);
}

void UIPanel_MainPanel::SetEventBtnCountDownLabel(const std::string& countDown) {
    eventBtn_CountDownLabel->SetText(countDown);
}

// A loaded event that is live opens its progress panel, and one that is neither finished nor live
// falls through to the countdown panel at the end. Without a loaded event, a failed bundle leads
// to the update prompt; otherwise the countdown opens only for players who can see the freshman
// events.
void UIPanel_MainPanel::ClickEventBtn() {
    if (ZoEventManager::IsEventLoaded()) {
        const auto event = ZoEventManager::eventDefinition;
        if (!event)
            return;
        // Asked before the event's state: without server time the player gets the offline notice,
        // and neither the ended notice nor the panel.
        if (!TimeSystem::IsGetServerSuccess())
            return Hud::ShowEventNotice("Script/Event_Offline_Popup_Desc");
        if (event->GetEventState() == ZoEventState::Finished)
            return Hud::ShowEventNotice("Script/Thanksgiving_End_of_Event_Title");
        if (event->GetEventState() == ZoEventState::Live) {
            PlayState::TriggeredEventEntryPopup = true;
            return UIManager::Instance()->ShowUI(MakeShared<UIPanelData_Activity_MoonProgress>());
        }
    } else if (ZoEventManager::IsEventLoadedBundleFailed()) {
        return AskForUpdate();
    } else if (!ZoEventManager::CanFreshmanEventsShowIcon()) {
        return;
    }
    Hud::Show("Kivo/UIPanel_Activity_EventCountDown", UIShowLayer::PopupNear);
}

// Hiding returns at once and leaves the old contents, which the next showing overwrites. An empty
// prefab name clears its icon, so a picture from an earlier call does not stay beside the new
// text.
void UIPanel_MainPanel::SetEventProgress(bool isShow, const std::string& eventCurrencyPrefabName,
                                         const std::string& progressLabel, const std::string& nextPrefabName) {
    eventProgressBtn->SetActive(isShow);
    if (!isShow)
        return;
    eventProgressLabel->SetText(progressLabel);
    // The face stands in for a missing next reward, so it shows exactly when no name is given. It
    // is found by its path, so the child name "Face" set in BuildLeftBottom must not change alone.
    eventProgressBtn->Find("Icon/Face")->SetActive(nextPrefabName.empty());
    for (const auto& [icon, name] : {std::pair(eventProgress_eventCurrencyIcon, eventCurrencyPrefabName),
                                     std::pair(eventProgress_drawnObjectIcon, nextPrefabName)}) {
        if (name.empty())
            icon->Clear();
        else
            icon->Show(name);
    }
}

void UIPanel_MainPanel::ClickEventPogressBtn() {
    if (const auto level = Hud::TowerLevel())
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_Activity_MoonProgress>(level, UIShowLayer::Popup));
    else if (LeagueSystem::Instance()->IsInLeagueEventLevel())
        Hud::Show("Kivo/UIPanel_LeagueBattlePass", UIShowLayer::Normal);
    else
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_Activity_MoonProgress>());
}

// This entry stands for event_pack2 and the one named Pack2 for event_pack3, while Pack4 and
// event_pack4 agree. The click handlers use the same pairing, so icon and offer must be changed
// together.
void UIPanel_MainPanel::ShowOrHideEventShopPack(bool isShow) {
    ShowGridEntry(event_ShopPack, isShow);
    if (isShow)
        DrawEventIconOnce(eventShopPack_icon, lastEventPackIconPrefabName, &EventShop::event_pack2_icon);
}

void UIPanel_MainPanel::ShowOrHideEventShopPack2(bool isShow) {
    ShowGridEntry(event_ShopPack2, isShow);
    if (isShow)
        DrawEventIconOnce(eventShopPack2_Icon, lastEventPackIcon2PrefabName, &EventShop::event_pack3_icon);
}

// In tower and league levels the caller's wish is taken as it stands. Elsewhere an empty pack icon
// name hides the entry.
void UIPanel_MainPanel::ShowOrHideEventShopPack4(bool isShow) {
    // A live event need not have this pack.
    isShow = isShow && (Hud::TowerLevel() || LeagueSystem::Instance()->IsInLeagueEventLevel() ||
                        !ActivitySystem_Moon::Instance()->GetEvenPack4IconPrefabName().empty());
    ShowGridEntry(event_ShopPack4, isShow);
    if (isShow)
        DrawEventIconOnce(eventShopPack4_Icon, lastEventPackIcon4PrefabName, &EventShop::event_pack4_icon);
}

void UIPanel_MainPanel::SetInEventPack_CountDownLabel(const std::string& countDownLabel) {
    eventShopPack_countDownLabel->SetText(countDownLabel);
}

void UIPanel_MainPanel::SetInEventPack2_CountDownLabel(const std::string& countDownLabel) {
    eventShopPack2_CountDownLabel->SetText(countDownLabel);
}

void UIPanel_MainPanel::SetInEventPack4_CountDownLabel(const std::string& countDownLabel) {
    eventShopPack4_CountDownLabel->SetText(countDownLabel);
}

// The pack is looked up at the click, not remembered from the showing, so it belongs to the area
// the player is in now.
void UIPanel_MainPanel::ClickEventShopPack() {
    OfferEventPack(GeneralPackPanelType::GeneralPack_shopPack_1, CurrentEventShop().event_pack2);
}

void UIPanel_MainPanel::ClickEventShopPack2() {
    OfferEventPack(GeneralPackPanelType::GeneralPack_shopPack_2, CurrentEventShop().event_pack3);
}

void UIPanel_MainPanel::ClickEventShopPack4() {
    OfferEventPack(GeneralPackPanelType::GeneralPack_shopPack_4, CurrentEventShop().event_pack4);
}

void UIPanel_MainPanel::ShowOrHideEventColorBubble(bool isShow) {
    ShowGridEntry(event_ColorBubble, isShow);
    if (!isShow)
        return;
    DrawEventIconOnce(eventGachaPack_icon, lastEventGachaIconPrefabname, &EventShop::event_gacha_icon);
    RefreshEventColorBubblePip();
}

// Shows the free tag when the event of the player's area has a free card to collect. The plain pip
// goes off in each case, so a refresh never leaves both standing.
void UIPanel_MainPanel::RefreshEventColorBubblePip() {
    const auto league = LeagueSystem::Instance();
    eventGachaPack_PipIcon->SetActive(false);
    if (const auto level = Hud::TowerLevel())
        eventGachaPack_FreeIcon->SetActive(TumlinsTowerSystem::Instance()->CanCollectedFreeCard(level->eventID));
    else if (league->IsInLeagueEventLevel())
        eventGachaPack_FreeIcon->SetActive(league->eventLevelController->CanCollectedFreeCard());
    else
        eventGachaPack_FreeIcon->SetActive(ActivitySystem_Moon::Instance()->CanCollectedFreeCard());
}

void UIPanel_MainPanel::ClickEventColorBubble() {
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_Activity_MoonColorBubble", UIShowLayer::Normal);
}

// Also resets the rank-change label: hidden, its fade stopped and its alpha back at 1. Without the
// stop, a fade still under way would go on changing the alpha after the reset.
void UIPanel_MainPanel::ShowOrHideEventRankIcon_InEvent(bool isShow) {
    ShowGridEntry(activity_MoonRankIcon, isShow);
    changeLabelContainer->Object()->SetActive(false);
    Tweens::Stop(changeLabelContainer->Object());
    changeLabelContainer->SetAlpha(1);
}

void UIPanel_MainPanel::SetEventRankCountDown_InEvent(const std::string& countDown) {
    lbl_Rank_CountDown->SetText(countDown);
}

// points is a rank counted from zero, so 4 shows as 5 and a negative value as a question mark. An
// unknown rank does not overwrite eventRank_originPoints, so the next known one is compared with
// the last real rank.
void UIPanel_MainPanel::SetEventRank_Points_InEvent(int points) {
    const int rank = points + 1;
    lbl_Rank_rankPoint->SetText(rank < 1 ? "?" : ToText(rank));
    if (rank < 1 || rank == eventRank_originPoints)
        return changeLabelContainer->Object()->SetActive(false);
    // An old value of zero means that no rank was known, so the new one is stored without
    // announcing a change. Later, going from 8 to 5 announces 3 places gained.
    if (const int previous = std::exchange(eventRank_originPoints, rank))
        CommonUISystem::Instance()->ShowEventRankChange(previous - rank);
    // The scale returns to 1 first, so that a punch that interrupts another does not start from a
    // half-scaled icon.
    activityMoonRankIcon_Container->SetLocalScale(1);
    Tween::PunchScale(activityMoonRankIcon_Container, "PunchConfirmPopup", 1.5f, 0.25f);
}

// Shows the change for about 3.3 seconds. The fade in is not awaited, so its 0.3 seconds pass
// within the wait of 3. The fade out is awaited, so the label is switched off only after it has
// faded.
Routine UIPanel_MainPanel::ShowRankChangeContainer(int changePoints) {
    constexpr float kFadeSeconds = 0.3f;
    if (changePoints == 0)
        co_return;
    changeLabelContainer->Object()->SetActive(true);
    Tweens::FadeTo(changeLabelContainer, 1, kFadeSeconds);
    WriteRankChange(rankChangeIcon_Up, rankChangeIcon_Down, lbl_ChangeLabel, changePoints);
    co_await Seconds(3);
    co_await Tweens::FadeTo(changeLabelContainer, 0, kFadeSeconds);
    changeLabelContainer->Object()->SetActive(false);
}

// The ended text is written only when ShowGridEntry returns true for a showing. The rank is asked
// for at each showing, since it may not have been known at the first.
void UIPanel_MainPanel::ShowOrHideEventRankIcon_InHome(bool isShow) {
    if (ShowGridEntry(activity_MoonRankIcon_InHome, isShow) && isShow)
        SetEventRankCountDownLabel_InHome(ScriptLocalization::Get("Script/Event_end"));
    if (isShow)
        SetEventRankRankingLevel_InHome();
}

void UIPanel_MainPanel::SetEventRankCountDownLabel_InHome(const std::string& countDownLabel) {
    lbl_Rank_CountDown_InHome->SetText(countDownLabel);
}

// Writes the rank once: rankPoint counts from 1, and a known value ends the call early. Until then
// the label stays blank and the next showing asks again. A result of -1 becomes 0 and shows
// nothing; 0 becomes 1 and is kept.
void UIPanel_MainPanel::SetEventRankRankingLevel_InHome() {
    if (rankPoint >= 1)
        return;
    rankPoint = Rank_Event::Instance()->GetRewardEventRank() + 1;
    lbl_Rank_RankPoint_InHome->SetText(rankPoint < 1 ? "" : ToText(rankPoint));
}

void UIPanel_MainPanel::OnBtnClickMoonRankIcon() {
    Rank_Event::Instance()->OpenCurrentEventRankPanel();
}

void UIPanel_MainPanel::OnBtnClickMoonRankIcon_InHome() {
    Rank_Event::Instance()->OpenRewardEventRankPanel();
}

void UIPanel_MainPanel::ShowOrHideScoreActivity(bool isShow) {
    // The vault sells while its event runs, so its button shows then, and its click opens the vault.
    ShowGridEntry(btn_scoreActivity, isShow && Hud::HasWon("Level_1_2") && IsTreasureHuntOpen());
    // Asks the button itself and not isShow, because the won level or the hunt may have kept it
    // hidden.
    if (btn_scoreActivity->IsActiveSelf())
        RefreshEventScoreActivityPip();
}

void UIPanel_MainPanel::RefreshEventScoreActivityPip() {
    scoreActivity_PipIcon->SetActive(false);
    scoreActivity_FreeIcon->SetActive(ActivitySystem_FindTreasure::Instance()->CanCollectedFreeCard());
}

// Counts by the server's time, so the device's clock does not matter. Outside the running state
// the label keeps its last text.
void UIPanel_MainPanel::RefreshScoreCountDown() {
    const auto hunt = ActivitySystem_FindTreasure::Instance();
    if (hunt->activityState == ActivityState::InProgress)
        label_scoreActivity_countDown->SetText(Hud::TwoUnits(hunt->activityEndDateTime - TimeSystem::ServerUtcNow()));
}

void UIPanel_MainPanel::ClickScoreActivity() {
    if (IsTreasureHuntOpen())
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_ScoreActivity", UIShowLayer::Normal);
}

// Decides on both of the hunt's entries. The progress entry needs an open hunt that is not showing
// its result, and enough home power. The score button also needs the hunt to be in progress, so
// this call shows it only where the progress entry is offered too.
void UIPanel_MainPanel::ShowOrHideFindTreasureProgressBtn(bool canShow) {
    const auto hunt = ActivitySystem_FindTreasure::Instance();
    const bool offered = canShow && hunt->OpenPointsActivity() && hunt->activityState != ActivityState::ShowResult &&
                         UIGlobal::GetHomeTumlinsPower() >= kPowerForTreasureHunt;
    ShowOrHideScoreActivity(offered && hunt->activityState == ActivityState::InProgress);
    // The row is laid out again only when the entry appears or goes, not at each refresh.
    if (findTreasure_Progress->Object()->IsActiveSelf() != offered) {
        findTreasure_Progress->Object()->SetActive(offered);
        LeftBottomGridReposition();
    }
    if (!offered)
        return;
    const auto data = hunt->FindTreasureActivityData;
    findTreasure_Progress->mainIcon->Show(data && !data->EventIconName.empty() ? data->EventIconName
                                                                               : "Event_Match_Icon");
    findTreasure_Progress->networkIcon->SetActive(false);
}

void UIPanel_MainPanel::RefreshFindTreasureProgress() {
    const auto hunt = ActivitySystem_FindTreasure::Instance();
    const auto data = hunt->FindTreasureActivityData;
    if (!data || !hunt->FindTreasureRewards() || hunt->FindTreasureRewards()->empty())
        return;
    // exchange stores the new name and returns the old, so the icon is drawn again only when the
    // name has changed.
    if (std::exchange(tempFindTreasureProgressIconPrefabName, data->EventIconName) != data->EventIconName)
        findTreasure_Progress->mainIcon->Show(data->EventIconName);
    int task = 0, finished = 0, target = 0;
    if (hunt->GetCurrentTaskProgress(task, finished, target, false) && data->Tasks && !data->Tasks->empty()) {
        // Clamping keeps an index past the end on the last task: with 5 tasks, index 5 reads task
        // 4.
        const bool isFinal = (*data->Tasks)[Math::Clamp(task, 0, Lists::Count(*data->Tasks) - 1)].isFinal;
        // With 3 of 12 finished the label reads "3/12" and the slider stands at 0.25. On a final
        // task the slider gives way to the end text.
        findTreasure_Progress->progressLabel->SetText(Format("{0}/{1}", finished, target));
        findTreasure_Progress->slider->SetValue(Math::InverseLerp(0, target, finished));
        findTreasure_Progress->slider->Object()->SetActive(!isFinal);
        findTreasure_Progress->finalInfoLabel->SetActive(isFinal);
    }
    ShowOrHide_FindTreasureProgress_CanCollected(hunt->HasRewardCollected());
}

void UIPanel_MainPanel::ShowOrHide_FindTreasureProgress_CanCollected(bool show) {
    findTreasure_Progress->pip->SetActive(show);
    findTreasure_Progress->yellowArrow->SetActive(show);
}

void UIPanel_MainPanel::ClickFindTreasureBtn() {
    if (IsTreasureHuntOpen())
        UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelData_FindTreasure>(0));
}

void UIPanel_MainPanel::ShowActivityFindTreasure_RankChange(int originRank, int currentRank) {
    const auto hunt = findTreasure_Progress;
    WriteRankChange(hunt->rankUpIcon, hunt->rankDownIcon, hunt->rankLabel, originRank - currentRank);
    ShowRankTip(hunt->rankTip, originRank - currentRank);
}

void UIPanel_MainPanel::HideActivityFindTreasure_RankChange() {
    findTreasure_Progress->rankTip->Object()->SetActive(false);
}

void UIPanel_MainPanel::ShowOrHideActivityCompetition(bool show) {
    ShowGridEntry(activity_CompetitionIcon, show && Hud::HasWon("Level_1_2"));
}

// The shop has one condition more than the competition's own entry: the competition must be in
// progress, so the shop can go while that entry stays.
void UIPanel_MainPanel::ShowOrHideCompetitionShop(bool show) {
    ShowGridEntry(activity_CompetitionShopIcon,
                  show && Hud::HasWon("Level_1_2") &&
                      ActivitySystem_Competition::Instance()->activityState == ActivityState::InProgress);
}

void UIPanel_MainPanel::SetActivityCompetitionCountLabel(const std::string& label) {
    lbl_Activity_Competition->SetText(label);
}

void UIPanel_MainPanel::ShowOrHideSearchMatchContainer(bool show, const std::string& searchCountDown) {
    if (show)
        lbl_SearMatchCountDown->SetText(searchCountDown);
    searchMatchContainer->SetActive(show);
}

void UIPanel_MainPanel::OnBtnCompetitionCancelmatchClicked() {
    OpenMatchedEvent().CloudFunction_ActiveMatch(false);
}

// Opens the contest's panel from the callback of the match request, not at once. Unsent progress
// goes out before the request, so that the match asked for can already include it.
void UIPanel_MainPanel::OnBtnEventCompetitonClicked() {
    MatchedEventSystem& event = OpenMatchedEvent();
    // Needed because OpenMatchedEvent falls back to the PK level event even when that is closed.
    if (!event.OpenActivityNow())
        return;
    ResendMatchProgress(event);
    // Taken at the click and copied into the callback, so a late answer still opens the panel of
    // the contest that was clicked.
    const bool isCompetition = ActivitySystem_Competition::Instance()->OpenActivityNow();
    event.CloudFunction_MatchInfo(
        [isCompetition] {
            UIManager::Instance()->AddToWaitShowList(
                MakeShared<UIPanelData_CompetitionPanel>(isCompetition, UIShowLayer::Popup, -1, false));
        },
        {}, true);
}

void UIPanel_MainPanel::OnBtnEventCompetitionShopClicked() {
    const auto competition = ActivitySystem_Competition::Instance();
    if (competition->OpenActivityNow() && !competition->shopList.empty())
        UIManager::Instance()->OpenUIPanel("Kivo/Competition/UIPanel_CompetitionShop", UIShowLayer::Normal);
}

// With 3 of 10 the label reads "3/10", the slider stands at 0.3 and the check mark is off; it
// comes on from 10. The transition is shown last, when the contents are in place.
void UIPanel_MainPanel::ShowActivityCompetitionMatchProgress(const std::string& prefabname, int progress, int total) {
    competitionMatchDrawnObject->Show(prefabname);
    competitionMatchLabel->SetText(Format("{0}/{1}", progress, total));
    competitionMatchSlider->SetValue(Math::InverseLerp(0, total, progress));
    competitionMatchFinishMask->SetActive(false);
    competitionMatchFinishCheckIcon->SetActive(progress >= total);
    competitionMatchUITransition->Show();
}

void UIPanel_MainPanel::HideActivityCompetitionMatchProgress() {
    competitionMatchUITransition->Object()->SetActive(false);
}

void UIPanel_MainPanel::ShowActivityPKLevelProgress(const std::string& levelNumber, int, int) {
    pkLevel_Lbl_LevelIndex->SetText(ScriptLocalization::Get("Script/GameLevel_Singular") + " " + levelNumber);
    pkLevel_ProgressUITransition->Show();
}

void UIPanel_MainPanel::ShowActivityCompetitionMatchRankChange(int originRank, int currentRank) {
    WriteRankChange(matchRankUpIcon, matchRankDownIcon, matchRankLabel, originRank - currentRank);
    ShowRankTip(matchRankUITransition, originRank - currentRank);
}

void UIPanel_MainPanel::HideActivityCompetitionMatchRankChange() {
    matchRankUITransition->Object()->SetActive(false);
}

void UIPanel_MainPanel::ShowOrHideLeagueBtn(bool show) {
    ShowGridEntry(btn_League, show);
    league_lock->SetActive(false);
}

// Too little power opens the warm-up and a ready league its panel. Otherwise the click starts the
// setup and opens no panel itself.
void UIPanel_MainPanel::OnBtnLeagueClicked() {
    const auto league = LeagueSystem::Instance();
    if (!league->PowerEnoughToOpenLeague())
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueWarmup", UIShowLayer::Popup);
    else if (league->isInitSystem)
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_League", UIShowLayer::Normal);
    else
        league->InitSystem();
}

// A noticed event wins over an open one: while isNoticeEvent is set, the click opens the preview
// and does not enter the level.
void UIPanel_MainPanel::ClickBtnLeagueEvent() {
    const auto league = LeagueSystem::Instance();
    if (!league->leagueEventSaveData)
        return;
    if (league->isNoticeEvent)
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_League_EventPreview", UIShowLayer::Popup);
    else if (league->isOpenEvent)
        league->eventLevelController->EnterLeagueEventLevel();
}

// Marks the battle pass as open once the event has ended, by server time, while the player is
// still in its level. Nothing here takes the mark back.
void UIPanel_MainPanel::RefreshIsOpenLeagueBattlePass() {
    const auto league = LeagueSystem::Instance();
    if (league->IsInLeagueEventLevel() && league->currentEventData->EndDate < TimeSystem::ServerDateTimeOffsetNow())
        league->leagueEventSaveData->isOpenLeagueBattlePass = true;
}
