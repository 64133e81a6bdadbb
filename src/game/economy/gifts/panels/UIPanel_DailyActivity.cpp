/*
 * Shows a tabbed popup holding a daily login calendar, an ad shop page and a page for returned
 * players. The popup builds the pages once, and a single tab index drives which tab is lit, which
 * page is active and which data is reloaded. The login page keeps no reward state of its own: it
 * reads the shared login system, has it grant and mark rewards, then redraws its day tiles and
 * buttons from it. A once-a-second routine, running only while that page is enabled, updates the
 * countdowns and reloads the data when a deadline passes. Claims also update the mark on the main
 * screen.
 */
#include "game/economy/gifts/panels/UIPanel_DailyActivity.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/ads/panels/UIPanel_ADShop.h"
#include "game/events/seasonal/EventReturnedPlayerManager.h"
#include "game/events/seasonal/panels/UIPanel_Returned.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/services/ads/ADShopSystem.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_DailyActivity", UIPanel_DailyActivity);
REGISTER_PANEL("Kivo/UIPanel_LoginReward", UIPanel_LoginReward);
REGISTER_PANEL("Kivo/UI_LoginReward_BtnItem", UI_LoginReward_BtnItem);

namespace {

constexpr int kDaysPerRow = 6;
// The position here is the tab index used throughout: 0 for the login page, 1 for the ad shop, 2
// for returned players. The pips made in Build and the page choice in SwitchTab rely on the same
// order, so a new or moved tab must be changed in those places together.
constexpr const char* kTabTerms[UIPanel_DailyActivity::kTabCount] = {"Script/Signin_Title", "Script/RV_Shop_Title",
                                                                     "UI/Return/Signin"};

Ref<LoginRewardSystem> Login() {
    return LoginRewardSystem::Instance();
}

// Accepts an empty reference and then does nothing, so callers need no check of their own for the
// object they pass.
void Show(Ref<SceneObject> object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// A span that has run below zero is shown as zero, which happens when a tick lands just after a
// deadline.
std::string ThreeUnits(TimeSpan span) {
    return UIGlobal::GetFormatTime_BySecond_ThreeUnit(std::max(span, TimeSpan::Zero()));
}

} // namespace

// Both backgrounds are created at once and SetTabBg swaps them, with the light one hidden at
// first. The click goes through Click to whatever action SetTabItem stored, so a tab does nothing
// when tapped before that.
Ref<UI_DailyActivity_TabItem> UI_DailyActivity_TabItem::Make(const UiNode& parent, const std::string& name,
                                                             float width) {
    const UiNode box = parent.Box(name, width, 86);
    const auto item = box.Add<UI_DailyActivity_TabItem>();
    item->darkBg = box.Image("Dark", Theme::ButtonPicture(ButtonStyle::Blue)).Size(width, 86);
    item->lightBg = box.Image("Light", Theme::ButtonPicture(ButtonStyle::Orange)).Size(width, 86).Hidden();
    item->nameLabel = box.Number("Name").FontSize(30).MaxSize(width - 30);
    box.OnClick(Bind(item, &UI_DailyActivity_TabItem::Click));
    return item;
}

// Replaces the stored action instead of adding to it, so setting a tab up again on a later refresh
// still gives one call per tap.
void UI_DailyActivity_TabItem::SetTabItem(bool showLight, const std::string& tabName, Action<> action) {
    nameLabel->SetText(tabName);
    SetTabBg(showLight);
    m_action = std::move(action);
}

void UI_DailyActivity_TabItem::SetTabBg(bool showLight) {
    Show(lightBg, showLight);
    Show(darkBg, !showLight);
}

void UI_DailyActivity_TabItem::Click() {
    if (m_action)
        m_action();
}

void UI_LoginReward_BtnItem::Build(PanelBuilder<UI_LoginReward_BtnItem>& ui) {
    const auto item = ui.Size(132, 150).Box("Day", 132, 150).OnClick(&UI_LoginReward_BtnItem::Explain);
    ui->yellowBg = item.Image("Yellow", "SignIn_Day_Yellow", 132).Size(132, 150);
    ui->blueBg = item.Image("Blue", "SignIn_Day_Blue", 132).Size(132, 150).Hidden();
    ui->icon = GameUi::Icon(item, "Icon", 80).At(0, -2);
    // A day that is past greys its tile and its reward; its name and count stay readable over the grey.
    ui->greyMask = item.Image("Grey", "SignIn_Day_Grey", 132).Size(132, 150).Hidden();
    ui->dayLabel = item.Number("DayNum").FontSize(24).At(0, 54);
    ui->countLabel = item.Number("Count").FontSize(24).Anchor(Side::BottomRight, 10, 8);
    ui->checkMark = item.Image("Check", "Icon_Check", 64).Hidden();
    ui->missedLabel = item.Number("Missed").Term("Script/Signin_Missed").FontSize(24).Hidden();
}

// Can be called repeatedly on the same tile, since RefreshButtons runs it after each claim. An
// empty prefab name hides the icon and also turns off the tap in Explain.
void UI_LoginReward_BtnItem::SetItemInfo(int day, const std::string& prefabName, int count,
                                         LoginRewardItemState rewardState) {
    dayLabel->SetText(Format(ScriptLocalization::Get("Script/Login_Bonus_Day"), day));
    shownPrefab = prefabName.empty() ? "" : UIGlobal::GetGiftRewardShowPrefabName(prefabName);
    Show(icon->Object(), !shownPrefab.empty());
    // The icon is rebuilt only when the reward differs from the one already drawn.
    if (!shownPrefab.empty() && icon->PrefabNameOfDrawnObject() != shownPrefab)
        icon->Show(shownPrefab);
    // A count is written from two upwards: 3 gives "x3", while 1 leaves the label blank.
    countLabel->SetText(count >= 2 ? Concat("x", count) : "");
    // Blue marks today's tile and yellow any other day, so the two backgrounds are exact
    // opposites. Every call sets all five parts, which keeps nothing over from the tile's previous
    // state.
    const auto look = [this](bool blue, bool grey, bool check, bool missed) {
        Show(blueBg, blue);
        Show(yellowBg, !blue);
        Show(greyMask, grey);
        Show(checkMark, check);
        Show(missedLabel, missed);
    };
    switch (rewardState) {
    case LoginRewardItemState::isCollectedBefore: look(false, true, true, false); break;
    case LoginRewardItemState::isMiss: look(false, true, false, true); break;
    case LoginRewardItemState::isTodayNeverCollect: look(true, false, false, false); break;
    case LoginRewardItemState::isTodayHasCollected: look(true, true, true, false); break;
    case LoginRewardItemState::isFuture: look(false, false, false, false); break;
    default: break;
    }
}

void UI_LoginReward_BtnItem::Explain() {
    if (!shownPrefab.empty())
        UIGlobal::ShowDrawnObjectInfoWindow(shownPrefab);
}

void UIPanel_LoginReward::Build(PanelBuilder<UIPanel_LoginReward>& ui) {
    const auto column = ui.FitContent().Gap(10);
    ui->refreshLabel = column.Small("", "WindowLeft");
    const UiNode grid = column.ScrollGrid("Days", 480, kDaysPerRow).Gap(10);
    ui->scroll = grid.Up();
    // Tiles are made in day order, so day n sits at index n - 1; RefreshButtons depends on this.
    for (int day = 1; day <= LoginRewardSystem::kWindowDays; ++day)
        ui->dayItems.push_back(AddPart<UI_LoginReward_BtnItem>(grid, "Day" + ToText(day)));
    // The two buttons stand side by side, the video's alone in the middle once the plain reward is taken.
    const auto actions = column.Row("Actions").Gap(40).MinSize(860, 110);
    ui->collectButton = actions.Button("Collect", "Script/Chest_Room_Collect", &UIPanel_LoginReward::Collect).Object();
    const UiNode ad =
        actions.Button("Watch", "Script/RV_VideoRewards_Button", &UIPanel_LoginReward::WatchAd, ButtonStyle::Blue);
    // One node supplies both references: the button, which is greyed, and its text, which is
    // hidden separately when the countdown takes its place.
    ui->adButton = ad;
    ui->adLabel = ad;
    // The video's mark stands before the button's word.
    ad.Image("AdIcon", "Icon_Ad", 44).Object()->SetAsFirstSibling();
    ui->adBadge = ad.Badge("Double");
    ui->countdownLabel = ad.Number("Countdown").FontSize(26).Hidden();
}

// The login data must be refreshed first, because the tiles, the window's end and the scroll
// position below are all read from it.
void UIPanel_LoginReward::OnEnable() {
    Login()->RefreshLoginRewardData(false);
    RefreshButtons();
    // Both deadlines fall on midnight of the server's clock, because the time of day is cut off
    // before days are added. Opened at 22:15, the button countdown starts from 1 hour 45 minutes.
    m_windowEnd = Login()->lastResetDateTime.Date().AddDays(LoginRewardSystem::kWindowDays);
    m_buttonCountdownEnd = TimeSystem::ServerUtcNow().Date().AddDays(1);
    StartRoutine(EverySecond(), "EverySecond");
    // The list opens at the top up to index 14 and at its very end from 15 on, so that later days
    // are in view without scrolling.
    if (scroll)
        scroll->SetOffset(Login()->currentRewardNumIndex < 15 ? 0 : scroll->MaxOffset());
}

void UIPanel_LoginReward::OnDisable() {
    StopRoutine("EverySecond");
}

// Ticks before the first wait, so the labels are filled as soon as the page is enabled. The loop
// has no end of its own and relies on OnDisable to stop it.
Routine UIPanel_LoginReward::EverySecond() {
    for (;;) {
        Tick();
        co_await RealSeconds(1);
    }
}

void UIPanel_LoginReward::Tick() {
    const DateTime now = TimeSystem::ServerUtcNow();
    refreshLabel->SetText(Format(ScriptLocalization::Get("Script/Signin_WindowEnds"), ThreeUnits(m_windowEnd - now)));
    if (m_countdownOn)
        countdownLabel->SetText(ThreeUnits(m_buttonCountdownEnd - now));
    if (now > m_windowEnd || (m_countdownOn && now > m_buttonCountdownEnd)) {
        // The reload comes before the window's end is worked out, since that is derived from the
        // last reset date. The day's end has to move on as well: with the old value kept, each
        // later tick with the countdown running would reload again.
        Login()->RefreshLoginRewardData(true);
        m_windowEnd = Login()->lastResetDateTime.Date().AddDays(LoginRewardSystem::kWindowDays);
        m_buttonCountdownEnd = now.Date().AddDays(1);
        RefreshButtons();
    }
}

// Redraws the whole page from the login system. With nothing claimed, both buttons show and the
// badge reads "x2"; after the plain claim only the video button is left, with "x1"; after both, it
// turns grey and shows the countdown instead of its word and badge.
void UIPanel_LoginReward::RefreshButtons() {
    const auto login = Login();
    for (int day = 1; day <= Lists::Count(dayItems); ++day) {
        // The dictionary is keyed by day number from 1, and a day without an entry has its tile
        // hidden.
        const LoginRewardItemData* data = login->LoginRewardDict.Find(day);
        Show(dayItems[day - 1]->Object(), data != nullptr);
        if (data)
            dayItems[day - 1]->SetItemInfo(day, data->prefabName, data->count, data->rewardItemState);
    }
    const bool plain = login->IsTodayCollectedNormal();
    const bool ad = login->IsTodayCollectedAD();
    Show(collectButton, !plain);
    const bool both = plain && ad;
    Ref<Widget>(adButton->GetComponent<Widget>())->SetGrey(both);
    Show(adLabel->Object(), !both);
    Show(adBadge->Object(), !both);
    adBadge->SetText(plain ? "x1" : "x2");
    Show(countdownLabel->Object(), both);
    m_countdownOn = both;
}

void UIPanel_LoginReward::RefreshHudPip() {
    if (const auto hud = CommonUISystem::Instance())
        hud->RefreshDailyActivityPip();
}

// The redraw reads the collected flags, so it has to follow the marking. The check at the top
// makes a second tap on the same day do nothing.
void UIPanel_LoginReward::Collect() {
    const auto login = Login();
    if (login->IsTodayCollectedNormal())
        return;
    login->GiveReward(false);
    login->SetCurrentRewardIndexCollected(false);
    RefreshButtons();
    RefreshHudPip();
}

void UIPanel_LoginReward::WatchAd() {
    if (Login()->IsTodayCollectedAD())
        return;
    const Ref<UIPanel_LoginReward> self = this;
    // The grant does not depend on the panel: the login system is fetched again inside the
    // callback, and only the redraw needs the panel to be there still. The main screen's mark is
    // refreshed either way.
    AdManager::PlayAd(ADTag::SignInAD, [self] {
        const auto login = Login();
        login->GiveReward(true);
        login->SetCurrentRewardIndexCollected(true);
        if (self)
            self->RefreshButtons();
        RefreshHudPip();
    });
}

void UIPanel_DailyActivity::Build(PanelBuilder<UIPanel_DailyActivity>& ui) {
    const auto body = ui.Dialog("Script/Signin_Title", &UIPanel_DailyActivity::ClickCloseBtnEvent, 1000);
    const auto tabs = body.Row("Tabs").Gap(12);
    for (int tab = 0; tab < kTabCount; ++tab)
        ui->tabItems.push_back(UI_DailyActivity_TabItem::Make(tabs, "Tab" + ToText(tab)));
    ui->adShopPip = UiNode(ui->tabItems[1]->Object()).Badge("Pip").Hidden();
    ui->returnedPip = UiNode(ui->tabItems[2]->Object()).Badge("Pip").Hidden();
    const auto pages = body.Box("Pages", 900, 640);
    ui->loginReward = AddPart<UIPanel_LoginReward>(pages, "LoginReward");
    ui->adShopPanel = AddPart<UIPanel_ADShop>(pages, "ADShop");
    ui->adShop = ui->adShopPanel->Object();
    ui->adShop->SetActive(false);
    ui->returnedReward = AddPart<UIPanel_ReturnedReward>(pages, "ReturnedReward");
    ui->returnedReward->Object()->SetActive(false);
}

// The opening data picks a tab only when it asks for one; otherwise the requested tab keeps the
// value it had. The ad shop's pip starts hidden and is changed here only through the event
// subscribed to below, whereas the returned players' pip is worked out directly.
void UIPanel_DailyActivity::InitPanel() {
    PopupUIBase::InitPanel();
    InitByDefaultFormat();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    SetMaskAction(&UIPanel_DailyActivity::ClickCloseBtnEvent);
    ADShopSystem::OnTasksCounted.Add(this, &UIPanel_DailyActivity::RefreshPip);
    if (const auto data = UIPanelData.As<UIPanelData_DailyActivity>(); data && data->assignTab)
        m_requestedTab = data->tabIndex < 0 || data->tabIndex > kTabCount ? 0 : data->tabIndex;
    RefreshReturnedPip(EventReturnedPlayerManager::Instance()->isOpen() && UIPanel_ReturnedReward::ShouldShowPip());
}

void UIPanel_DailyActivity::OnRefresh() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        const Ref<UIPanel_DailyActivity> self = this;
        // Each action keeps its own copy of the tab index. A tap passes false, so tapping the open
        // tab does not reload its page.
        tabItems[tab]->SetTabItem(tab == m_requestedTab, ScriptLocalization::Get(kTabTerms[tab]), [self, tab] {
            if (self)
                self->SwitchTab(tab, false);
        });
    }
    // The ad shop offers nothing while it has no table.
    Show(tabItems[1]->Object(), !RemoteConfig::TryGetADShopDict().empty());
    // Forced, because the requested tab may equal the current one, and the pages and their data
    // must still be set up.
    SwitchTab(std::min(m_requestedTab, kTabCount - 1), true);
    ADShopSystem::RefreshData();
    if (adShopPanel && adShop->IsActiveSelf())
        adShopPanel->RefreshUIItems(true);
}

