/*
 * Runs the club window: it builds the tab bars and pages, slides the window in and out beside the
 * HUD's club button, and keeps its content in step with LeagueSystem. Tab changes go through
 * SwitchTopTab, which stores currentTabType first and then redraws header, page and bars from it.
 * Showing the window leads there through RefreshAllLeaguePanel, which picks a tab that suits the
 * player's membership. Events from LeagueSystem and a tick each second redraw parts of the window
 * while it is open. Replies to requests may arrive after it has closed, so they check for that
 * before drawing.
 */
#include "game/social/league/panels/UIPanel_League.h"

#include "engine/animation/Tweens.h"
#include "engine/app/Time.h"
#include "engine/theme/PriceButton.h"
#include "engine/theme/TabBar.h"
#include "engine/widgets/UiRoot.h"
#include "game/core/time/TimeSystem.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/HudParts.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeagueChatRows.h"
#include "game/social/league/panels/LeaguePanels.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_League", UIPanel_League);

namespace {

constexpr float kWindowWidth = 1500;
constexpr float kTipSeconds = 3;
constexpr float kShowSeconds = 0.2f;
constexpr float kHideSeconds = 0.18f;
// How far right of the screen's edge the window waits, in UI units.
constexpr float kSlideDistance = 850;
// The members' tab's two lines, which shrink to this height to keep clear of the rim of a tab 84 high.
constexpr float kMembersTabCaptionHeight = 66;

using TabType = UIPanel_League::TabType;

// The tabs behind the buttons of each member bar, in order.
std::vector<TabType> MemberBarTabs(int bar) {
    // The order here is relied on elsewhere: Build fetches tabs by fixed position, and ChooseTab
    // turns a tapped position back into a tab. Chat must stay first in all four lists, since its
    // pip is attached to position 0. The bar numbers must also agree with those MemberTabBar and
    // ChatTabPip take.
    switch (bar) {
    case 0:
        return {TabType::InLeague_Chat, TabType::InLeague_Members, TabType::InLeague_Chest, TabType::InLeague_Event};
    case 1: return {TabType::InLeague_Chat, TabType::InLeague_Members, TabType::InLeague_Event};
    case 2:
        return {TabType::InLeague_Chat, TabType::InLeague_Members, TabType::InLeague_Search, TabType::InLeague_Event,
                TabType::InLeague_Chest};
    default:
        return {TabType::InLeague_Chat, TabType::InLeague_Members, TabType::InLeague_Search, TabType::InLeague_Event};
    }
}

// Gives the caption's localization term. Tabs without a case of their own, the club search among
// them, fall to the search title.
std::string TabTerm(TabType tab) {
    switch (tab) {
    case TabType::InLeague_Chat: return "Dialogs/Clan_Chat_Label";
    case TabType::InLeague_Members: return "Dialogs/Clan_Main_UI_Members";
    case TabType::InLeague_Chest: return "Salon/Cheat/TitleName";
    case TabType::InLeague_Event: return "Dialogs/Engagement_Event_Calendar_Title";
    default: return "Dialogs/Clan_Main_UI_Search_Title";
    }
}

// The members' word begins the tab's label, while other places write it after the count.
std::string MembersTabLabel(int count) {
    const std::string word = ScriptLocalization::Get("Dialogs/Clan_Main_UI_Members");
    // Splitting into code points keeps a first letter of several bytes whole when it is
    // capitalised. With the word "members" and a count of 12 the label becomes "Members", a line
    // break and "(12/30)".
    const std::u32string letters = Text::ToCodePoints(word);
    // An empty translation has no first letter to take, so it is written as it is.
    if (letters.empty())
        return Format("{0}\n({1}/30)", word, count);
    const std::string capital = Text::ToUpper(Text::FromCodePoint(letters.front()));
    return Format("{0}{1}\n({2}/30)", capital, Text::FromCodePoints(std::u32string_view(letters).substr(1)), count);
}

// Finds the window anew for replies that may come after it has closed. Callers must test the
// result, which is empty when the window is not open.
Ref<UIPanel_League> LeaguePanelIfOpen() {
    Ref<PopupUIBase> panel;
    if (UIManager::Instance()->TryGetUI(LeagueSystem::PanelKey, panel))
        return Ref<UIPanel_League>(dynamic_cast<UIPanel_League*>(&*panel));
    return {};
}

} // namespace

