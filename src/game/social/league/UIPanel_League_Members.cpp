/*
 * Builds the members tab of the club window, fills it from the club data that LeagueSystem holds,
 * and answers its menu. BuildMembersPage stores the widgets in the panel's fields, so it has to
 * run before the refresh and menu methods, which work on those fields. The info, daily message and
 * leave actions first close the open menu and then open a dialog; a leave reaches the server only
 * through the callback handed to that dialog.
 */
#include "game/social/league/UIPanel_League.h"

#include "game/social/league/LeaguePanels.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/framework/UIManager.h"

void UIPanel_League::BuildMembersPage(PanelBuilder<UIPanel_League>& ui, const UiNode& pages) {
    const UiNode members = pages.Layer("MembersPage").AsColumn().Gap(12);
    ui->m_daily = members.Text("", "DailyMessage");
    const UiNode list = members.ScrollColumn("MemberList", kListHeight - 60).Gap(10).Align(Side::Top);
    // One node is both the parent that the rows are drawn into and the view that scrolls them, so
    // both fields point at it.
    ui->inLeague_Member_UIGrid = list;
    ui->inLeague_MemberScrollView = list;
    BuildMenu(ui, members, members.Row("Buttons").Gap(24), ui->inLeague_Member_Btn_More,
              ui->inLeague_Member_MoreContainer, ui->inLeague_Member_DailyButton, &UIPanel_League::ToggleMemberMenu);
    ui->inLeague_MembersContainer = members;
}

// The menu of the members and event tabs: the club's info, the daily message (for the leader), the search and the
// leave, behind a button in the tab's row of buttons that shows them.
void UIPanel_League::BuildMenu(PanelBuilder<UIPanel_League>& ui, const UiNode& page, const UiNode& buttons,
                               Ref<SceneObject>& moreButton, Ref<SceneObject>& container, Ref<SceneObject>& dailyButton,
                               void (UIPanel_League::*toggle)()) {
    // The three fields come in by reference, so each tab passes its own and the toggle that goes
    // with them.
    moreButton = buttons.Button("Btn_More", "Dialogs/Clan_Main_UI_MoreOptions", toggle, ButtonStyle::Orange);
    // The menu stands over the list, just above the buttons.
    const UiNode more =
        page.Card("MoreContainer").AsRow().Gap(16).Padding(20, 14).Anchor(Side::Bottom, 0, 96).BlockPointer().Hidden();
    more.Button("Setting", "Dialogs/Clan_Main_UI_Edit", &UIPanel_League::OpenMyLeagueInfo, ButtonStyle::Orange);
    dailyButton = more.Button("DailyMessage", "Dialogs/Clan_Set_DailyMessage", &UIPanel_League::EditDailyMessage,
                              ButtonStyle::Orange);
    more.Button(
        "Search", "Dialogs/Clan_Main_UI_Search_Button", [panel = ui.Panel()] { panel->ShowPage(kSearchPage); },
        ButtonStyle::Orange);
    more.Button("Leave", "Dialogs/Clan_Main_UI_Leave", &UIPanel_League::Leave, ButtonStyle::Red);
    container = more;
}
// --- Members ---

void UIPanel_League::RefreshInLeague_MembersPanel() {
    const auto league = LeagueSystem::Instance();
    // Done before the checks below, so a refresh without club data still closes the menu.
    inLeague_Member_MoreContainer->SetActive(false);
    if (!league->leagueData_Myself)
        return;
    m_daily->SetText(league->leagueData_Myself->daily_message);
    // Without a member list the rows stay as they are.
    if (!league->leagueData_Myself->membersList)
        return;
    DrawRows(ui_LeagueMember_ItemList, inLeague_Member_UIGrid, *league->leagueData_Myself->membersList,
             [](const Ref<UI_LeagueMember_Item>& row, const Shared<LeagueMemberData>& member, int) {
                 row->SetMemberItemInfo(member);
             });
}

// Checks membership, then the role, then asks the player. A leader with 3 members gets the notice
// and stops there; a leader who is the last member, with a count of 1, goes on to the same
// question as an ordinary member.
void UIPanel_League::Leave() {
    CloseMenus();
    const auto league = LeagueSystem::Instance();
    if (!league->HasLeague())
        return;
    using Type = LeagueJoinedPanelType;
    // A leader who still has members is told to hand over the lead; nothing goes to the server.
    if (league->IsLeader() && league->leagueData_Myself && league->leagueData_Myself->membersCount > 1)
        return UIPanelData_LeagueJoined::OfMyLeague(Type::LeaveIsLeader).Open(UIShowLayer::PopupFront);
    UIPanelData_LeagueJoined data = UIPanelData_LeagueJoined::OfMyLeague(Type::LeaveNotLeader);
    data.leaveCB = Bind(this, [this] {
        // The club is looked up again when the player confirms, so the ID sent is the current one
        // and not the one from when the dialog opened.
        const auto league = LeagueSystem::Instance();
        league->CloudFunction_Leave(league->LeagueID, Bind(this, [this] {
                                        // Runs only once the server call reports back; until then
                                        // the window still shows the old club.
                                        RefreshHeader();
                                        OnShowBegin();
                                    }));
    });
    data.Open(UIShowLayer::PopupFront);
}

// Closes the menus of both tabs, as the actions that call it don't know which tab they were
// clicked in.
void UIPanel_League::CloseMenus() {
    inLeague_Member_MoreContainer->SetActive(false);
    inLeague_Event_MoreContainer->SetActive(false);
}

void UIPanel_League::OpenMyLeagueInfo() {
    CloseMenus();
    if (const Shared<LeagueData>& mine = LeagueSystem::Instance()->leagueData_Myself)
        UIPanelData_LeagueInfo{mine}.Open(UIShowLayer::Popup);
}

void UIPanel_League::EditDailyMessage() {
    CloseMenus();
    // The role is checked again at the click, as the button was shown or hidden when the menu was
    // last toggled.
    if (LeagueSystem::Instance()->IsLeader())
        UIPanelData_LeagueJoined::OfMyLeague(LeagueJoinedPanelType::SetDailyMessage).Open(UIShowLayer::Popup);
}

void UIPanel_League::ToggleMemberMenu() {
    const bool show = !inLeague_Member_MoreContainer->IsActiveSelf();
    inLeague_Member_MoreContainer->SetActive(show);
    // Set at every toggle and not once in BuildMenu, because the player can gain or lose the lead
    // while the window exists.
    inLeague_Member_DailyButton->SetActive(LeagueSystem::Instance()->IsLeader());
}
