#include "game/social/league/panels/UIPanel_League.h"

#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeaguePanels.h"
#include "game/ui/framework/UIManager.h"

namespace {

// The menu's card fits four buttons for the leader, three for the others.
constexpr float kLeaderMenuHeight = 368;
constexpr float kMemberMenuHeight = 289;
constexpr float kMenuWidth = 460;
constexpr float kMenuButtonHeight = 80;

} // namespace

void UIPanel_League::BuildMembersPage(PanelBuilder<UIPanel_League>& ui, const UiNode& pages) {
    const UiNode members = pages.Layer("MembersPage").AsColumn().Gap(12);
    ui->m_daily = members.Text("", "DailyMessage");
    const UiNode list = members.ScrollColumn("MemberList", kListHeight - 60).Gap(10).Align(Side::Top);
    ui->inLeague_Member_UIGrid = list;
    ui->inLeague_MemberScrollView = list;
    BuildMenu(ui, pages, "MembersMoreContainer", members.Row("Buttons").Gap(24),
              {ui->inLeague_Member_Btn_More, ui->inLeague_Member_MoreContainer, ui->inLeague_Member_MoreContainerWidget,
               ui->inLeague_Member_MoreContainerTable, ui->inLeague_Member_DailyButton},
              &UIPanel_League::ToggleMemberMenu);
    ui->inLeague_MembersContainer = members;
}

// The menu of the members and event tabs: the club's info, the daily message (for the leader), the search and the
// leave, one above the other on a card over the button that shows them. It lies over the tab's content, which it hides
// while it shows.
void UIPanel_League::BuildMenu(PanelBuilder<UIPanel_League>& ui, const UiNode& pages, const std::string& name,
                               const UiNode& buttons, const MenuParts& parts, void (UIPanel_League::*toggle)()) {
    const UiNode moreButton =
        buttons.Button("Btn_More", "Dialogs/Clan_Main_UI_MoreOptions", toggle, ButtonStyle::Orange);
    parts.moreButton = moreButton;
    // The menu stands over the list, its foot just above the row of buttons, beside the right edge.
    const UiNode more = pages.Card(name)
                            .Size(kMenuWidth, kLeaderMenuHeight)
                            .Padding(12)
                            .Pivot(Side::Bottom)
                            .Anchor(Side::Bottom, 0, 96)
                            .BlockPointer()
                            .Hidden();
    parts.widget = more.Get<Widget>();
    const UiNode table = more.Column("Table").Gap(6);
    const auto item = [&table](const char* name, const char* term, UiHandler<> click, ButtonStyle style) {
        return table.Button(name, term, std::move(click), style).Size(kMenuWidth - 60, kMenuButtonHeight);
    };
    item("Setting", "Dialogs/Clan_Main_UI_Edit", &UIPanel_League::OpenMyLeagueInfo, ButtonStyle::Orange);
    parts.dailyButton =
        item("DailyMessage", "Dialogs/Clan_Set_DailyMessage", &UIPanel_League::EditDailyMessage, ButtonStyle::Orange);
    item(
        "Search", "Dialogs/Clan_Main_UI_Search_Button",
        [panel = ui.Panel()] { panel->SwitchTopTab(TabType::InLeague_Search, false); }, ButtonStyle::Orange);
    item("Leave", "Dialogs/Clan_Main_UI_Leave", &UIPanel_League::Leave, ButtonStyle::Red);
    parts.table = table;
    parts.container = more;
}

void UIPanel_League::LayOutMenu(const Ref<Widget>& widget, const Ref<SceneObject>& table,
                                const Ref<SceneObject>& dailyButton) {
    const bool leader = LeagueSystem::Instance()->IsLeader();
    dailyButton->SetActive(leader);
    widget->SetHeight(leader ? kLeaderMenuHeight : kMemberMenuHeight);
    table->SetActive(true);
    table->GetComponent<Widget>()->LayOutNow();
}

// --- Members ---

void UIPanel_League::RefreshInLeague_MembersPanel() {
    const auto league = LeagueSystem::Instance();
    if (!league->leagueData_Myself)
        return;
    m_daily->SetText(league->leagueData_Myself->daily_message);
    inLeague_Member_MoreContainer->SetActive(false);
    LayOutMenu(inLeague_Member_MoreContainerWidget, inLeague_Member_MoreContainerTable, inLeague_Member_DailyButton);
    // Without a member list the rows stay as they are.
    if (!league->leagueData_Myself->membersList)
        return;
    DrawRows(ui_LeagueMember_ItemList, inLeague_Member_UIGrid, *league->leagueData_Myself->membersList,
             [](const Ref<UI_LeagueMember_Item>& row, const Shared<LeagueMemberData>& member, int) {
                 row->SetMemberItemInfo(member);
             });
}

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
        const auto league = LeagueSystem::Instance();
        league->CloudFunction_Leave(league->LeagueID, Bind(this, [this] {
                                        const auto league = LeagueSystem::Instance();
                                        if (const auto mainPanel = CommonUISystem::MainPanel())
                                            mainPanel->ShowOrHideLeaguePip(league->CanShowLeaguePip(false));
                                        const auto ui = UIManager::Instance();
                                        // On top, the window slides out on the list of clubs; under another panel,
                                        // every panel closes.
                                        if (!ui->IsFirstUI(LeagueSystem::PanelKey))
                                            return ui->CloseAllUI(true, true);
                                        SwitchTopTab(TabType::Search, true);
                                        ui->CloseUIPanel_StackFirst();
                                    }));
    });
    data.Open(UIShowLayer::PopupFront);
}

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
    if (LeagueSystem::Instance()->IsLeader())
        UIPanelData_LeagueJoined::OfMyLeague(LeagueJoinedPanelType::SetDailyMessage).Open(UIShowLayer::Popup);
}

void UIPanel_League::ToggleMemberMenu() {
    const bool show = !inLeague_Member_MoreContainer->IsActiveSelf();
    inLeague_Member_MoreContainer->SetActive(show);
    LayOutMenu(inLeague_Member_MoreContainerWidget, inLeague_Member_MoreContainerTable, inLeague_Member_DailyButton);
}
