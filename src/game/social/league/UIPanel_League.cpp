/*
 * Builds the league window and decides which of its pages, tab bars and pips are visible. Build
 * makes every page and bar once; afterwards they are only switched on and off. ShowPage is the
 * centre: it stores the page in m_page, activates that page's container, refreshes the tabs and
 * draws the page, often again when fresh data arrives. Clicks reach it through ChooseTab for
 * members and SelectTab for players without a club. A routine started with each showing repeats
 * the refresh every second, so changes in LeagueSystem's state appear without a click.
 */
#include "game/social/league/UIPanel_League.h"

#include "engine/theme/TabBar.h"
#include "game/core/time/TimeSystem.h"
#include "game/social/league/LeagueChatRows.h"
#include "game/social/league/LeaguePanels.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

REGISTER_PANEL("Kivo/UIPanel_League", UIPanel_League);

namespace {

constexpr float kWindowWidth = 1500;
constexpr float kTipSeconds = 3;

// The pages behind the tabs of each member bar, in order.
std::vector<UIPanel_League::Page> MemberBarPages(int bar) {
    using P = UIPanel_League::Page;
    // These lists give a tab number its meaning in Build, ChooseTab and RefreshTabBars alike. The
    // order also matters to Build, which fetches some tabs by number: the chest is tab 2 in bar 0
    // but tab 4 in bar 2.
    switch (bar) {
    case 0: return {P::kChatPage, P::kMembersPage, P::kChestPage, P::kEventPage};
    case 1: return {P::kChatPage, P::kMembersPage, P::kEventPage};
    case 2: return {P::kChatPage, P::kMembersPage, P::kSearchPage, P::kEventPage, P::kChestPage};
    default: return {P::kChatPage, P::kMembersPage, P::kSearchPage, P::kEventPage};
    }
}

std::string TabTerm(UIPanel_League::Page page) {
    switch (page) {
    case UIPanel_League::kChatPage: return "Dialogs/Clan_Chat_Label";
    case UIPanel_League::kMembersPage: return "Dialogs/Clan_Main_UI_Members";
    case UIPanel_League::kChestPage: return "Salon/Cheat/TitleName";
    case UIPanel_League::kEventPage: return "Dialogs/Engagement_Event_Calendar_Title";
    default: return "Dialogs/Clan_Main_UI_Search_Title";
    }
}

} // namespace

