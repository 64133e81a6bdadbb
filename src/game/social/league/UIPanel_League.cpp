#include "game/social/league/UIPanel_League.h"

#include "engine/theme/TabBar.h"
#include "game/app/Game.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/league_event/LeagueEventWidgets.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/hud/effects/FloatingText.h"
#include "game/social/league/LeagueChestTabView.h"
#include "game/social/league/LeaguePanels.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"

REGISTER_PANEL("Kivo/UIPanel_League", UIPanel_League);

namespace {

constexpr float kWindowWidth = 1500;
constexpr float kListHeight = 560;
constexpr float kTipSeconds = 3;
constexpr int kDescriptionLimit = 140;
// The view follows a new message only when it was this near the bottom.
constexpr float kFollowDistance = 100;
constexpr const char* kChestHelpKey = "Kivo/UIPanel_LeagueChestHelp";

std::string Flag(int index) {
    return Format("{0}{1}", LeagueData::LeagueFlag_Prefix, index);
}

// A list's rows come from its row template and go back to it; the rows of the last drawing are filled again.
template <class Row, class Entry, class Fill>
void DrawRows(std::vector<Ref<Row>>& rows, const Ref<SceneObject>& parent, const std::vector<Entry>& entries,
              Fill fill) {
    ReuseRows(
        rows, entries,
        [&parent] {
            const Ref<SceneObject> object = UIPoolManager::Spawn(Row::kTemplate, parent);
            return object ? object->template GetComponent<Row>() : Ref<Row>();
        },
        fill, [](const Ref<Row>& row) { UIPoolManager::UnSpawn(Row::kTemplate, row->Object(), 10); });
}

// The pages behind the tabs of each member bar, in order.
std::vector<UIPanel_League::Page> MemberBarPages(int bar) {
    using P = UIPanel_League::Page;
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

// The menu of the members and event tabs: the club's info, the daily message (for the leader), the search and the
// leave, behind a button in the tab's row of buttons that shows them.
void UIPanel_League::BuildMenu(PanelBuilder<UIPanel_League>& ui, const UiNode& page, const UiNode& buttons,
                               Ref<SceneObject>& container, Ref<SceneObject>& dailyButton,
                               void (UIPanel_League::*toggle)()) {
    buttons.Button("Btn_More", "Dialogs/Clan_Main_UI_MoreOptions", toggle, ButtonStyle::Orange);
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

void UIPanel_League::Build(PanelBuilder<UIPanel_League>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Clan_Main_UI_Title", &PopupUIBase::ClickCloseBtnEvent, kWindowWidth);

    const UiNode tip = body.Card("TopTip").AsRow().FillWidth().Gap(16).Hidden();
    tip.Image("TipIcon", "Icon_Info", 64);
    const UiNode tipTexts = tip.Column("TipTexts").Align(Side::Left);
    ui->m_tipTitle = tipTexts.Heading("", "TipTitle");
    ui->m_tipBody = tipTexts.Text("", "TipBody");
    ui->m_tip = tip;

    const UiNode head = body.Row("Head").FillWidth().Gap(16);
    ui->m_flag = head.Image("Flag", Flag(1), 96);
    const UiNode names = head.Column("Names").Align(Side::Left);
    ui->m_name = names.Heading("", "LeagueName");
    ui->m_count = names.Small("", "MemberCount");
    head.Spacer();
    // Each bar's tabs in order; the club search's tab has no action of its own.
    for (int bar = 0; bar < kMemberBarCount; ++bar) {
        static const char* const kBarNames[] = {"MemberTabs", "MemberTabsWithoutChest", "MemberSearchTabs",
                                                "MemberSearchTabsWithoutChest"};
        std::vector<std::string> terms;
        for (const Page page : MemberBarPages(bar))
            terms.push_back(TabTerm(page));
        ui->m_memberBars[bar] =
            head.Tabs(kBarNames[bar], terms, [panel = ui.Panel(), bar](int tab) { panel->ChooseTab(bar, tab); });
        // New messages show a pip on the chat's tab, an unseen chest on the chest's.
        ui->m_chatPips[bar] = UiNode(ui->m_memberBars[bar]->Tab(kChatPage)->Object(), ui.Panel()).Badge("Pip").Hidden();
    }
    ui->inLeague_Pip_ChatTab = ui->m_chatPips[kWithChest];
    ui->inLeague_Pip_ChestTab =
        UiNode(ui->m_memberBars[kWithChest]->Tab(kChestPage)->Object(), ui.Panel()).Badge("Pip").Hidden();
    ui->m_finderTabs = head.Tabs(
        "FinderTabs",
        {"Dialogs/Clan_Main_UI_Tab_Join", "Dialogs/Clan_Main_UI_Search_Title", "Dialogs/Clan_Main_UI_Create_Title"},
        [panel = ui.Panel()](int tab) { panel->SelectTab(kFindPage + tab); });

    const UiNode pages = body.Box("Pages").FillWidth().Height(kListHeight + 120);

    const UiNode chat = pages.Layer("ChatPage").AsColumn().Gap(12);
    const UiNode chatList = chat.ScrollColumn("ChatList", kListHeight).Gap(12).Align(Side::Top);
    ui->m_chatList = chatList;
    ui->m_chatScroll = chatList.Up();
    const UiNode say = chat.Row("Say").FillWidth().Gap(16);
    ui->m_chatText = say.TextInput("ChatText", "Dialogs/Clan_Chat_Placeholder", 1000);
    say.Button("Send", "Dialogs/Clan_Chat_Send", &UIPanel_League::SendText);
    ui->m_pages[kChatPage] = chat;

    const UiNode members = pages.Layer("MembersPage").AsColumn().Gap(12);
    ui->m_daily = members.Text("", "DailyMessage");
    ui->m_memberList = members.ScrollColumn("MemberList", kListHeight - 60).Gap(10).Align(Side::Top);
    BuildMenu(ui, members, members.Row("Buttons").Gap(24), ui->inLeague_Member_MoreContainer,
              ui->inLeague_Member_DailyButton, &UIPanel_League::ToggleMemberMenu);
    ui->m_pages[kMembersPage] = members;

    const UiNode chestPage = pages.Layer("ChestPage").AsRow().Gap(30).Align(Side::Top);
    const UiNode chest = chestPage.Column("ChestProgress").Width(700).Gap(14);
    ui->inLeague_Chest_UnopenText = chest.Text("", "UnopenText").Width(680).Hidden();
    const UiNode openObj = chest.Column("OpenObj").Gap(14);
    ui->inLeague_Chest_OpenObj = openObj;
    openObj.Heading("Salon/Cheat/CheatName", "ChestTitle");
    const UiNode levels = openObj.Row("Levels").Gap(20).Align(Side::Top);
    const UiNode left = levels.Column("Left").Width(170).Gap(6);
    ui->inLeague_Chest_Avatar = left.Image("Avatar", "Profile_picture_1", 130);
    ui->inLeague_ChestLeftIcon = left.Image("LeftIcon", "Salon_Box_1", 130);
    ui->inLeague_Chest_LeftCom = left.Image("LeftCom", "Icon_Check", 48);
    ui->inLeague_Chest_Left_NowLevelText = left.Small("", "LeftLevel");
    const UiNode middle = levels.Column("Middle").Width(320).Gap(10);
    ui->inLeague_Chest_Slider = middle.ProgressBar("Slider", 300, 44);
    ui->inLeague_Chest_Right_UILabel = middle.Label("Points");
    const UiNode max = middle.Column("Max").Gap(8).Hidden();
    ui->inLeague_Chest_Max = max;
    const UiNode getButton = max.Button("GetButton", "", &UIPanel_League::CollectChest);
    ui->inLeague_Chest_getBtn = getButton;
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
    openObj.IconButton(
        "HelpButton", "Icon_Info", [] { UIManager::Instance()->OpenUIPanel(kChestHelpKey, UIShowLayer::Popup); }, 80);
    const UiNode ranking = chestPage.Column("ChestRanking").Width(660).Gap(8);
    ranking.Small("Salon/Cheat/Rank", "ListText");
    ui->m_chestMembers = ranking.ScrollColumn("ChestMembers", kListHeight).Gap(8).Align(Side::Top);
    ui->m_pages[kChestPage] = chestPage;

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
    ui->inLeague_Event_Grid = eventRanking.ScrollColumn("Grid", kListHeight - 260).Gap(8).Align(Side::Top);
    ui->inLeague_Event_RankingList = eventRanking;
    ui->inLeague_SelfPointTipLabel = event.Small("SalonEvent/Tips53", "SelfPointTip");
    const UiNode upcoming = event.Column("Upcoming").Gap(16);
    upcoming.Image("EventIcon", "Icon_Trophy", 200);
    upcoming.Heading("Dialogs/Clan_Event_Upcoming_Title");
    upcoming.Text("Dialogs/Engagement_Event_Calendar_Subtile_Upcoming", "lbl_Event");
    ui->lbl_Event = upcoming;
    const UiNode eventButtons = event.Row("Buttons").Gap(24);
    ui->inLeague_Event_ToEventLevelBtn = eventButtons.Button("ToEventLevelBtn", "SalonEvent/Tips48",
                                                             &UIPanel_League::ClickEventLevel, ButtonStyle::Green);
    BuildMenu(ui, event, eventButtons, ui->inLeague_Event_MoreContainer, ui->inLeague_Event_DailyButton,
              &UIPanel_League::ToggleEventMenu);
    ui->m_pages[kEventPage] = event;

    const UiNode find = pages.Layer("FindPage").AsColumn().Gap(12);
    find.Text("Dialogs/Clan_Join_Recommend");
    ui->m_leagueList = find.ScrollColumn("LeagueList", kListHeight).Gap(10).Align(Side::Top);
    ui->m_pages[kFindPage] = find;

    const UiNode search = pages.Layer("SearchPage").AsColumn().Gap(12);
    const UiNode ask = search.Row("Ask").Gap(16);
    ui->m_searchKey = ask.TextInput("SearchKey", "Dialogs/Clan_Search_Placeholder", 800);
    ask.Button("SearchButton", "Dialogs/Clan_Search_Button", &UIPanel_League::Search);
    ask.Button("MoreOptions", "Dialogs/Clan_Main_UI_MoreOptions", &UIPanel_League::ToggleOptions, ButtonStyle::Orange);
    const UiNode options = search.Row("Options").Gap(16).Hidden();
    options.Small("Dialogs/Clan_Main_UI_Create_Clan_Type");
    ui->m_optionType = options.Button("OptionType", "", &UIPanel_League::NextOptionType, ButtonStyle::Orange);
    options.Small("Dialogs/Clan_Main_UI_Create_Clan_Favorite_Language");
    ui->m_optionLanguage =
        options.Button("OptionLanguage", "", &UIPanel_League::NextOptionLanguage, ButtonStyle::Orange);
    options.Small("Dialogs/Clan_Main_UI_Only");
    ui->m_optionOnly = options.Button("OptionOnly", "", &UIPanel_League::ToggleOnlyCanJoin, ButtonStyle::Orange);
    ui->m_options = options;
    ui->m_noResult = search.Text("Dialogs/Clan_Search_No_Clan_Found", "NoResult").Hidden();
    ui->m_searchList = search.ScrollColumn("SearchList", kListHeight - 140).Gap(10).Align(Side::Top);
    ui->m_pages[kSearchPage] = search;

    const UiNode create = pages.Layer("CreatePage").AsColumn().Gap(14);
    const UiNode flagRow = create.Row("FlagRow").Gap(24);
    ui->m_createFlag = flagRow.Image("CreateFlag", Flag(1), 110);
    flagRow.Button("ChangeFlag", "Dialogs/Clan_Main_UI_EditEmblem", &UIPanel_League::OpenEditFlag, ButtonStyle::Orange);
    const auto field = [&](const char* name, const char* caption) {
        const UiNode row = create.Row(name).Gap(20);
        row.Small(caption, "Caption").Width(320).AlignText(TextAlign::Right);
        return row;
    };
    ui->m_createName = field("NameRow", "Dialogs/Clan_Main_UI_Create_Clan_Name")
                           .TextInput("CreateName", "Dialogs/Clan_Create_Name_Placeholder", 820);
    const UiNode descRow = field("DescRow", "Dialogs/Clan_Main_UI_Create_Clan_Desc");
    ui->m_createDesc = descRow.TextInput("CreateDesc", "Dialogs/Clan_Create_Desc_Placeholder", 700);
    ui->m_createDesc->characterLimit = kDescriptionLimit;
    ui->m_createDesc->onChange.Add(ui.Panel(), &UIPanel_League::OnDescriptionChanged);
    ui->m_createDescCount = descRow.Small("", "DescCount").Width(100);
    const UiNode formOptions = create.Row("OptionsRow").Gap(20).Align(Side::Top);
    const auto option = [&](const char* name, const char* caption, void (UIPanel_League::*click)()) {
        const UiNode column = formOptions.Column(Concat(name, "Column")).Gap(6);
        column.Small(caption, "Caption");
        return column.Button(name, "", click, ButtonStyle::Orange).Width(300);
    };
    ui->m_createLanguage = option("CreateLanguage", "Dialogs/Clan_Main_UI_Create_Clan_Favorite_Language",
                                  &UIPanel_League::NextCreateLanguage);
    ui->m_createType = option("ChangeType", "Dialogs/Clan_Main_UI_Create_Clan_Type", &UIPanel_League::NextType);
    ui->m_createMinPower = option("CreateMinPower", "Dialogs/Clan_Info_MinPower", &UIPanel_League::NextMinPower);
    ui->m_createMinPowerCount = formOptions.Find("CreateMinPowerColumn").TextInput("CreateMinPowerCount", "", 260);
    ui->m_createMinPowerCount->characterLimit = 7;
    ui->m_createVisibility =
        option("CreateVisibility", "Dialogs/Clan_Main_UI_Visibility", &UIPanel_League::ToggleVisibility);
    const UiNode formButtons = create.Row("FormButtons").Gap(24);
    const UiNode createButton = formButtons.Button("CreateButton", "", &UIPanel_League::Create);
    ui->m_createPrice = createButton;
    ui->m_createButton = createButton;
    ui->m_saveEdit = formButtons.Button("SaveEdit", "Dialogs/Friend_Save", &UIPanel_League::SaveEdit);
    ui->m_cancelEdit =
        formButtons.Button("CancelEdit", "Script/Button_Cancel", &UIPanel_League::CancelEdit, ButtonStyle::Red);
    ui->m_pages[kCreatePage] = create;

    const UiNode flagPage = pages.Layer("FlagPage").AsColumn().Gap(16);
    flagPage.Heading("Dialogs/Clan_Main_UI_Create_Emblem", "FlagTitle");
    const UiNode choice = flagPage.Row("Choice").Gap(40);
    ui->editFlag_Sprite_LeaugeFlag = choice.Image("LargeFlag", Flag(1), 220);
    ui->m_flagGrid = choice.Grid("Flags", 5).Gap(12);
    flagPage.Button("SaveFlag", "Dialogs/Friend_Save", &UIPanel_League::SaveFlag);
    ui->m_pages[kFlagPage] = flagPage;
}

void UIPanel_League::InitPanel() {
    PopupUIBase::InitPanel();
    LeagueSystem::Instance()->RefreshLeagueWeeklyChestState();
    m_createPrice->SetText(Format("{0}  {1}", ScriptLocalization::Get("Dialogs/Clan_Main_UI_Create_Title"),
                                  LeagueSystem::CreateLeagueCost));
    StartRoutine(TickEverySecond());
}

void UIPanel_League::OnShowBegin() {
    const auto league = LeagueSystem::Instance();
    RefreshHeader();
    if (league->HasLeague()) {
        const Page page = league->isFroceOpenChest ? kChestPage : kChatPage;
        league->isFroceOpenChest = false;
        ShowPage(page);
    } else {
        ShowPage(kFindPage);
        league->CloudFunction_RecommendList(Bind(this, [this] {
            if (m_page == kFindPage)
                FillLeagueList(LeagueSystem::Instance()->leagueDataList_Recommond);
        }));
    }
    if (const auto callback = std::exchange(league->openPanelCallBack, {}))
        callback(this);
}

void UIPanel_League::OnHideBegin() {
    LeagueSystem::Instance()->SaveNewChatMessageDate();
}

bool UIPanel_League::ShowsChestTab(LeagueWeeklyChestState state) {
    using State = LeagueWeeklyChestState;
    return state == State::NotOpen_ChangeLeague || state == State::WaitForCollect || state == State::InProgress;
}

void UIPanel_League::RefreshTabs() {
    RefreshTabBars();
}

void UIPanel_League::RefreshTabBars() {
    const auto league = LeagueSystem::Instance();
    const bool member = league->HasLeague() && league->leagueData_Myself;
    const bool chest = ShowsChestTab(league->leagueWeeklyChestActivityState);
    const bool memberSearch = m_page == kSearchPage || m_page == kCreatePage;
    int shown = -1;
    if (member && m_page != kFlagPage)
        shown = memberSearch ? (chest ? kSearchWithChest : kSearchWithoutChest) : (chest ? kWithChest : kWithoutChest);
    for (int bar = 0; bar < kMemberBarCount; ++bar)
        m_memberBars[bar]->Object()->SetActive(bar == shown);
    m_finderTabs->Object()->SetActive(!member && m_page != kFlagPage);
    if (!member) {
        m_finderTabs->Select(std::min(m_page, kCreatePage) - kFindPage);
        return;
    }
    if (shown < 0)
        return;
    const Ref<TabBar> bar = m_memberBars[shown];
    const std::vector<Page> pages = MemberBarPages(shown);
    const auto at = std::find(pages.begin(), pages.end(), m_page == kCreatePage ? kSearchPage : m_page);
    bar->Select(at == pages.end() ? -1 : static_cast<int>(at - pages.begin()));
    const int count = league->leagueData_Myself->membersCount;
    for (size_t tab = 0; tab < pages.size(); ++tab) {
        const Ref<Label> caption = bar->Tab(static_cast<int>(tab))->Caption();
        if (pages[tab] == kMembersPage)
            caption->SetText(Format("{0}\n({1}/30)", ScriptLocalization::Get("Dialogs/Clan_Main_UI_Members"), count));
        else if (pages[tab] == kSearchPage && m_page == kCreatePage && shown == kSearchWithChest)
            caption->SetTerm("Dialogs/Clan_Main_UI_Create_Emblem_Change");
        else
            caption->SetTerm(TabTerm(pages[tab]));
    }
    const bool chatPip = m_page != kChatPage && league->CanShowLeaguePip(true);
    for (int other = 0; other < kMemberBarCount; ++other)
        m_chatPips[other]->SetActive(other == shown && chatPip);
    inLeague_Pip_ChestTab->SetActive(shown == kWithChest && league->CanShowLeagueChestPip());
}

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
    const bool member = league->HasLeague() && league->leagueData_Myself;
    RefreshTabBars();
    m_flag->SetActive(member);
    if (member) {
        const auto& data = *league->leagueData_Myself;
        m_flag->GetComponent<Image>()->picture = data.leagueFlag;
        m_name->SetText(data.leagueName);
        m_count->SetText(Format("{0}/{1}", data.membersCount, LeagueSystem::kMostMembers));
    } else {
        m_name->SetText(ScriptLocalization::Get("Dialogs/Clan_Join_Title"));
        m_count->SetText("");
    }
}

void UIPanel_League::SelectTab(int tab) {
    ShowPage(static_cast<Page>(tab));
}

void UIPanel_League::ShowPage(Page page) {
    m_page = page;
    for (int index = 0; index <= kFlagPage; ++index)
        m_pages[index]->SetActive(index == page);
    RefreshTabBars();
    const auto league = LeagueSystem::Instance();
    switch (page) {
    case kChatPage: RedrawChat(); break;
    case kMembersPage: RedrawMembers(); break;
    case kChestPage:
        league->SetLeagueChestPipData_Open(true);
        RefreshChestTab();
        RefreshTabs();
        league->RefreshMainPanelPip();
        league->RefreshLeagueWeeklyDataAsync(Bind(this, [this] { RefreshChestTab(); }));
        break;
    case kEventPage:
        RefreshInLeagueEventPanel();
        league->RefreshLeagueEventMemberDataAsync(Bind(this, [this] {
            if (m_page == kEventPage)
                RefreshInLeagueEventPanel();
        }));
        break;
    case kFindPage: FillLeagueList(league->leagueDataList_Recommond); break;
    case kSearchPage:
        ResetSearchInfo();
        DrawRows(ui_LeagueSearch_ItemList, m_searchList, std::vector<Shared<LeagueData>>(),
                 [](const Ref<UI_LeagueSearch_Item>&, const Shared<LeagueData>&, int) {});
        break;
    case kCreatePage: RefreshEditInfoPanel(); break;
    case kFlagPage: RefreshEditFlagPanel(); break;
    default: break;
    }
}

// --- The top tip ---

void UIPanel_League::ShowTopTip(const std::string& titleTerm, const std::string& bodyTerm) {
    ShowTopTipText(ScriptLocalization::Get(titleTerm), ScriptLocalization::Get(bodyTerm));
}

void UIPanel_League::ShowTopTipText(const std::string& title, const std::string& body) {
    m_tipTitle->SetText(title);
    m_tipBody->SetText(body);
    m_tip->SetActive(true);
    StopRoutine("HideTip");
    StartRoutine(HideTipLater(), "HideTip");
}

Routine UIPanel_League::HideTipLater() {
    co_await Seconds(kTipSeconds);
    m_tip->SetActive(false);
}

Routine UIPanel_League::TickEverySecond() {
    while (true) {
        co_await Seconds(1);
        RefreshTabs();
        if (m_page == kChestPage)
            RefreshChestTab();
        if (m_page == kEventPage) {
            const auto info = LeagueSystem::Instance()->leagueActivityTimeInfo;
            const TimeSpan left = info ? info->EndDate - TimeSystem::ServerDateTimeOffsetNow() : TimeSpan();
            inLeague_Event_DownTimeLabel->SetText(
                left.Ticks() > 0 ? UIGlobal::GetFormatTime_BySecond_TwoUnit(left)
                                 : ScriptLocalization::Get("Script/Thanksgiving_End_of_Event_Title"));
        }
        // Messages that came while a popup covered the window are drawn once it shows again.
        const auto& list = LeagueSystem::Instance()->leagueChatData->ChatMessageList;
        if (m_page == kChatPage && list && list->size() != m_drawnMessages)
            AddNewChatMessage({});
        else if (m_page == kChatPage) {
            for (const auto& [label, sent] : m_sentAgo)
                label->SetText(LeagueChatRow::SentAgo(sent));
        }
    }
}

// --- Finding a club ---

void UIPanel_League::FillLeagueList(const std::vector<Shared<LeagueData>>& leagues) {
    const bool search = m_page == kSearchPage;
    DrawRows(
        search ? ui_LeagueSearch_ItemList : ui_LeagueRecommend_ItemList, search ? m_searchList : m_leagueList, leagues,
        [](const Ref<UI_LeagueSearch_Item>& row, const Shared<LeagueData>& league, int) { row->SetItemInfo(league); });
}

void UIPanel_League::Search() {
    const std::string typed = m_searchKey->GetText();
    if (typed == ScriptLocalization::Get("Dialogs/Clan_Search_Placeholder"))
        return;
    m_searchInfo.key = Text::Trim(Text::Replace(Text::Replace(typed, "\r", ""), "\n", ""));
    if (Text::IsBlank(m_searchInfo.key) && !m_searchInfo.useMoreOption)
        return;
    LeagueSystem::Instance()->CloudFunction_Search(
        m_searchInfo.key, m_searchInfo.useMoreOption, m_searchInfo.type,
        LeagueData::ConvertLanguageTypeToCode(m_searchInfo.languageType), m_searchInfo.onlyCanJoin, Bind(this, [this] {
            if (m_page != kSearchPage)
                return;
            const auto& found = LeagueSystem::Instance()->leagueDataList_Search;
            m_noResult->SetActive(found.empty());
            FillLeagueList(found);
        }));
}

void UIPanel_League::ResetSearchInfo() {
    m_searchInfo = {};
    m_searchInfo.languageType = LeagueData::ConvertCodeToLanguageType(LanguageManager::CurrentLangaugeCode());
    if (m_searchInfo.languageType == LeagueLanguageType::None)
        m_searchInfo.languageType = LeagueLanguageType::en;
    m_options->SetActive(false);
    m_noResult->SetActive(false);
    RefreshSearchOptions();
}

void UIPanel_League::RefreshSearchOptions() {
    m_optionType->SetText(LeagueSystem::GetLeagueTypeDisplayText(m_searchInfo.type));
    m_optionLanguage->SetText(LeagueData::ConvertLanguageTypeToDisplayText(m_searchInfo.languageType));
    m_optionOnly->SetText(
        ScriptLocalization::Get(m_searchInfo.onlyCanJoin ? "Dialogs/Clan_Main_UI_Yes" : "Dialogs/Clan_Main_UI_No"));
}

void UIPanel_League::ToggleOptions() {
    m_searchInfo.useMoreOption = !m_searchInfo.useMoreOption;
    m_options->SetActive(m_searchInfo.useMoreOption);
}

void UIPanel_League::NextOptionType() {
    m_searchInfo.type = NextLeagueType(m_searchInfo.type);
    RefreshSearchOptions();
}

void UIPanel_League::NextOptionLanguage() {
    m_searchInfo.languageType = NextLeagueLanguage(m_searchInfo.languageType);
    RefreshSearchOptions();
}

void UIPanel_League::ToggleOnlyCanJoin() {
    m_searchInfo.onlyCanJoin = !m_searchInfo.onlyCanJoin;
    RefreshSearchOptions();
}

LeagueType UIPanel_League::NextLeagueType(LeagueType type) {
    switch (type) {
    case LeagueType::Noraml: return LeagueType::Hard;
    case LeagueType::Hard: return LeagueType::Easy;
    default: return LeagueType::Noraml;
    }
}

LeagueLanguageType UIPanel_League::NextLeagueLanguage(LeagueLanguageType language) {
    const int value = static_cast<int>(language);
    return value >= 1 && value <= 12 ? static_cast<LeagueLanguageType>(value + 1) : LeagueLanguageType::en;
}

// --- The club form: creating a club, or the leader's edit ---

bool UIPanel_League::IsEditingMyLeague() {
    const auto league = LeagueSystem::Instance();
    return league->HasLeague() && league->IsLeader() && league->leagueData_Myself;
}

LeagueType UIPanel_League::GetNextLeagueType(LeagueType type) {
    switch (type) {
    case LeagueType::Noraml: return LeagueType::Hard;
    case LeagueType::Hard: return LeagueType::Easy;
    default: return LeagueType::Noraml;
    }
}

LeagueMinPowerLimitType UIPanel_League::NextMinPowerLimit(LeagueMinPowerLimitType type) {
    using Limit = LeagueMinPowerLimitType;
    switch (type) {
    case Limit::NoLimit: return Limit::Min50;
    case Limit::Min50: return Limit::Min100;
    case Limit::Min100: return Limit::Min500;
    case Limit::Min500: return Limit::Min1000;
    case Limit::Min1000: return Limit::Other;
    case Limit::Other: return Limit::NoLimit;
    }
    return type;
}

std::optional<int> UIPanel_League::ParseCustomMinPower(const std::string& text) {
    return Parse::Int(Text::Replace(Text::Replace(Text::Replace(Text::Trim(text), "\n", ""), "\r", ""), " ", ""));
}

Shared<LeagueData> UIPanel_League::EditData() {
    if (editLeagueData)
        return editLeagueData;
    const auto league = LeagueSystem::Instance();
    const auto copy = MakeShared<LeagueData>();
    if (league->HasLeague() && league->leagueData_Myself) {
        const LeagueData& mine = *league->leagueData_Myself;
        copy->leagueFlag = mine.leagueFlag;
        copy->leagueName = mine.leagueName;
        copy->leagueDescription = mine.leagueDescription;
        copy->leagueType = mine.leagueType;
        copy->leagueLanguageType = mine.leagueLanguageType;
        copy->minPowerLimitType = mine.minPowerLimitType;
        copy->minPowerLimitCount = mine.minPowerLimitCount;
        copy->visibility = mine.visibility;
        copy->daily_message = mine.daily_message;
    } else {
        copy->leagueFlag = Flag(Random::Range(1, leagueFlagCount + 1));
        copy->leagueType = LeagueType::Easy;
        copy->leagueLanguageType = LeagueLanguageType::en;
        copy->minPowerLimitType = LeagueMinPowerLimitType::NoLimit;
        copy->minPowerLimitCount = 0;
        copy->visibility = true;
    }
    editLeagueData = copy;
    return copy;
}

void UIPanel_League::RefreshEditInfoPanel() {
    const Shared<LeagueData> data = EditData();
    m_createFlag->GetComponent<Image>()->picture = data->leagueFlag;
    m_createName->SetText(data->leagueName);
    m_createDesc->SetText(data->leagueDescription);
    RefreshDescriptionCount();
    m_createLanguage->SetText(data->LeagueLanguageDisplay());
    m_createType->SetText(LeagueSystem::GetLeagueTypeDisplayText(data->leagueType));
    RefreshMinPower();
    m_createVisibility->SetText(ScriptLocalization::Get(data->visibility ? "Dialogs/Clan_Main_UI_Create_Open_Kind1"
                                                                         : "Dialogs/Clan_Main_UI_Create_Open_Kind3"));
    const bool editing = IsEditingMyLeague();
    m_createButton->SetActive(!editing);
    m_saveEdit->SetActive(editing);
    m_cancelEdit->SetActive(editing);
}

void UIPanel_League::OnDescriptionChanged(const std::string&) {
    RefreshDescriptionCount();
}

void UIPanel_League::RefreshDescriptionCount() {
    m_createDescCount->SetText(Format("{0}/{1}", Text::ToUtf16(m_createDesc->GetText()).size(), kDescriptionLimit));
}

void UIPanel_League::RefreshMinPower() {
    using Limit = LeagueMinPowerLimitType;
    const Shared<LeagueData> data = EditData();
    const Limit type = data->minPowerLimitType;
    m_createMinPowerCount->Object()->SetActive(type == Limit::Other);
    if (type == Limit::NoLimit)
        m_createMinPower->SetText(ScriptLocalization::Get("Dialogs/Clan_Main_UI_Create_Open_Kind1_Sub"));
    else if (type == Limit::Other) {
        m_createMinPower->SetText(ScriptLocalization::Get("Dialogs/ChalicesInfo_MoreIn"));
        m_createMinPowerCount->SetText(std::to_string(data->minPowerLimitCount));
    } else
        m_createMinPower->SetText(std::to_string(static_cast<int>(type)));
}

void UIPanel_League::KeepTypedInput() {
    const Shared<LeagueData> data = EditData();
    data->leagueName = Text::Replace(Text::Replace(Text::Trim(m_createName->GetText()), "\n", ""), "\r", "");
    data->leagueDescription = m_createDesc->GetText();
    if (data->minPowerLimitType == LeagueMinPowerLimitType::Other)
        data->minPowerLimitCount = ParseCustomMinPower(m_createMinPowerCount->GetText()).value_or(0);
}

void UIPanel_League::OpenEditFlag() {
    KeepTypedInput();
    // A member's choice starts from the own club again: edits of the form not yet saved are dropped.
    if (LeagueSystem::Instance()->HasLeague())
        editLeagueData = {};
    ShowPage(kFlagPage);
}

void UIPanel_League::RefreshEditFlagPanel() {
    const Shared<LeagueData> data = EditData();
    m_createFlag->GetComponent<Image>()->picture = data->leagueFlag;
    editFlag_Sprite_LeaugeFlag->picture = data->leagueFlag;
    std::vector<std::string> flags;
    for (int index = 1; index <= leagueFlagCount; ++index)
        flags.push_back(Flag(index));
    DrawRows(ui_LeagueFlag_ItemList, m_flagGrid, flags,
             [this, chosen = data->leagueFlag](const Ref<UI_LeagueFlag_Item>& row, const std::string& flag, int) {
                 row->SetItemInfo(chosen == flag, flag,
                                  Bind(this, [this](const std::string& picked) { ChooseFlag(picked); }));
             });
}

void UIPanel_League::ChooseFlag(const std::string& flag) {
    EditData()->leagueFlag = flag;
    RefreshEditFlagPanel();
}

void UIPanel_League::SaveFlag() {
    ShowPage(kCreatePage);
}

void UIPanel_League::NextType() {
    KeepTypedInput();
    const Shared<LeagueData> data = EditData();
    data->leagueType = GetNextLeagueType(data->leagueType);
    RefreshEditInfoPanel();
}

void UIPanel_League::NextCreateLanguage() {
    KeepTypedInput();
    const Shared<LeagueData> data = EditData();
    data->leagueLanguageType = NextLeagueLanguage(data->leagueLanguageType);
    RefreshEditInfoPanel();
}

void UIPanel_League::NextMinPower() {
    KeepTypedInput();
    const Shared<LeagueData> data = EditData();
    data->minPowerLimitType = NextMinPowerLimit(data->minPowerLimitType);
    RefreshEditInfoPanel();
}

void UIPanel_League::ToggleVisibility() {
    KeepTypedInput();
    const Shared<LeagueData> data = EditData();
    data->visibility = !data->visibility;
    RefreshEditInfoPanel();
}

bool UIPanel_League::CheckInputIsValid() {
    const Shared<LeagueData> data = EditData();
    KeepTypedInput();
    if (Text::IsBlank(data->leagueName) || !LeagueSystem::IsValidLeagueName(data->leagueName)) {
        ShowTopTip("Script/Button_Disable", "Dialogs/Report_Option6");
        return false;
    }
    if (!LeagueSystem::IsValidLeagueText(data->leagueDescription, true)) {
        data->leagueDescription.clear();
        m_createDesc->SetText("");
        ShowTopTip("Script/Button_Disable", "Dialogs/Report_Option1");
        return false;
    }
    data->minPowerLimitCount = data->minPowerLimitType == LeagueMinPowerLimitType::Other
                                   ? ParseCustomMinPower(m_createMinPowerCount->GetText()).value_or(0)
                                   : static_cast<int>(data->minPowerLimitType);
    return true;
}

void UIPanel_League::Create() {
    if (IsEditingMyLeague() || !CheckInputIsValid())
        return;
    if (!Currencies::CanAffordOrTip(CurrencyID::Emblems, LeagueSystem::CreateLeagueCost))
        return;
    const Shared<LeagueData> data = EditData();
    const auto created = Bind(this, [this, data] {
        Currencies::Charge(CurrencyID::Emblems, LeagueSystem::CreateLeagueCost, "create league");
        RefreshHeader();
        ShowPage(kMembersPage);
        UIPanelData_LeagueJoined::Of(LeagueJoinedPanelType::Create, *data).Open(UIShowLayer::Popup);
        SevenDayTaskManager::Instance()->SatisfyAction_JoinSalon();
    });
    const auto taken = Bind(this, [this] { ShowTopTip("Script/Button_Disable", "Dialogs/Clan_NameSame_Content"); });
    LeagueSystem::Instance()->CloudFunction_Create(data->leagueName, data->leagueFlag, data->leagueType,
                                                   data->leagueDescription, data->LeagueLanguageCode(),
                                                   data->minPowerLimitCount, data->visibility, created, taken);
}

bool UIPanel_League::SameAsMyLeague(const LeagueData& edit, const LeagueData& mine) {
    const std::string code = edit.LeagueLanguageCode();
    return (Text::IsBlank(edit.leagueName) || edit.leagueName == mine.leagueName) &&
           (Text::IsBlank(edit.leagueFlag) || edit.leagueFlag == mine.leagueFlag) &&
           edit.leagueType == mine.leagueType && edit.leagueDescription == mine.leagueDescription &&
           edit.daily_message == mine.daily_message && (Text::IsBlank(code) || code == mine.LeagueLanguageCode()) &&
           edit.minPowerLimitCount == mine.minPowerLimitCount && edit.visibility == mine.visibility;
}

void UIPanel_League::SaveEdit() {
    if (!IsEditingMyLeague() || !CheckInputIsValid())
        return;
    const auto league = LeagueSystem::Instance();
    const Shared<LeagueData> data = EditData();
    if (SameAsMyLeague(*data, *league->leagueData_Myself))
        return ShowPage(kMembersPage);
    league->CloudFunction_ChangeLeagueInfo(data->leagueName, data->leagueFlag, data->leagueType,
                                           data->leagueDescription, data->daily_message, data->LeagueLanguageCode(),
                                           data->minPowerLimitCount, data->visibility, Bind(this, [this] {
                                               RefreshHeader();
                                               if (m_page == kCreatePage)
                                                   ShowPage(kMembersPage);
                                           }));
}

void UIPanel_League::CancelEdit() {
    editLeagueData = {};
    if (m_page == kCreatePage)
        ShowPage(kMembersPage);
}

void UIPanel_League::RefreshAfterLeagueInfo() {
    if (!IsEditingMyLeague())
        return;
    editLeagueData = {};
    ShowPage(kCreatePage);
}

// --- Members ---

void UIPanel_League::RedrawMembers() {
    const auto league = LeagueSystem::Instance();
    inLeague_Member_MoreContainer->SetActive(false);
    if (!league->leagueData_Myself)
        return;
    m_daily->SetText(league->leagueData_Myself->daily_message);
    // Without a member list the rows stay as they are.
    if (!league->leagueData_Myself->membersList)
        return;
    DrawRows(ui_LeagueMember_ItemList, m_memberList, *league->leagueData_Myself->membersList,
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
                                        RefreshHeader();
                                        OnShowBegin();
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
    UIPanel_LeagueInfo::shown = LeagueSystem::Instance()->leagueData_Myself;
    if (UIPanel_LeagueInfo::shown)
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueInfo", UIShowLayer::Popup);
}

void UIPanel_League::EditDailyMessage() {
    CloseMenus();
    if (LeagueSystem::Instance()->IsLeader())
        UIPanelData_LeagueJoined::OfMyLeague(LeagueJoinedPanelType::SetDailyMessage).Open(UIShowLayer::Popup);
}

// --- Chat ---

void UIPanel_League::RedrawChat() {
    m_chatList->DestroyChildren();
    m_sentAgo.clear();
    const auto& list = LeagueSystem::Instance()->leagueChatData->ChatMessageList;
    if (list) {
        for (const auto& message : *list)
            AddChatRow(message);
    }
    m_drawnMessages = list ? list->size() : 0;
    LeagueSystem::Instance()->SaveNewChatMessageDate();
    LeagueSystem::Instance()->hasNewChatMessage = false;
    m_chatScroll->SetOffset(m_chatScroll->MaxOffset());
}

void UIPanel_League::AddChatRow(const Shared<LeagueChatMessageBase>& message) {
    Ref<Label> sentAgo;
    LeagueChatRow::Add(UiNode(m_chatList, this), message, &sentAgo);
    if (sentAgo)
        m_sentAgo.emplace_back(sentAgo, message->sendTime);
}

void UIPanel_League::AddNewChatMessage(const Shared<LeagueChatMessageBase>& message) {
    if (m_page != kChatPage)
        return;
    const bool nearBottom = (m_chatScroll->MaxOffset() - m_chatScroll->Offset()) < kFollowDistance;
    RedrawChat();
    if (!nearBottom)
        return;
    m_chatScroll->SetOffset(m_chatScroll->MaxOffset());
    (void)message;
}

void UIPanel_League::SendText() {
    std::string text = m_chatText->GetText();
    // A text with a blocked word stays in the box, and nothing is sent.
    if (!LeagueSystem::IsValidLeagueText(text, true))
        return ShowTopTip("Script/Button_Disable", "Dialogs/Report_Option1");
    if (!Text::IsBlank(text))
        LeagueSystem::Instance()->SendChatMessage(LeagueChatMessageType::Text, text);
    m_chatText->SetText("");
}

// --- Chest ---

void UIPanel_League::RefreshChestTab() {
    const auto league = LeagueSystem::Instance();
    using State = LeagueWeeklyChestState;
    const State state = league->leagueWeeklyChestActivityState;
    const Shared<LeagueWeeklyChestData> week =
        state == State::WaitForCollect ? league->lastWeeklyChestData : league->currentWeeklyChestData;
    const LeagueChestTabView view = LeagueChestTabView::Of(state, week.Get(), league->HasWeeklyChestToCollect());
    RefreshTabBars();
    inLeague_Chest_OpenObj->SetActive(view.open);
    inLeague_Chest_UnopenText->Object()->SetActive(!view.open);
    if (!view.open) {
        inLeague_Chest_UnopenText->SetText(
            ScriptLocalization::Get("Dialogs/Engagement_Event_Calendar_Subtile_Upcoming"));
        chestTempList.clear();
        DrawChestRows();
        return;
    }
    inLeague_Chest_NowIndex = view.nowIndex;
    const std::string selfProfile = RedrawChestMembers(*week);
    const auto levelText = [](int level) {
        return level > 0 ? Text::Replace(ScriptLocalization::Get("Salon/Cheat/level"), "{0}", std::to_string(level))
                         : std::string();
    };
    inLeague_Chest_Avatar->SetActive(view.showAvatar);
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
    inLeague_Chest_Slider->SetValue(std::clamp(view.slider, 0.f, 1.f));
    inLeague_Chest_Right_UILabel->Object()->SetActive(view.showSlider);
    inLeague_Chest_Right_UILabel->SetText(Format("{0}/{1}", view.progress, view.progressTarget));
    inLeague_Chest_Max->SetActive(view.showMax);
    Theme::SetStyle(inLeague_Chest_getBtn, ButtonStyle::Green);
    inLeague_Chest_getBtn->GetComponent<Widget>()->SetGrey(!view.buttonGreen);
    inLeague_Chest_MaxGetText->SetText(view.buttonTerm.empty() ? "" : ScriptLocalization::Get(view.buttonTerm));
    inLeague_Chest_MaxTipText->SetText(view.tipTerm.empty() ? "" : ScriptLocalization::Get(view.tipTerm));
    inLeague_Chest_ClockObj->SetActive(view.showClock);
    inLeague_Chest_Right_leftText->SetText(view.showTimeLeft ? ScriptLocalization::Get("Script/StarterPack_TimeLeft")
                                                             : "");
    const auto& window = league->activityOpenInfo_LeagueWeeklyChest;
    const bool counting = view.showCountdown && window && window->NextRefreshDate != DateTimeOffset::MaxValue();
    inLeague_Chest_DownTime_UILabel->SetText(counting
                                                 ? UIGlobal::GetFormatTime_BySecond_ThreeUnit(
                                                       window->NextRefreshDate - TimeSystem::ServerDateTimeOffsetNow())
                                                 : "");
}

std::string UIPanel_League::RedrawChestMembers(const LeagueWeeklyChestData& week) {
    const auto league = LeagueSystem::Instance();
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

void UIPanel_League::DrawChestRows() {
    DrawRows(ui_LeagueChest_ItemList, m_chestMembers, chestTempList,
             [](const Ref<UIPanel_LeagueChestSlot>& row, const LeagueChestMemberData& entry, int place) {
                 row->SetMemberItemInfo(entry, place);
             });
}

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
    std::stable_sort(rows.begin(), rows.end(), [](const LeagueChestMemberData& a, const LeagueChestMemberData& b) {
        if (a.chestPoint != b.chestPoint)
            return a.chestPoint > b.chestPoint;
        if (a.leagueMemberData->power != b.leagueMemberData->power)
            return a.leagueMemberData->power > b.leagueMemberData->power;
        if (a.leagueMemberData->star != b.leagueMemberData->star)
            return a.leagueMemberData->star > b.leagueMemberData->star;
        return a.leagueMemberData->uid > b.leagueMemberData->uid;
    });
    return rows;
}

void UIPanel_League::CollectChest() {
    const auto league = LeagueSystem::Instance();
    // Until the week has ended with a level reached, the button explains the chest.
    if (league->leagueWeeklyChestActivityState != LeagueWeeklyChestState::WaitForCollect ||
        inLeague_Chest_NowIndex == 0)
        return UIManager::Instance()->OpenUIPanel(kChestHelpKey, UIShowLayer::Popup);
    if (!league->HasWeeklyChestToCollect() || !league->chestRewardData.IsInitConfigSuccess)
        return;
    league->CollectLastWeeklyChestAsync(Bind(this,
                                             [this] {
                                                 LeagueSystem::Instance()->GiveCollectedChest();
                                                 RefreshChestTab();
                                             }),
                                        {});
}

// --- The league event ---

int UIPanel_League::LadderStep(const std::vector<int>& thresholds, int total) {
    if (thresholds.empty())
        return 0;
    const int below = static_cast<int>(
        std::count_if(thresholds.begin(), thresholds.end(), [total](int threshold) { return threshold < total; }));
    return std::min(below, static_cast<int>(thresholds.size()) - 1);
}

void UIPanel_League::RefreshInLeagueEventPanel() {
    const auto league = LeagueSystem::Instance();
    using State = LeagueActivityState;
    inLeague_Event_MoreContainer->SetActive(false);
    const State state = league->leagueActivityState;
    bool over = false;
    // An event drawn after its close moves on to its next state, and the tab shows the one to come.
    if (state == State::InClose && league->leagueActivityTimeInfo &&
        league->leagueActivityTimeInfo->LeftCloseDate().Ticks() < 0) {
        league->leagueActivityTimeInfo->RefreshOpenInfo();
        league->RefreshLeagueEventState();
        over = true;
    }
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
    if (!data->EventPoints_Myself)
        data->SetDefaultSelfPoint();
    if (league->leagueEventConfig)
        data->SetEventConfig(league->leagueEventConfig);
    eventTempList.clear();
    const auto* members = league->leagueData_Myself && league->leagueData_Myself->membersList
                              ? &*league->leagueData_Myself->membersList
                              : nullptr;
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
    std::stable_sort(eventTempList.begin(), eventTempList.end(), [](const auto& a, const auto& b) {
        if (a.eventScore != b.eventScore)
            return a.eventScore > b.eventScore;
        if (a.magicCoinCount != b.magicCoinCount)
            return a.magicCoinCount > b.magicCoinCount;
        if (a.leagueMemberData->power != b.leagueMemberData->power)
            return a.leagueMemberData->power > b.leagueMemberData->power;
        if (a.leagueMemberData->star != b.leagueMemberData->star)
            return a.leagueMemberData->star > b.leagueMemberData->star;
        return a.leagueMemberData->uid > b.leagueMemberData->uid;
    });
    DrawRows(ui_LeagueEvent_ItemList, inLeague_Event_Grid, eventTempList,
             [](const Ref<UI_LeagueEvent_Item>& row, const LeagueEventMemberData& entry, int index) {
                 row->SetEventItemInfo(entry, index + 1);
             });
    const std::vector<int> ladder = data->nowEventConfig ? data->nowEventConfig->league_point : std::vector<int>();
    const int total = data->EventPoints_LeagueTotal.eventPoint;
    inLeague_Event_NowIndex = LadderStep(ladder, total);
    const int target = ladder.empty() ? 0 : ladder[inLeague_Event_NowIndex];
    inLeague_SelfPointTipLabel->Object()->SetActive(data->EventPoints_Myself->eventPoint < 6250);
    // Past the last threshold the value exceeds 1, and the slider shows full.
    inLeague_Event_Slider->SetValue(target > 0 ? static_cast<float>(total) / target : 1.0f);
    inLeague_Event_Current->SetText(LeagueEventWidgets::GroupedScore(total));
    inLeague_Event_Target->SetText(LeagueEventWidgets::GroupedScore(target));
}

void UIPanel_League::ClickEventLevel() {
    const auto league = LeagueSystem::Instance();
    const auto info = league->leagueActivityTimeInfo;
    if (info && info->EndDate < TimeSystem::ServerDateTimeOffsetNow()) {
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueBattlePass", UIShowLayer::Normal);
        return;
    }
    if (Game::CurrentLevelID() != league->nowLeagueEventLevelName) {
        league->eventLevelController->EnterLeagueEventLevel();
        return;
    }
    Toast::ShowTip(ScriptLocalization::Get("SalonEvent/Tips49"), InfoTextColorID::Red);
}

void UIPanel_League::ToggleEventMenu() {
    const bool show = !inLeague_Event_MoreContainer->IsActiveSelf();
    inLeague_Event_MoreContainer->SetActive(show);
    inLeague_Event_DailyButton->SetActive(LeagueSystem::Instance()->IsLeader());
}

void UIPanel_League::ToggleMemberMenu() {
    const bool show = !inLeague_Member_MoreContainer->IsActiveSelf();
    inLeague_Member_MoreContainer->SetActive(show);
    inLeague_Member_DailyButton->SetActive(LeagueSystem::Instance()->IsLeader());
}
