/*
 * Builds and draws the weekly chest tab of the league panel and handles its collect button.
 * BuildChestPage creates the widgets and keeps them in panel fields; RefreshInLeagueChestPanel
 * reads the chest state from LeagueSystem, condenses it into a LeagueChestTabView and copies that
 * view onto the widgets. The ranking travels from the week's points through ChestRanking into
 * chestTempList, which DrawChestRows puts on screen. CollectChest relies on the level index stored
 * by the last refresh, so the tab has to be drawn before a press can collect.
 */
#include "game/social/league/panels/UIPanel_League.h"

#include "game/core/time/TimeSystem.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeagueChestTabView.h"
#include "game/social/league/panels/LeaguePanels.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// Shared by the help button and by CollectChest, which opens the same popup while there is nothing
// to collect yet.
constexpr const char* kChestHelpKey = "Kivo/UIPanel_LeagueChestHelp";

} // namespace

void UIPanel_League::BuildChestPage(PanelBuilder<UIPanel_League>& ui, const UiNode& pages) {
    const UiNode chestPage = pages.Layer("ChestPage").AsRow().Gap(10).Align(Side::Top);
    const UiNode chest = chestPage.Column("ChestProgress").Width(700).Gap(14);
    // This text and OpenObj are alternatives: the refresh shows exactly one of them, depending on
    // whether the chest is open.
    ui->inLeague_Chest_UnopenText = chest.Text("", "UnopenText").Width(680).Hidden();
    const UiNode openObj = chest.Column("OpenObj").Gap(14);
    ui->inLeague_Chest_OpenObj = openObj;
    ui->inLeague_Chest_Title = openObj.Heading("Salon/Cheat/CheatName", "ChestTitle");
    const UiNode levels = openObj.Row("Levels").Gap(20).Align(Side::Top);
    const UiNode left = levels.Column("Left").Width(170).Gap(6);
    ui->inLeague_Chest_Avatar = left.Image("Avatar", "Profile_picture_1", 130);
    ui->inLeague_ChestLeftIcon = left.Image("LeftIcon", "Salon_Box_1", 130);
    ui->inLeague_Chest_LeftCom = left.Image("LeftCom", "Icon_Check", 48);
    ui->inLeague_Chest_Left_NowLevelText = left.Small("", "LeftLevel");
    const UiNode middle = levels.Column("Middle").Width(320).Gap(10);
    ui->inLeague_Chest_Slider = middle.ProgressBar("Slider", 300, 44);
    ui->inLeague_Chest_Right_UILabel = middle.Label("Points");
    // Hidden until a refresh finds that the view wants it, so the button and its tip do not appear
    // without a caption.
    const UiNode max = middle.Column("Max").Gap(8).Hidden();
    ui->inLeague_Chest_Max = max;
    const UiNode getButton = max.Button("GetButton", "", &UIPanel_League::CollectChest);
    ui->inLeague_Chest_getBtn = getButton;
    // The caption is kept apart from the button because its term changes with the state of the
    // chest.
    ui->inLeague_Chest_MaxGetText = getButton.Get<Button>()->Caption();
    ui->inLeague_Chest_MaxTipText = max.Small("", "MaxTip").Width(300);
    const UiNode right = levels.Column("Right").Width(170).Gap(6);
    ui->inLeague_ChestRightIcon = right.Image("RightIcon", "Salon_Box_1", 130);
    ui->inLeague_Chest_RightLock = right.Image("RightLock", "Icon_Lock", 48);
    ui->inLeague_Chest_Right_NowLevelText = right.Small("", "RightLevel");
    ui->inLeague_Chest_title = openObj.Label("UnlockTitle");
    const UiNode clock = openObj.Row("Clock").Gap(10);
    ui->inLeague_Chest_ClockObj = clock.Image("ClockIcon", "Icon_Clock", 44);
    ui->inLeague_Chest_Right_leftText = clock.Small("", "TimeLeft");
    ui->inLeague_Chest_DownTime_UILabel = clock.Label("DownTime");
    ui->inLeague_Chest_Btn_Help = openObj.IconButton(
        "HelpButton", "Icon_Info", [] { UIManager::Instance()->OpenUIPanel(kChestHelpKey, UIShowLayer::Popup); }, 80);
    const UiNode ranking = chestPage.Column("ChestRanking").Width(680).Gap(8);
    ui->inLeague_Chest_listText = ranking.Small("Salon/Cheat/Rank", "ListText");
    ui->inLeague_Chest_UIGrid = ranking.ScrollColumn("ChestMembers", kListHeight).Gap(8).Align(Side::Top);
    ui->inLeague_ChestContainer = chestPage;
}

// --- Chest ---