void UIPanel_League::Build(PanelBuilder<UIPanel_League>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Clan_Main_UI_Title", &PopupUIBase::ClickCloseBtnEvent, kWindowWidth);

    // Hidden until ShowTopTipText fills it.
    const UiNode tip = body.Card("TopTip").AsRow().FillWidth().Gap(16).Hidden();
    tip.Image("TipIcon", "Icon_Info", 64);
    const UiNode tipTexts = tip.Column("TipTexts").Align(Side::Left);
    const Ref<UI_League_TopTipWindow> window = tip.Add<UI_League_TopTipWindow>();
    window->lbl_Title = tipTexts.Heading("", "TipTitle");
    window->lbl_Desc = tipTexts.Text("", "TipBody");
    tip.Spacer();
    window->btn_Close = tip.CloseButton([window] { window->HideTopWindow(); }, "TipClose");
    ui->topTipWindow = window;

    const UiNode head = body.Row("Head").FillWidth().Gap(16);
    // A member's club emblem opens the club's details.
    const UiNode flag = head.Image("Flag", Flag(1), 96).OnClick(&UIPanel_League::OpenMyLeagueInfo);
    ui->inLeague_Member_Flag = flag;
    ui->inLeague_Member_Flag_Btn = flag;
    const UiNode names = head.Column("Names").Align(Side::Left);
    ui->m_name = names.Heading("", "LeagueName");
    const UiNode totals = names.Row("Totals").Gap(14);
    ui->m_count = totals.Small("", "MemberCount");
    // The club's power and stars, for a member.
    const UiNode power = totals.Pill("Power");
    power.Image("PowerIcon", "Icon_Power", 32);
    // The label has to sit directly in its pill, because RefreshHeader hides the whole pill, icon
    // included, through the label's parent. The stars below follow the same rule.
    ui->m_power = power.Number("Amount").FontSize(26);
    const UiNode stars = totals.Pill("Stars");
    stars.Image("StarIcon", "Icon_Star", 32);
    ui->m_stars = stars.Number("Amount").FontSize(26);
    head.Spacer();
    // Each bar's tabs in order; the club search's tab has no action of its own.
    for (int bar = 0; bar < kMemberBarCount; ++bar) {
        static const char* const kBarNames[] = {"MemberTabs", "MemberTabsWithoutChest", "MemberSearchTabs",
                                                "MemberSearchTabsWithoutChest"};
        std::vector<std::string> terms;
        for (const Page page : MemberBarPages(bar))
            terms.push_back(TabTerm(page));
        // All four bars are made here and RefreshTabBars later shows at most one. The click
        // handler keeps its own copy of the bar's number, since the same tab number stands for
        // different pages in different bars.
        ui->MemberTabBar(bar) =
            head.Tabs(kBarNames[bar], terms, [panel = ui.Panel(), bar](int tab) { panel->ChooseTab(bar, tab); });
        // New messages show a pip on the chat's tab, an unseen chest on the chest's.
        ui->ChatTabPip(bar) = UiNode(ui->MemberTabBar(bar)->Tab(kChatPage)->Object(), ui.Panel()).Badge("Pip").Hidden();
    }
    // The numbers below follow MemberBarPages for the bars with a chest and must change with it.
    const Ref<TabBar> withChest = ui->inLeagueTabContainer;
    ui->inLeague_Lbl_ChatTab = withChest->Tab(0)->Caption();
    ui->inLeague_Lbl_MembersTab = withChest->Tab(1)->Caption();
    ui->inLeague_Chest_Btn = withChest->Tab(2);
    ui->inLeague_Chest_Tab_UILabel = ui->inLeague_Chest_Btn->Caption();
    ui->inLeague_Lbl_EventTab = withChest->Tab(3)->Caption();
    ui->inLeague_Chest_Search_Btn = ui->inLeagueSearchTabContainer->Tab(4);
    ui->inLeague_Chest_SearchTab_UILabel = ui->inLeague_Chest_Search_Btn->Caption();
    ui->inLeague_Pip_ChestTab = UiNode(ui->inLeague_Chest_Btn->Object(), ui.Panel()).Badge("Pip").Hidden();
    // A tab's number is added to kFindPage to get its page, so the find, search and create pages
    // must have consecutive values in the order of these captions. RefreshTabBars subtracts
    // kFindPage again to select the tab.
    ui->createAndSearchTabContainer = head.Tabs(
        "FinderTabs",
        {"Dialogs/Clan_Main_UI_Tab_Join", "Dialogs/Clan_Main_UI_Search_Title", "Dialogs/Clan_Main_UI_Create_Title"},
        [panel = ui.Panel()](int tab) { panel->SelectTab(kFindPage + tab); });

    const UiNode pages = body.Box("Pages").FillWidth().Height(kListHeight + 120);

    BuildChatPage(ui, pages);
    BuildMembersPage(ui, pages);
    BuildChestPage(ui, pages);
    BuildEventPage(ui, pages);
    BuildFinderPages(ui, pages);
}

// Returns the field itself rather than a copy, so Build can assign the new bar through it.
// ChatTabPip works the same way.
Ref<TabBar>& UIPanel_League::MemberTabBar(int bar) {
    switch (bar) {
    case kWithChest: return inLeagueTabContainer;
    case kWithoutChest: return inLeagueTabContainerWithoutChest;
    case kSearchWithChest: return inLeagueSearchTabContainer;
    default: return inLeagueSearchTabContainerWithoutChest;
    }
}