// Polls the event, so its tab and pip appear or vanish while the popup stays open. The pip needs
// both an open event and something to show.
void UIPanel_DailyActivity::FixedUpdate() {
    const bool open = EventReturnedPlayerManager::Instance()->isOpen();
    Show(tabItems[2]->Object(), open);
    RefreshReturnedPip(open && UIPanel_ReturnedReward::ShouldShowPip());
}

void UIPanel_DailyActivity::SwitchTab(int index, bool forceUpdate) {
    if (index == m_currentTab && !forceUpdate)
        return;
    m_currentTab = index;
    for (int tab = 0; tab < kTabCount; ++tab)
        tabItems[tab]->SetTabBg(tab == index);
    Show(loginReward->Object(), index == 0);
    Show(adShop, index == 1);
    Show(returnedReward->Object(), index == 2);
    // The automatic showing is recorded only when the login page itself comes up, so opening the
    // popup on another tab leaves it pending.
    if (index == 0 && Login()->NeedAutoShowPanel())
        Login()->SetAutoShowPanelNow();
    if (index == 1)
        ADShopSystem::RefreshData();
    if (index == 2)
        returnedReward->RefreshPanel();
}

void UIPanel_DailyActivity::RefreshPip(bool show) {
    Show(adShopPip, show);
}

void UIPanel_DailyActivity::RefreshReturnedPip(bool show) {
    Show(returnedPip, show);
}