void UIPanel_League::Build(PanelBuilder<UIPanel_League>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Clan_Main_UI_Title", &PopupUIBase::ClickCloseBtnEvent, kWindowWidth);

    // The tip card starts hidden and takes its texts later from ShowTopWindow. Its close button
    // hides the card alone and leaves the window open.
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
    ui->m_power = GameUi::IconAmount(totals, "Power", "PowerIcon", "Icon_Power", 32).FontSize(26);
    ui->m_stars = GameUi::IconAmount(totals, "Stars", "StarIcon", "Icon_Star", 32).FontSize(26);
    head.Spacer();
    // Each bar's tabs in order; the club search's tab has no action of its own.
    for (int bar = 0; bar < kMemberBarCount; ++bar) {
        // The names follow the bar numbers used by MemberBarTabs, so a new bar needs an entry in
        // both.
        static const char* const kBarNames[] = {"MemberTabs", "MemberTabsWithoutChest", "MemberSearchTabs",
                                                "MemberSearchTabsWithoutChest"};
        std::vector<std::string> terms;
        for (const TabType tab : MemberBarTabs(bar))
            terms.push_back(TabTerm(tab));
        // The bar number is captured by value, because the handler runs long after the loop has
        // ended. ChooseTab needs it, as the same position means different tabs on different bars.
        ui->MemberTabBar(bar) =
            head.Tabs(kBarNames[bar], terms, [panel = ui.Panel(), bar](int tab) { panel->ChooseTab(bar, tab); });
        // The members' tab writes its count on a second line: both lines share the room of one within the tab's rim.
        const std::vector<TabType> tabs = MemberBarTabs(bar);
        if (const auto members = std::ranges::find(tabs, TabType::InLeague_Members); members != tabs.end())
            UiNode(ui->MemberTabBar(bar)->Tab(static_cast<int>(members - tabs.begin()))->Caption()->Object())
                .Height(kMembersTabCaptionHeight);
        // New messages show a pip on the chat's tab, an unseen chest on the chest's.
        ui->ChatTabPip(bar) = UiNode(ui->MemberTabBar(bar)->Tab(0)->Object(), ui.Panel()).Badge("Pip").Hidden();
    }
    // These positions mirror MemberBarTabs: the chest is at 2 on the plain bar and at 4 on the
    // search bar, and the search is at 2 on the search bar without a chest. They can be read only
    // after the loop above has made the bars.
    const Ref<TabBar> withChest = ui->inLeagueTabContainer;
    ui->inLeague_Lbl_ChatTab = withChest->Tab(0)->Caption();
    ui->inLeague_ChatTab_ClickBg = withChest->Tab(0)->GetComponent<Image>();
    ui->inLeague_Lbl_MembersTab = withChest->Tab(1)->Caption();
    ui->inLeague_Chest_Btn = withChest->Tab(2);
    ui->inLeague_Chest_Tab_UILabel = ui->inLeague_Chest_Btn->Caption();
    ui->inLeague_Lbl_EventTab = withChest->Tab(3)->Caption();
    ui->inLeague_ChatTabWithout_ClickBg = ui->inLeagueTabContainerWithoutChest->Tab(0)->GetComponent<Image>();
    ui->inLeague_Chest_Search_Btn = ui->inLeagueSearchTabContainer->Tab(4);
    ui->inLeague_Chest_SearchTab_UILabel = ui->inLeague_Chest_Search_Btn->Caption();
    ui->search_Search_TabWithout_ClickBg = ui->inLeagueSearchTabContainerWithoutChest->Tab(2)->GetComponent<Image>();
    ui->inLeague_Pip_ChestTab = UiNode(ui->inLeague_Chest_Btn->Object(), ui.Panel()).Badge("Pip").Hidden();
    // Position 0 is the search and position 1 the form for a new club. Without a forced update, a
    // tap on the tab already shown leaves its page, and what was typed there, alone.
    ui->createAndSearchTabContainer = head.Tabs(
        "FinderTabs", {"Dialogs/Clan_Main_UI_Search_Title", "Dialogs/Clan_Main_UI_Create_Title"},
        [panel = ui.Panel()](int tab) { panel->SwitchTopTab(tab == 0 ? TabType::Search : TabType::EditInfo, false); });
    ui->createAndSearch_SearchTabClickBg = ui->createAndSearchTabContainer->Tab(0)->GetComponent<Image>();
    ui->createAndSearch_CreateTabClickBg = ui->createAndSearchTabContainer->Tab(1)->GetComponent<Image>();

    // The pages share this one box, and ShowTabContent decides which of them is visible.
    const UiNode pages = body.Box("Pages").FillWidth().Height(kListHeight + 120);
    // Behind the chest's content and shown with it.
    ui->inLeague_ClickBK = pages.Layer("ChestClickBK").BlockPointer().Hidden();

    BuildChatPage(ui, pages);
    BuildMembersPage(ui, pages);
    BuildChestPage(ui, pages);
    BuildEventPage(ui, pages);
    BuildFinderPages(ui, pages);

    // Over the shade, apart from the sliding window.
    ui->btn_League = HudParts::AddEntry(ui, "btn_League", "emoji:🛡", [] {
                         UIManager::Instance()->CloseUIPanel(LeagueSystem::PanelKey);
                     }).button.At(0, 0);
}