// Lets ShowPage go through the containers by number. Any number not listed falls to the flag
// editor, so a new page needs its own case here.
Ref<SceneObject>& UIPanel_League::PageContainer(int page) {
    switch (page) {
    case kChatPage: return inLeague_ChatContainer;
    case kMembersPage: return inLeague_MembersContainer;
    case kChestPage: return inLeague_ChestContainer;
    case kEventPage: return inLeauge_EventContainer;
    case kFindPage: return recommendContainer;
    case kSearchPage: return searchContainer;
    case kCreatePage: return editInfoContainer;
    default: return editFlagContainer;
    }
}

Ref<SceneObject>& UIPanel_League::ChatTabPip(int bar) {
    switch (bar) {
    case kWithChest: return inLeague_Pip_ChatTab;
    case kWithoutChest: return inLeague_Pip_ChatTabWithout;
    case kSearchWithChest: return inLeagueSearch_Pip_ChatTab;
    default: return search_Pip_ChatTabWithout;
    }
}

void UIPanel_League::InitPanel() {
    PopupUIBase::InitPanel();
    LeagueSystem::Instance()->RefreshLeagueWeeklyChestState();
    m_createPrice->SetText(Format("{0}  {1}", ScriptLocalization::Get("Dialogs/Clan_Main_UI_Create_Title"),
                                  LeagueSystem::CreateLeagueCost));
}

void UIPanel_League::OnShowBegin() {
    const auto league = LeagueSystem::Instance();
    // A hidden window's routines end with it: the clock starts again with each showing.
    StopRoutine("Tick");
    StartRoutine(TickEverySecond(), "Tick");
    isSearch = false;
    // The tabs are drawn here with the page of the last showing; ShowPage below sets the new page
    // and draws them again.
    RefreshHeader();
    if (league->HasLeague()) {
        // The request to open on the chest holds for one showing, so it is cleared as soon as it
        // is read.
        const Page page = league->isFroceOpenChest ? kChestPage : kChatPage;
        league->isFroceOpenChest = false;
        ShowPage(page);
    } else {
        ShowPage(kFindPage);
        league->CloudFunction_RecommendList(Bind(this, [this] {
            // The list may arrive after the player has moved to another tab, hence the check
            // before drawing.
            if (m_page == kFindPage)
                RefreshSearchPanel();
        }));
    }
    // The callback is taken out before it is called, so it runs once, and one that it sets for the
    // next showing is not wiped. It comes after ShowPage, so a page or tip it chooses is not
    // replaced by the opening page.
    if (const auto callback = std::exchange(league->openPanelCallBack, {}))
        callback(this);
}

void UIPanel_League::OnHideBegin() {
    LeagueSystem::Instance()->SaveNewChatMessageDate();
}

bool UIPanel_League::ShowsChestTab(LeagueWeeklyChestState state) {
    using State = LeagueWeeklyChestState;
    // In any other state the members get the bars without a chest tab.
    return state == State::NotOpen_ChangeLeague || state == State::WaitForCollect || state == State::InProgress;
}

void UIPanel_League::RefreshTabs() {
    RefreshTabBars();
}

