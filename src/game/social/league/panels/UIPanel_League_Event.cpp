/*
 * Builds and draws the league event tab and handles its buttons. RefreshInLeagueEventPanel first
 * decides whether an event can be shown; if not, it hides the score card and the ranking and shows
 * the upcoming notice instead. Otherwise it joins the event's points with the club's members into
 * eventTempList, sorts and draws them, and uses LadderStep to choose the reward threshold that the
 * progress bar aims at. ClickEventLevel and ToggleEventMenu answer the buttons under the ranking.
 */
#include "game/social/league/panels/UIPanel_League.h"

#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/league_event/panels/LeagueEventWidgets.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeaguePanels.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"

// The page holds two alternative contents, the card with the ranking and the upcoming notice. Both
// are built here, and RefreshInLeagueEventPanel switches between them.
void UIPanel_League::BuildEventPage(PanelBuilder<UIPanel_League>& ui, const UiNode& pages) {
    const UiNode event = pages.Layer("EventPage").AsColumn().Gap(14);
    const UiNode top = event.Card("TopInfo").AsColumn().FillWidth().Gap(8).Padding(24, 12);
    const UiNode titleRow = top.Row("TitleRow").FillWidth().Gap(20);
    titleRow.Heading("SalonEvent/Name2", "Title");
    titleRow.Spacer();
    ui->inLeague_Event_DownTimeLabel = titleRow.Label("DownTime");
    const UiNode captions = top.Row("Captions").FillWidth().Gap(20);
    captions.Small("SalonEvent/Tips9", "TotalScore");
    captions.Spacer();
    captions.Small("SalonEvent/Tips31", "NextReward");
    const UiNode bar = top.Row("Bar").Gap(16);
    ui->inLeague_Event_Current = bar.Number("Current");
    ui->inLeague_Event_Slider = bar.ProgressBar("Slider", 900, 44);
    ui->inLeague_Event_Target = bar.Number("Target");
    ui->inLeague_Event_TopInfo = top;
    const UiNode eventRanking = event.Column("RankingList").FillWidth().Gap(6);
    eventRanking.Small("Salon/Cheat/Rank", "RankHeader");
    // Shorter than the chest tab's list, since the score card, the tip and the buttons share this
    // column with it.
    ui->inLeague_Event_Grid = eventRanking.ScrollColumn("Grid", kListHeight - 260).Gap(8).Align(Side::Top);
    ui->inLeague_Event_RankingList = eventRanking;
    ui->inLeague_SelfPointTipLabel = event.Small("SalonEvent/Tips53", "SelfPointTip");
    const UiNode upcoming = event.Column("Upcoming").Gap(16);
    upcoming.Image("EventIcon", "Icon_Trophy", 200);
    // The heading says it all: a line under it that says "coming soon" once more would only repeat it.
    upcoming.Heading("Dialogs/Clan_Event_Upcoming_Title");
    ui->lbl_Event = upcoming;
    const UiNode eventButtons = event.Row("Buttons").Gap(24);
    ui->inLeague_Event_ToEventLevelBtn = eventButtons.Button("ToEventLevelBtn", "SalonEvent/Tips48",
                                                             &UIPanel_League::ClickEventLevel, ButtonStyle::Green);
    // The fields handed over here are the ones that ToggleEventMenu shows, hides and lays out.
    BuildMenu(ui, pages, "EventMoreContainer", eventButtons,
              {ui->inLeague_Event_Btn_More, ui->inLeague_Event_MoreContainer, ui->inLeague_Event_MoreContainerWidget,
               ui->inLeague_Event_MoreContainerTable, ui->inLeague_Event_DailyButton},
              &UIPanel_League::ToggleEventMenu);
    ui->inLeauge_EventContainer = event;
}

// --- The league event ---

int UIPanel_League::LadderStep(const std::vector<int>& thresholds, int total) {
    // Callers must not index an empty ladder with this 0; the refresh tests for an empty ladder
    // first.
    if (thresholds.empty())
        return 0;
    // In an ascending ladder, the count of thresholds below the total is the index of the first
    // one not yet passed. With 100, 300 and 600, a total of 300 gives 1, so a threshold that is
    // exactly met stays the target with a full bar.
    const int below = static_cast<int>(
        std::count_if(thresholds.begin(), thresholds.end(), [total](int threshold) { return threshold < total; }));
    // Past the end the last step is kept: a total of 900 on that ladder counts 3 and is cut to 2.
    return std::min(below, static_cast<int>(thresholds.size()) - 1);
}