void UIPanel_League::RefreshInLeagueChestPanel() {
    // The chest's replies, which may come on any tab, draw it only while its tab shows.
    if (currentTabType != TabType::InLeague_Chest)
        return;
    const auto league = LeagueSystem::Instance();
    using State = LeagueWeeklyChestState;
    const State state = league->leagueWeeklyChestActivityState;
    // While a chest waits to be collected, the tab shows the week that has ended; in the other
    // states it shows the running week.
    const Shared<LeagueWeeklyChestData> week =
        state == State::WaitForCollect ? league->lastWeeklyChestData : league->currentWeeklyChestData;
    const LeagueChestTabView view = LeagueChestTabView::Of(state, week.Get(), league->HasWeeklyChestToCollect());
    RefreshTabBars();
    inLeague_Chest_OpenObj->SetActive(view.open);
    inLeague_Chest_UnopenText->Object()->SetActive(!view.open);
    // Everything after this branch dereferences week, so the view may be open only when week data
    // exists.
    if (!view.open) {
        inLeague_Chest_UnopenText->SetText(
            ScriptLocalization::Get("Dialogs/Engagement_Event_Calendar_Subtile_Upcoming"));
        // Clearing the list and drawing it again removes rows left over from an earlier open week.
        chestTempList.clear();
        DrawChestRows();
        return;
    }
    // Kept for CollectChest, which treats index 0 as no level reached.
    inLeague_Chest_NowIndex = view.nowIndex;
    // Fills and draws the ranking as well as returning the player's own picture, so it has to run
    // before the avatar is set.
    const std::string selfProfile = ReFreshOldSlotInLeagueChestPanel(*week);
    // A level of 0 or less gives an empty text instead of a label: level 3 puts "3" in place of
    // {0}, level 0 shows nothing.
    const auto levelText = [](int level) {
        return level > 0 ? Text::Replace(ScriptLocalization::Get("Salon/Cheat/level"), "{0}", std::to_string(level))
                         : std::string();
    };
    inLeague_Chest_Avatar->SetActive(view.showAvatar);
    // The profile is blank when the player has no row in the ranking or has no picture set; the
    // default picture covers both cases.
    inLeague_Chest_Avatar->GetComponent<Image>()->picture =
        Text::IsBlank(selfProfile) ? "Profile_picture_1" : selfProfile;
    inLeague_ChestLeftIcon->SetActive(view.showLeftIcon);
    inLeague_ChestLeftIcon->GetComponent<Image>()->picture = view.leftIcon;
    inLeague_Chest_LeftCom->SetActive(view.showLeftCom);
    inLeague_Chest_Left_NowLevelText->SetText(levelText(view.leftLevel));
    inLeague_ChestRightIcon->SetActive(view.showRightIcon);
    const Ref<Image> rightIcon = inLeague_ChestRightIcon->GetComponent<Image>();
    rightIcon->picture = view.rightIcon;
    rightIcon->SetAlpha(view.rightIconAlpha);
    inLeague_Chest_RightLock->SetActive(view.showRightLock);
    inLeague_Chest_Right_NowLevelText->SetText(levelText(view.rightLevel));
    inLeague_Chest_title->SetText(view.unlockThreshold > 0
                                      ? Concat(ScriptLocalization::Get("Salon/Cheat/Unlock"), " ", view.unlockThreshold)
                                      : "");
    inLeague_Chest_Slider->Object()->SetActive(view.showSlider);
    // Progress beyond the target is cut to a full bar, so a value of 1.2 is drawn as 1.
    inLeague_Chest_Slider->SetValue(std::clamp(view.slider, 0.f, 1.f));
    inLeague_Chest_Right_UILabel->Object()->SetActive(view.showSlider);
    inLeague_Chest_Right_UILabel->SetText(Format("{0}/{1}", view.progress, view.progressTarget));
    inLeague_Chest_Max->SetActive(view.showMax);
    Theme::SetStyle(inLeague_Chest_getBtn, ButtonStyle::Green);
    // Only the look changes here. What a press does is decided in CollectChest from the league's
    // state.
    inLeague_Chest_getBtn->GetComponent<Widget>()->SetGrey(!view.buttonGreen);
    inLeague_Chest_MaxGetText->SetText(view.buttonTerm.empty() ? "" : ScriptLocalization::Get(view.buttonTerm));
    inLeague_Chest_MaxTipText->SetText(view.tipTerm.empty() ? "" : ScriptLocalization::Get(view.tipTerm));
    inLeague_Chest_ClockObj->SetActive(view.showClock);
    inLeague_Chest_Right_leftText->SetText(view.showTimeLeft ? ScriptLocalization::Get("Script/StarterPack_TimeLeft")
                                                             : "");
    const auto& window = league->activityOpenInfo_LeagueWeeklyChest;
    // MaxValue stands for no planned refresh. Without this test the subtraction below would turn
    // it into an absurdly long countdown.
    const bool counting = view.showCountdown && window && window->NextRefreshDate != DateTimeOffset::MaxValue();
    inLeague_Chest_DownTime_UILabel->SetText(counting
                                                 ? UIGlobal::GetFormatTime_BySecond_ThreeUnit(
                                                       window->NextRefreshDate - TimeSystem::ServerDateTimeOffsetNow())
                                                 : "");
    // The chest seen on its tab puts out its pip, on the tab and on the HUD.
    league->SetLeagueChestPipData_Open(true);
    // Asked only after the chest has been marked as seen, so the tab's pip reflects this visit.
    inLeague_Pip_ChestTab->SetActive(league->CanShowLeagueChestPip());
    league->RefreshMainPanelPip();
}