// Brings the bars, captions and pips in line with m_page and the league's state. It changes no
// page itself, so it can be called at any time once Build has run, as the tick does each second.
void UIPanel_League::RefreshTabBars() {
    const auto league = LeagueSystem::Instance();
    const bool member = league->HasLeague() && league->leagueData_Myself;
    const bool chest = ShowsChestTab(league->leagueWeeklyChestActivityState);
    const bool memberSearch = m_page == kSearchPage || m_page == kCreatePage;
    // No member bar is shown to a player without a club or on the flag page. Otherwise two
    // questions pick one of four: a member on the search page while the chest is active gets
    // kSearchWithChest.
    int shown = -1;
    if (member && m_page != kFlagPage)
        shown = memberSearch ? (chest ? kSearchWithChest : kSearchWithoutChest) : (chest ? kWithChest : kWithoutChest);
    for (int bar = 0; bar < kMemberBarCount; ++bar)
        MemberTabBar(bar)->Object()->SetActive(bar == shown);
    createAndSearchTabContainer->Object()->SetActive(!member && m_page != kFlagPage);
    if (!member) {
        // The flag page has no tab of its own and counts as the create page, which is what the
        // minimum is for.
        createAndSearchTabContainer->Select(std::min(m_page, kCreatePage) - kFindPage);
        return;
    }
    if (shown < 0)
        return;
    const Ref<TabBar> bar = MemberTabBar(shown);
    const std::vector<Page> pages = MemberBarPages(shown);
    // For members the create page is reached under the search tab, so that tab is the one
    // selected.
    const auto at = std::find(pages.begin(), pages.end(), m_page == kCreatePage ? kSearchPage : m_page);
    // The page may be missing from the bar, and then no tab is selected. This happens when the
    // chest's state ends while its page is open: the bar changes to one without a chest, and the
    // search gives -1.
    bar->Select(at == pages.end() ? -1 : static_cast<int>(at - pages.begin()));
    const int count = league->leagueData_Myself->membersCount;
    for (size_t tab = 0; tab < pages.size(); ++tab) {
        // Captions are set anew on every refresh, because the member count, and in one bar the
        // search tab's wording, change while the window is open.
        const Ref<Label> caption = bar->Tab(static_cast<int>(tab))->Caption();
        if (pages[tab] == kMembersPage)
            caption->SetText(Format("{0}\n({1}/30)", ScriptLocalization::Get("Dialogs/Clan_Main_UI_Members"), count));
        else if (pages[tab] == kSearchPage && m_page == kCreatePage && shown == kSearchWithChest)
            caption->SetTerm("Dialogs/Clan_Main_UI_Create_Emblem_Change");
        else
            caption->SetTerm(TabTerm(pages[tab]));
    }
    // The pip is held back while the chat itself is on screen.
    const bool chatPip = m_page != kChatPage && league->CanShowLeaguePip(true);
    // Every bar is visited, so a pip lit on the bar shown before goes out when another takes its
    // place.
    for (int other = 0; other < kMemberBarCount; ++other)
        ChatTabPip(other)->SetActive(other == shown && chatPip);
    inLeague_Pip_ChestTab->SetActive(shown == kWithChest && league->CanShowLeagueChestPip());
}

// Turns a tab's place in its bar into a page: tab 2 is the chest in bar 0 and the events in bar 1.
// When no page changes, RefreshTabBars still runs, to select the tab that belongs to m_page.
void UIPanel_League::ChooseTab(int bar, int tab) {
    const std::vector<Page> pages = MemberBarPages(bar);
    if (tab < 0 || tab >= static_cast<int>(pages.size()))
        return;
    // The club search's own tab, and the tab already shown, do nothing.
    if (pages[tab] == kSearchPage || pages[tab] == m_page)
        return RefreshTabBars();
    ShowPage(pages[tab]);
}

void UIPanel_League::RefreshHeader() {
    const auto league = LeagueSystem::Instance();
    // HasLeague alone is not enough, as the club's data is read below and may still be absent.
    // Until it is there, the header is that of a player without a club.
    const bool member = league->HasLeague() && league->leagueData_Myself;
    RefreshTabBars();
    inLeague_Member_Flag->SetActive(member);
    if (member) {
        const auto& data = *league->leagueData_Myself;
        inLeague_Member_Flag->GetComponent<Image>()->picture = data.leagueFlag;
        m_name->SetText(data.leagueName);
        m_count->SetText(Format("{0}/{1}", data.membersCount, LeagueSystem::kMostMembers));
        m_power->SetText(std::to_string(data.TotalPower));
        m_stars->SetText(std::to_string(data.TotalStar));
    } else {
        m_name->SetText(ScriptLocalization::Get("Dialogs/Clan_Join_Title"));
        m_count->SetText("");
    }
    // The parent is the pill around the number, so its icon disappears with it.
    m_power->Object()->Parent()->SetActive(member);
    m_stars->Object()->Parent()->SetActive(member);
}