void UIPanel_League::RefreshInLeagueEventPanel() {
    const auto league = LeagueSystem::Instance();
    using State = LeagueActivityState;
    // Each redraw closes the menu, even if the player had it open.
    inLeague_Event_MoreContainer->SetActive(false);
    const State state = league->leagueActivityState;
    // The local state was read before the refresh calls below and still says InClose after them,
    // so this flag is what keeps the finished event from being drawn.
    bool over = false;
    // An event drawn after its close moves on to its next state, and the tab shows the one to come.
    if (state == State::InClose && league->leagueActivityTimeInfo &&
        league->leagueActivityTimeInfo->LeftCloseDate().Ticks() < 0) {
        league->leagueActivityTimeInfo->RefreshOpenInfo();
        league->RefreshLeagueEventState();
        over = true;
    }
    // Read after the possible move to the next state, so that it is the data which goes with that
    // state.
    const Shared<LeagueActivityData> data = league->currentEventData;
    // A club change during the event may leave no event data to show: the tab then shows the coming event.
    const bool active =
        !over && (state == State::InProgress || state == State::CannotEnter_ChangeLeague || state == State::InClose) &&
        data && (data->nowEventConfig || league->leagueEventConfig);
    inLeague_Event_TopInfo->SetActive(active);
    inLeague_Event_RankingList->SetActive(active);
    inLeague_SelfPointTipLabel->Object()->SetActive(false);
    inLeague_Event_ToEventLevelBtn->Object()->SetActive(active);
    if (!active) {
        lbl_Event->SetActive(true);
        return;
    }
    lbl_Event->SetActive(false);
    // The player may have no points entry yet, and the tip below dereferences it, so a default one
    // is set first.
    if (!data->EventPoints_Myself)
        data->SetDefaultSelfPoint();
    // Done before the ladder is read from the data's configuration further down.
    if (league->leagueEventConfig)
        data->SetEventConfig(league->leagueEventConfig);
    eventTempList.clear();
    // Null when the club's data or its member list is missing; the ranking then stays empty while
    // the score card is still drawn.
    const auto* members = league->leagueData_Myself && league->leagueData_Myself->membersList
                              ? &*league->leagueData_Myself->membersList
                              : nullptr;
    // Points whose uid matches no current member are left out, and each uid adds one row at most.
    for (const auto& [uid, pair] : data->EventPointsDataDict) {
        if (!members)
            break;
        for (const auto& member : *members) {
            if (member->uid == uid) {
                eventTempList.push_back({member, pair.eventPoint, pair.wishWellPoint});
                break;
            }
        }
    }
    // Event score decides first, then the magic coins, then RanksAbove. Of two members with a
    // score of 500, the one with 5 coins stands above the one with 2.
    std::stable_sort(eventTempList.begin(), eventTempList.end(), [](const auto& a, const auto& b) {
        if (a.eventScore != b.eventScore)
            return a.eventScore > b.eventScore;
        if (a.magicCoinCount != b.magicCoinCount)
            return a.magicCoinCount > b.magicCoinCount;
        return RanksAbove(*a.leagueMemberData, *b.leagueMemberData);
    });
    DrawRows(ui_LeagueEvent_ItemList, inLeague_Event_Grid, eventTempList,
             [](const Ref<UI_LeagueEvent_Item>& row, const LeagueEventMemberData& entry, int index) {
                 row->SetEventItemInfo(entry, index + 1);
             });
    const std::vector<int> ladder = data->nowEventConfig ? data->nowEventConfig->league_point : std::vector<int>();
    const int total = data->EventPoints_LeagueTotal.eventPoint;
    inLeague_Event_NowIndex = LadderStep(ladder, total);
    // With steps 100, 300 and 600 and a total of 450, the index is 2, the target 600 and the bar
    // 0.75.
    const int target = ladder.empty() ? 0 : ladder[inLeague_Event_NowIndex];
    // The tip shows while the player's own score is below this mark: at 6249 it is visible, at
    // 6250 it is gone.
    inLeague_SelfPointTipLabel->Object()->SetActive(data->EventPoints_Myself->eventPoint < 6250);
    // Past the last threshold the value exceeds 1, and the slider shows full.
    inLeague_Event_Slider->SetValue(target > 0 ? static_cast<float>(total) / target : 1.0f);
    inLeague_Event_Current->SetText(LeagueEventWidgets::GroupedScore(total));
    inLeague_Event_Target->SetText(LeagueEventWidgets::GroupedScore(target));
}

// A press has three outcomes: the battle pass panel once the end date has passed, entering the
// event level, or a tip if the player is already in it. Without time information the event counts
// as not ended.
void UIPanel_League::ClickEventLevel() {
    const auto league = LeagueSystem::Instance();
    const auto info = league->leagueActivityTimeInfo;
    if (info && info->EndDate < TimeSystem::ServerDateTimeOffsetNow()) {
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueBattlePass", UIShowLayer::Normal);
        return;
    }
    if (PlayState::CurrentLevelID() != league->nowLeagueEventLevelName) {
        league->eventLevelController->EnterLeagueEventLevel();
        return;
    }
    Toast::ShowTip(ScriptLocalization::Get("SalonEvent/Tips49"), InfoTextColorID::Red);
}

// Flips the menu from its own active flag, and lays it out after the change on closing as well as
// on opening.
void UIPanel_League::ToggleEventMenu() {
    const bool show = !inLeague_Event_MoreContainer->IsActiveSelf();
    inLeague_Event_MoreContainer->SetActive(show);
    LayOutMenu(inLeague_Event_MoreContainerWidget, inLeague_Event_MoreContainerTable, inLeague_Event_DailyButton);
}