// Rebuilds chestTempList from the week's points, draws it, and returns the profile of the player's
// own row, or an empty string if the player is not in the ranking.
std::string UIPanel_League::ReFreshOldSlotInLeagueChestPanel(const LeagueWeeklyChestData& week) {
    const auto league = LeagueSystem::Instance();
    // An empty list replaces missing league data, which makes the ranking empty. It is static so
    // that both branches below yield a reference to a living vector and no copy is made.
    static const std::vector<Shared<LeagueMemberData>> none;
    const auto& mine = league->leagueData_Myself;
    chestTempList = ChestRanking(week, mine && mine->membersList ? *mine->membersList : none);
    std::string selfProfile;
    for (const LeagueChestMemberData& entry : chestTempList) {
        if (league->IsMySelf_ByUid(entry.leagueMemberData->uid))
            selfProfile = entry.leagueMemberData->profile;
    }
    DrawChestRows();
    return selfProfile;
}

// Draws whatever chestTempList holds, so call it after each change to that list, including
// clearing it.
void UIPanel_League::DrawChestRows() {
    DrawRows(ui_LeagueChest_ItemList, inLeague_Chest_UIGrid, chestTempList,
             [](const Ref<UIPanel_LeagueChestSlot>& row, const LeagueChestMemberData& entry, int place) {
                 row->SetMemberItemInfo(entry, place);
             });
}

// Joins the week's points with the member list by uid. With points for uids 1, 2 and 3 and members
// 2, 3 and 4, rows come out for 2 and 3 only: uid 1 is no longer among the members and uid 4 has
// no points entry.
std::vector<LeagueChestMemberData> UIPanel_League::ChestRanking(const LeagueWeeklyChestData& week,
                                                                const std::vector<Shared<LeagueMemberData>>& members) {
    std::vector<LeagueChestMemberData> rows;
    // Only members with points in the week are listed, each once.
    for (const auto& [uid, points] : week.WeeklyChestPointsDataDict) {
        for (const auto& member : members) {
            if (member->uid == uid) {
                rows.push_back({member, points});
                break;
            }
        }
    }
    // Higher points come first and RanksAbove settles ties. With A at 40, B at 25 and C at 40, A
    // and C both precede B, and their own order comes from RanksAbove.
    std::stable_sort(rows.begin(), rows.end(), [](const LeagueChestMemberData& a, const LeagueChestMemberData& b) {
        if (a.chestPoint != b.chestPoint)
            return a.chestPoint > b.chestPoint;
        return RanksAbove(*a.leagueMemberData, *b.leagueMemberData);
    });
    return rows;
}

void UIPanel_League::CollectChest() {
    const auto league = LeagueSystem::Instance();
    // Until the week has ended with a level reached, the button explains the chest.
    if (league->leagueWeeklyChestActivityState != LeagueWeeklyChestState::WaitForCollect ||
        inLeague_Chest_NowIndex == 0)
        return UIManager::Instance()->OpenUIPanel(kChestHelpKey, UIShowLayer::Popup);
    // A press does nothing when no chest is left to collect or when the reward configuration has
    // not been loaded.
    if (!league->HasWeeklyChestToCollect() || !league->leagueChestRewardData.IsInitConfigSuccess)
        return;
    // The league pays the chest as the server's answer comes, whether or not the panel is still open.
    league->CollectLastWeeklyChestAsync(Bind(this, [this] { RefreshInLeagueChestPanel(); }), {});
}

// Returns the level that the points reach and writes what the walk has left over into left, so the
// caller gets both from one pass.
int UIPanel_League::TryGetLevelInIntArray(const std::vector<int>& array, int point, int& left) {
    const LeagueChestLevelWalk walk = LeagueChestLevelWalk::Of(array, point);
    left = walk.remaining;
    return walk.level;
}