// Returns the member itself by reference, so Build can store a new bar through it and later code
// can read it. Any number without a case gives the search bar without a chest.
Ref<TabBar>& UIPanel_League::MemberTabBar(int bar) {
    switch (bar) {
    case kWithChest: return inLeagueTabContainer;
    case kWithoutChest: return inLeagueTabContainerWithoutChest;
    case kSearchWithChest: return inLeagueSearchTabContainer;
    default: return inLeagueSearchTabContainerWithoutChest;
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
    SetCustomTweenTime(kShowSeconds, kHideSeconds);
    // The waiting place is counted from the middle of the screen. On a panel 1920 wide it is 960 +
    // 850 = 1810, so a window 1500 wide has its left edge at 1060, 100 beyond the screen's edge at
    // 960.
    const Vec3 aside{UIManager::Instance()->PanelWidth() / 2 + kSlideDistance, 0, 0};
    _startContainerPos = _endContainerPos = aside;
    _defaultContainerPos = {0, 0, 0};
    const auto league = LeagueSystem::Instance();
    // The state has to be refreshed before it is tested on the next line. In states other than
    // InProgress the pips are left untouched here.
    league->RefreshLeagueWeeklyChestState();
    if (league->leagueWeeklyChestActivityState == LeagueWeeklyChestState::InProgress) {
        const bool pip = league->CanShowLeagueChestPip();
        inLeague_Pip_ChestTab->SetActive(pip);
        if (const auto mainPanel = CommonUISystem::MainPanel())
            mainPanel->ShowOrHideLeaguePip(pip);
    }
    m_createPrice->SetCaption(ScriptLocalization::Get("Dialogs/Clan_Main_UI_Create_Title"));
    GameUi::SetPrice(m_createPrice, CurrencyID::Emblems, LeagueSystem::CreateLeagueCost);
}

// Lays the window's own club button exactly over the HUD's, or hides it when the HUD shows none.
// Update repeats this while the button is visible, so it follows the HUD when the layout changes.
void UIPanel_League::ShowLeagueButton() {
    const auto mainPanel = CommonUISystem::MainPanel();
    const Ref<SceneObject> hud = mainPanel ? mainPanel->btn_League : Ref<SceneObject>();
    const bool shown = hud && hud->IsActiveInHierarchy();
    btn_League->SetActive(shown);
    // The HUD's button lives under another parent, so its world position is converted into this
    // panel's local space.
    if (shown)
        btn_League->SetLocalPosition(Object()->InverseTransformPoint(hud->Position()));
    // Called with the button hidden as well, since that case puts the window back to the middle at
    // full scale.
    KeepClearOfTheLeagueButton();
}

// Works out where the window rests and how far it must shrink so the button at its right stays
// uncovered. The result goes into _defaultContainerPos, which the slide and Update use as their
// target, while the scale is applied at once.
void UIPanel_League::KeepClearOfTheLeagueButton() {
    constexpr float kClearance = 16;
    constexpr float kScreenMargin = 25;
    if (!_mainContainer)
        return;
    const Ref<SceneObject> container = _mainContainer->Object();
    const Ref<SceneObject> sheetObject = container->Find("Sheet");
    const Ref<Widget> sheet = sheetObject ? sheetObject->GetComponent<Widget>() : Ref<Widget>();
    const Ref<Widget> button = btn_League->GetComponent<Widget>();
    const Vec2 screen = UiRoot::ScreenSize();
    float scale = 1;
    float restX = 0;
    if (sheet && button && btn_League->IsActiveSelf()) {
        // In the panel's units, about the middle of the screen, with the sheet as its own fitting leaves it.
        const Vec2 size = sheet->Size().Scaled(sheetObject->LocalScale().XY());
        const Vec2 at = btn_League->LocalPosition().XY();
        const Vec2 half = button->Size() / 2;
        const float right = at.x - half.x - kClearance;
        const float left = kScreenMargin - screen.x / 2;
        // The window is in the way when its right half reaches past the free space and the two
        // overlap in height as well; touching edges do not count.
        const bool covers = size.x / 2 > right && at.y - half.y < size.y / 2 && at.y + half.y > -size.y / 2;
        // Example: a screen 1400 wide, a sheet 1500 wide and a button at 600 with a half width of
        // 60. Then right is 600 - 60 - 16 = 524 and left is 25 - 700 = -675. The scale is 1199 /
        // 1500, about 0.8, and restX about -75.5, so the window fills the room from -675 to 524.
        // Without room between the two limits, the scale would be zero or negative, so the window
        // is left as it is.
        if (covers && right > left) {
            scale = std::min(1.f, (right - left) / size.x);
            restX = right - scale * size.x / 2;
        }
    }
    _defaultContainerPos = {restX, 0, 0};
    container->SetLocalScale(scale);
}

Routine UIPanel_League::ShowPopupTween() {
    ShowAtRest();
    // Must come before the slide starts, because it sets the resting place the slide heads for.
    ShowLeagueButton();
    if (!_mainContainer)
        co_return;
    const Ref<SceneObject> container = _mainContainer->Object();
    container->SetLocalPosition(_startContainerPos);
    Tweens::MoveTo(container, _defaultContainerPos, ShowTweenTime).SetEase(Ease::OutQuad);
    // The small extra wait lets the slide finish before the routine does.
    co_await Seconds(ShowTweenTime + 0.02f);
}

Routine UIPanel_League::HidePopupTween() {
    // Hiding the button also stops Update from repositioning the window, which it does only while
    // the button is active.
    btn_League->SetActive(false);
    if (!_mainContainer)
        co_return;
    const Ref<SceneObject> container = _mainContainer->Object();
    // A slide-in may still be running if the window is closed early. It is stopped and the window
    // put at rest first, so that two tweens do not pull at the same container.
    Tweens::Stop(container);
    container->SetLocalPosition(_defaultContainerPos);
    Tweens::MoveTo(container, _endContainerPos, HideTweenTime).SetEase(Ease::InQuad);
    co_await Seconds(HideTweenTime);
    container->SetLocalPosition(_startContainerPos);
}

void UIPanel_League::OnRefresh() {
    isSearch = false;
}

void UIPanel_League::OnRemove() {
    isSearch = false;
}

// Brings the window up to date whenever it is shown, and again when LeagueSystem asks for a redraw
// while it is on top. A tip left from before is removed together with its timer.
void UIPanel_League::OnShowBegin() {
    const auto league = LeagueSystem::Instance();
    topTipWindow->HideTopWindow();
    StopRoutine("HideTip");
    RefreshHeader();
    RefreshAllLeaguePanel();
    // The callback is taken out before it is called, so it runs once and may itself set a new one.
    // It comes last, after the usual tab has been drawn, so its own choice of tab stands.
    if (const auto callback = std::exchange(league->openPanelCallBack, {}))
        callback(*this);
}

void UIPanel_League::OnCreate() {
    // What the league's rules raise reaches this window only while the panel system holds it where the rule asks:
    // on top of every other panel, or open at all.
    const auto onTop = [this] {
        // The key alone does not tell which instance is meant, so the panel held under it is
        // compared with this one too.
        const auto ui = UIManager::Instance();
        return ui->IsFirstUI(LeagueSystem::PanelKey) && ui->GetUIByPrefabName(LeagueSystem::PanelKey) == this;
    };
    const auto open = [this] {
        Ref<PopupUIBase> panel;
        return UIManager::Instance()->TryGetUI(LeagueSystem::PanelKey, panel) && panel == this;
    };
    LeagueSystem::OnTopRedrawn.Add(this, [this, onTop] {
        if (onTop())
            OnShowBegin();
    });
    LeagueSystem::OnTopWindowShown.Add(this, [this, onTop](const std::string& title, const std::string& body) {
        if (onTop())
            ShowTopWindow(title, body);
    });
    LeagueSystem::OnTopChatMessageAdded.Add(this, [this, onTop](const Shared<LeagueChatMessageBase>& message) {
        if (onTop())
            AddNewChatMessage(message);
    });
    LeagueSystem::OnEventTabChanged.Add(this, [this, open] {
        if (open())
            RefreshInLeagueEventPanel();
    });
    LeagueSystem::OnChestTabChanged.Add(this, [this, open] {
        if (open())
            RefreshInLeagueChestPanel();
    });
}

void UIPanel_League::OnHideBegin() {
    LeagueSystem::Instance()->SaveNewChatMessageDate();
}

// Chooses the tab to show and forces a redraw of it. Without a club, a player on the form or its
// emblem choice goes to the form and from elsewhere to the search; a lost club thus leads from the
// members' tab to the search. With a club the current tab is kept where possible, and chat is the
// fallback.
void UIPanel_League::RefreshAllLeaguePanel() {
    const auto league = LeagueSystem::Instance();
    const TabType current = currentTabType;
    if (!league->HasLeague()) {
        const bool form = current == TabType::EditInfo || current == TabType::EditFlag;
        return SwitchTopTab(form ? TabType::EditInfo : TabType::Search, true);
    }
    if (league->isFroceOpenChest) {
        // Cleared before the switch, so that the request opens the chest tab a single time.
        league->isFroceOpenChest = false;
        return SwitchTopTab(TabType::InLeague_Chest, false);
    }
    switch (current) {
    case TabType::InLeague_Search:
    case TabType::InLeague_EditInfo:
    case TabType::InLeague_Members:
    case TabType::InLeague_Event:
    case TabType::InLeague_Chest: return SwitchTopTab(current, true);
    // The emblem choice is left for its form.
    case TabType::InLeague_EditFlag: return SwitchTopTab(TabType::InLeague_EditInfo, true);
    default: SwitchTopTab(TabType::InLeague_Chat, true); RepositionLeagueChatPanel(false);
    }
}

void UIPanel_League::RefreshAfterLeaveLeague() {
    SwitchTopTab(TabType::Search, true);
}

bool UIPanel_League::ShowsChestTab(LeagueWeeklyChestState state) {
    using State = LeagueWeeklyChestState;
    return state == State::NotOpen_ChangeLeague || state == State::WaitForCollect || state == State::InProgress;
}

// Derives bars, marks, captions and pips from currentTabType and the league's state alone, so it
// can be called at any time. TickEverySecond does so, which swaps the bars soon after the weekly
// chest appears or ends.
void UIPanel_League::RefreshTabBars() {
    const auto league = LeagueSystem::Instance();
    const TabType tab = currentTabType;
    const bool chest = ShowsChestTab(league->leagueWeeklyChestActivityState);
    const bool memberSearch = tab == TabType::InLeague_Search || tab == TabType::InLeague_EditInfo;
    const bool memberTab = memberSearch || tab == TabType::InLeague_Members || tab == TabType::InLeague_Chat ||
                           tab == TabType::InLeague_Event || tab == TabType::InLeague_Chest;
    const bool finder = tab == TabType::Search || tab == TabType::EditInfo;
    // -1 means no member bar. The two emblem choices belong neither to the member tabs nor to the
    // finder, so all bars are hidden for them.
    int shown = -1;
    if (memberTab)
        shown = memberSearch ? (chest ? kSearchWithChest : kSearchWithoutChest) : (chest ? kWithChest : kWithoutChest);
    for (int bar = 0; bar < kMemberBarCount; ++bar)
        MemberTabBar(bar)->Object()->SetActive(bar == shown);
    createAndSearchTabContainer->Object()->SetActive(finder);
    if (finder) {
        createAndSearchTabContainer->Select(tab == TabType::Search ? 0 : 1);
        createAndSearchTabContainer->Tab(0)->Caption()->SetTerm("Dialogs/Clan_Main_UI_Search_Title");
        createAndSearchTabContainer->Tab(1)->Caption()->SetTerm("Dialogs/Clan_Main_UI_Create_Title");
        return;
    }
    if (shown < 0)
        return;
    const Ref<TabBar> bar = MemberTabBar(shown);
    const std::vector<TabType> tabs = MemberBarTabs(shown);
    // The edit form shows on the search bar: the bar with the chest names its search's tab after the form and marks
    // it, the bar without keeps its label and marks no tab.
    const bool editOnChestBar = tab == TabType::InLeague_EditInfo && shown == kSearchWithChest;
    const TabType marked = editOnChestBar ? TabType::InLeague_Search : tab;
    const auto at = std::find(tabs.begin(), tabs.end(), marked);
    // A tab that is missing from the bar gives -1 and so no mark. This happens to the edit form on
    // the bar without a chest, and to the chest tab when its state changes while it is shown.
    bar->Select(at == tabs.end() ? -1 : static_cast<int>(at - tabs.begin()));
    // Membership can be known before the club's data is there; the count is then written as 0.
    const int count = league->leagueData_Myself ? league->leagueData_Myself->membersCount : 0;
    for (size_t index = 0; index < tabs.size(); ++index) {
        const Ref<Label> caption = bar->Tab(static_cast<int>(index))->Caption();
        if (tabs[index] == TabType::InLeague_Members)
            caption->SetText(MembersTabLabel(count));
        else if (tabs[index] == TabType::InLeague_Search && editOnChestBar)
            caption->SetTerm("Dialogs/Clan_Main_UI_Create_Emblem_Change");
        else if (tabs[index] != TabType::InLeague_Search || tab == TabType::InLeague_Search)
            caption->SetTerm(TabTerm(tabs[index]));
    }
    const bool chatPip = tab != TabType::InLeague_Chat && league->CanShowLeaguePip(true);
    // The pips of the hidden bars are switched off too, so none is left lit from an earlier state
    // when its bar comes back.
    for (int other = 0; other < kMemberBarCount; ++other)
        ChatTabPip(other)->SetActive(other == shown && chatPip);
    const bool chestPipTab = tab == TabType::InLeague_Search || tab == TabType::InLeague_Members ||
                             tab == TabType::InLeague_Chat || tab == TabType::InLeague_Event;
    if (chestPipTab)
        inLeague_Pip_ChestTab->SetActive(shown == kWithChest && league->CanShowLeagueChestPip());
}

// Turns a tapped position into a tab by means of the bar's own list: position 2 is the chest on
// bar 0 but the event on bar 1.
void UIPanel_League::ChooseTab(int bar, int tab) {
    const std::vector<TabType> tabs = MemberBarTabs(bar);
    if (tab < 0 || tab >= static_cast<int>(tabs.size()))
        return;
    // The club search's own tab has no action; the tab already shown is not drawn again.
    if (tabs[tab] == TabType::InLeague_Search)
        return RefreshTabBars();
    SwitchTopTab(tabs[tab], false);
    // The bar marks the tab shown, whatever was tapped.
    RefreshTabBars();
}

void UIPanel_League::RefreshHeader() {
    const auto league = LeagueSystem::Instance();
    // Both tests are needed, because the data is dereferenced below. Until it has arrived, a
    // member sees the same header as a player without a club.
    const bool member = league->HasLeague() && league->leagueData_Myself;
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
    // The parent is hidden and not just the label, so that the icon beside the number goes as
    // well.
    m_power->Object()->Parent()->SetActive(member);
    m_stars->Object()->Parent()->SetActive(member);
}

// Sets the visibility of the containers from currentTabType on each call, so the page of the
// previous tab goes without being remembered. SwitchTopTab stores the new tab beforehand for this
// reason.
void UIPanel_League::ShowTabContent() {
    const TabType tab = currentTabType;
    CloseMenus();
    searchContainer->SetActive(IsListTab(tab));
    editInfoContainer->SetActive(tab == TabType::EditInfo || tab == TabType::InLeague_EditInfo);
    editFlagContainer->SetActive(tab == TabType::EditFlag || tab == TabType::InLeague_EditFlag);
    inLeague_MembersContainer->SetActive(tab == TabType::InLeague_Members);
    inLeague_ChatContainer->SetActive(tab == TabType::InLeague_Chat);
    inLeauge_EventContainer->SetActive(tab == TabType::InLeague_Event);
    // The chest's content shows on its own tab alone: a club left or lost from the chest tab leaves no chest over
    // the list of clubs.
    const bool chest = tab == TabType::InLeague_Chest;
    inLeague_ChestContainer->SetActive(chest);
    inLeague_ClickBK->SetActive(chest);
}

// Makes a tab current and draws it. Without forceUpdate a repeated request for the same tab does
// nothing, so callers whose data has changed must pass true.
void UIPanel_League::SwitchTopTab(TabType tabType, bool forceUpdate) {
    const int value = static_cast<int>(tabType);
    // The upper bound is the chest tab, so it relies on that being the last value of the enum; a
    // value added after it would be turned away here.
    if (value < 0 || value > static_cast<int>(TabType::InLeague_Chest))
        return;
    if (tabType == currentTabType && !forceUpdate)
        return;
    // Stored before anything is drawn, because the three calls below take the tab from this field
    // and not from the argument.
    currentTabType = tabType;
    RefreshHeader();
    ShowTabContent();
    RefreshTabBars();
    const auto league = LeagueSystem::Instance();
    switch (tabType) {
    case TabType::Search:
    case TabType::InLeague_Search:
        ResetSearchInfo();
        // What is already known is drawn at once. The recommended clubs are requested only while
        // their list is empty, so later visits to the tab reuse it.
        RefreshSearchPanel();
        if (league->leagueDataList_Recommond.empty()) {
            league->CloudFunction_RecommendList(Bind(this, [this, tabType] {
                // A reply for a tab no longer shown, or a window gone, is dropped.
                if (currentTabType == tabType && Object()->IsActiveInHierarchy())
                    RefreshSearchPanel();
            }));
        }
        break;
    case TabType::EditInfo:
    case TabType::InLeague_EditInfo: RefreshEditInfoPanel(); break;
    case TabType::EditFlag:
    case TabType::InLeague_EditFlag: RefreshEditFlagPanel(); break;
    case TabType::InLeague_Members: RefreshInLeague_MembersPanel(); break;
    case TabType::InLeague_Chat: RefreshInLeague_ChatPanel(); break;
    case TabType::InLeague_Event:
        // Drawn twice on purpose: now with the data at hand, so the page is not blank, and again
        // when the members' data arrives. The reply looks the window up instead of holding on to
        // it.
        RefreshInLeagueEventPanel();
        league->RefreshLeagueEventMemberDataAsync([] {
            if (const Ref<UIPanel_League> panel = LeaguePanelIfOpen())
                panel->RefreshInLeagueEventPanel();
        });
        break;
    case TabType::InLeague_Chest:
        // The chest is recorded as opened before the pips are refreshed, so that those refreshes
        // already take it into account.
        league->SetLeagueChestPipData_Open(true);
        RefreshInLeagueChestPanel();
        RefreshTabBars();
        league->RefreshMainPanelPip();
        league->RefreshLeagueWeeklyDataAsync([] {
            if (const Ref<UIPanel_League> panel = LeaguePanelIfOpen())
                panel->RefreshInLeagueChestPanel();
        });
        break;
    }
}

// --- The top tip ---

void UIPanel_League::ShowTopTip(const std::string& titleTerm, const std::string& bodyTerm) {
    // Takes localization terms, whereas ShowTopWindow takes finished texts.
    ShowTopWindow(ScriptLocalization::Get(titleTerm), ScriptLocalization::Get(bodyTerm));
}

// A new tip replaces the old one and starts the time afresh. With 3 seconds per tip, one shown 2
// seconds after another stays until second 5; without StopRoutine the first timer would hide it at
// second 3.
void UIPanel_League::ShowTopWindow(const std::string& title, const std::string& body) {
    topTipWindow->ShowTopWindow(title, body);
    StopRoutine("HideTip");
    StartRoutine(HideTipLater(), "HideTip");
}

Routine UIPanel_League::HideTipLater() {
    co_await Seconds(kTipSeconds);
    topTipWindow->HideTopWindow();
}

void UIPanel_League::Update() {
    // A window made narrower or wider moves the HUD's button, and the sheet fits itself to the screen after it shows:
    // the button follows the HUD's, and the window keeps clear of it once it has slid in.
    if (_mainContainer && !IsClosing() && btn_League->IsActiveSelf()) {
        ShowLeagueButton();
        // The position is written directly only when no tween is moving the container, since
        // writing it during the slide would cut the slide short.
        if (Tweens::Count(_mainContainer->Object()) == 0)
            _mainContainer->Object()->SetLocalPosition(_defaultContainerPos);
    }
    updateTime += Time::Delta();
    if (updateTime < 1)
        return;
    // The surplus is dropped and not carried over: after a frame that brings the sum to 2.5 the
    // tick runs once, not twice.
    updateTime = 0;
    TickEverySecond();
}

// Moves the countdowns on and picks up changes in the league's state that no event has announced.
// The chest's and the event's remaining times are written while their own tab is shown.
void UIPanel_League::TickEverySecond() {
    const auto league = LeagueSystem::Instance();
    using Chest = LeagueWeeklyChestState;
    const Chest chest = league->leagueWeeklyChestActivityState;
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    const auto& week = league->activityOpenInfo_LeagueWeeklyChest;
    // The chest's countdown needs a known week with a real next date, and gives way while a chest
    // waits to be collected. MaxValue stands for no date, and subtracting now from it would show
    // an absurdly long time.
    if ((chest == Chest::InProgress || chest == Chest::NotOpen_ChangeLeague) &&
        currentTabType == TabType::InLeague_Chest && !league->HasWeeklyChestToCollect() && week &&
        week->NextRefreshDate != DateTimeOffset::MaxValue())
        inLeague_Chest_DownTime_UILabel->SetText(
            UIGlobal::GetFormatTime_BySecond_ThreeUnit(week->NextRefreshDate - now));
    const auto& event = league->leagueActivityTimeInfo;
    if (league->isOpenEvent && currentTabType == TabType::InLeague_Event && event)
        inLeague_Event_DownTimeLabel->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(event->EndDate - now));
    // Comes after the countdown so that it has the last word: once the end has passed, this text
    // replaces the negative time written just above.
    if (event && event->EndDate < now)
        inLeague_Event_DownTimeLabel->SetText(ScriptLocalization::Get("Script/Thanksgiving_End_of_Event_Title"));
    // New messages light the chat's pip, and the chat's times move on.
    RefreshTabBars();
    if (currentTabType == TabType::InLeague_Chat)
        RefreshChatTimes();
}