// Takes the value of a Page, not a place in a bar; ChooseTab does that conversion for the member
// bars.
void UIPanel_League::SelectTab(int tab) {
    ShowPage(static_cast<Page>(tab));
}

void UIPanel_League::ShowPage(Page page) {
    // Must come before RefreshTabBars, which reads m_page to choose the bar and the selected tab.
    m_page = page;
    // The flag page is taken as the last value of Page; a page numbered after it would not be
    // switched here.
    for (int index = 0; index <= kFlagPage; ++index)
        PageContainer(index)->SetActive(index == page);
    RefreshTabBars();
    const auto league = LeagueSystem::Instance();
    switch (page) {
    case kChatPage: RefreshInLeague_ChatPanel(); break;
    case kMembersPage: RefreshInLeague_MembersPanel(); break;
    case kChestPage:
        // The chest is marked as seen first and the tabs are refreshed once more afterwards, since
        // the refresh above still worked with the old mark.
        league->SetLeagueChestPipData_Open(true);
        RefreshInLeagueChestPanel();
        RefreshTabs();
        league->RefreshMainPanelPip();
        // The panel is drawn at once from the data at hand, and again when the new data has come.
        league->RefreshLeagueWeeklyDataAsync(Bind(this, [this] { RefreshInLeagueChestPanel(); }));
        break;
    case kEventPage:
        RefreshInLeagueEventPanel();
        league->RefreshLeagueEventMemberDataAsync(Bind(this, [this] {
            // Drawn again only if the player is still on this page when the reply arrives.
            if (m_page == kEventPage)
                RefreshInLeagueEventPanel();
        }));
        break;
    case kFindPage: RefreshSearchPanel(); break;
    case kSearchPage:
        // Unlike the find page, which draws through the same method, the search page starts from a
        // cleared search.
        ResetSearchInfo();
        RefreshSearchPanel();
        break;
    case kCreatePage: RefreshEditInfoPanel(); break;
    case kFlagPage: RefreshEditFlagPanel(); break;
    default: break;
    }
}

// --- The top tip ---

void UIPanel_League::ShowTopTip(const std::string& titleTerm, const std::string& bodyTerm) {
    // Takes localization terms; text that is already translated goes straight to ShowTopTipText.
    ShowTopTipText(ScriptLocalization::Get(titleTerm), ScriptLocalization::Get(bodyTerm));
}

void UIPanel_League::ShowTopTipText(const std::string& title, const std::string& body) {
    topTipWindow->ShowTopWindow(title, body);
    // The countdown of an earlier tip is stopped, or it would cut the new one short. With tips at
    // 0 and 2 seconds, the second stays until 5 instead of vanishing at 3.
    StopRoutine("HideTip");
    StartRoutine(HideTipLater(), "HideTip");
}

Routine UIPanel_League::HideTipLater() {
    co_await Seconds(kTipSeconds);
    topTipWindow->HideTopWindow();
}

Routine UIPanel_League::TickEverySecond() {
    while (true) {
        // The wait comes first, because OnShowBegin has the page drawn right after starting this
        // routine.
        co_await Seconds(1);
        // Picks up a chest that opens or ends, new pips and a changed member count while the
        // player does nothing.
        RefreshTabs();
        if (m_page == kChestPage)
            RefreshInLeagueChestPanel();
        if (m_page == kEventPage) {
            const auto info = LeagueSystem::Instance()->leagueActivityTimeInfo;
            // Without time info the time left is zero, which shows the same text as an event that
            // has ended.
            const TimeSpan left = info ? info->EndDate - TimeSystem::ServerDateTimeOffsetNow() : TimeSpan();
            inLeague_Event_DownTimeLabel->SetText(
                left.Ticks() > 0 ? UIGlobal::GetFormatTime_BySecond_TwoUnit(left)
                                 : ScriptLocalization::Get("Script/Thanksgiving_End_of_Event_Title"));
        }
        if (m_page == kChatPage)
            RefreshChatTimes();
    }
}
