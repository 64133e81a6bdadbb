/*
 * Fills and drives a two-tab popup whose state lives in FreshmanRewardSystem; the pages only show
 * it. OnRefresh decides whether the second tab is offered and ends in SwitchTab, which shows one
 * page and hands over to ShowCurrentTab. That method reads the system afresh and gives the page
 * its values with two callbacks, one to collect and one to refresh. Both lead back to
 * ShowCurrentTab, so a click or a countdown that has run out redraws the page. The panel itself
 * keeps the chosen tab and receiveInfinityEnergy, which closing turns into a flying icon.
 */
#include "game/economy/gifts/panels/UIPanel_Freshman.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/gifts/FreshmanRewardSystem.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/economy/gifts/panels/UIPanel_DailyActivity.h"
#include "game/economy/offers/RemoteGift.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/input/CameraManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL(UIPanel_Freshman::TemplateKey, UIPanel_Freshman);
REGISTER_PANEL("Kivo/UI_FreshmanLogIn", UI_FreshmanLogIn);
REGISTER_PANEL("Kivo/UI_FreshmanReward", UI_FreshmanReward);

namespace {

Ref<FreshmanRewardSystem> Freshman() {
    return FreshmanRewardSystem::Instance();
}

void ShowObject(Ref<SceneObject> object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

// The click handler of both pages. Without an action it does nothing, as on the energy page once
// today's gift is taken.
void UI_FreshmanTab::Collect() {
    if (m_collect)
        m_collect();
}

// Writes the first value at once, so the label shows no stale time before the first tick.
// m_refresh must be set beforehand, because TickCountdown calls it without a test.
void UI_FreshmanTab::StartCountdown(DateTime target, const Ref<Label>& label) {
    m_counting = true;
    m_target = target;
    label->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(m_target - TimeSystem::ServerUtcNow()));
}

// Once a second the labels show the time left to the target; once it has passed the count stops and the refresh runs.
void UI_FreshmanTab::TickCountdown(const std::vector<Ref<Label>>& labels) {
    if (!m_counting)
        return;
    m_tick += Time::Delta();
    if (m_tick < 1)
        return;
    // Dropping the fraction above one second causes no drift: the time left comes from the server
    // clock on each tick, not from counted ticks.
    m_tick = 0;
    const TimeSpan left = m_target - TimeSystem::ServerUtcNow();
    // Strictly below zero: at exactly zero the labels are still written, and the refresh waits
    // until the server clock is past the target.
    if (left < TimeSpan()) {
        m_refresh();
        m_counting = false;
        return;
    }
    for (const Ref<Label>& label : labels)
        label->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(left));
}

// Turns the flags into one calendar state. Collected gives isTodayHasCollected on the current day
// and isCollectedBefore on another; not collected gives isTodayNeverCollect on the current day and
// isFuture otherwise. islock plays no part in the state, it only greys the icon.
void UI_FreshmanLogIn_Item::SetItem(bool isCollected, bool isCurrentDay, bool islock, int day,
                                    const std::string& prefabName, int num) {
    LoginRewardItemState state = LoginRewardItemState::isFuture;
    if (isCollected)
        state = isCurrentDay ? LoginRewardItemState::isTodayHasCollected : LoginRewardItemState::isCollectedBefore;
    else if (isCurrentDay)
        state = LoginRewardItemState::isTodayNeverCollect;
    view->SetItemInfo(day, prefabName, num, state);
    if (view->icon)
        view->icon->SetGrey(islock);
}

void UI_FreshmanLogIn::Build(PanelBuilder<UI_FreshmanLogIn>& ui) {
    const auto column = ui.FitContent().Gap(14);
    ui->titleLabel = column.Text("", "Title").FontSize(30).MaxSize(860, 90);
    const UiNode days = column.Grid("Days", 4).Gap(12);
    // Names count from Day1 while items counts from 0, so items[0] is day 1; SetLogInInfo adds the
    // 1 back when it fills them.
    for (int day = 1; day <= FreshmanRewardSystem::kSignInDays; ++day)
        ui->items.push_back({AddPart<UI_LoginReward_BtnItem>(days, "Day" + ToText(day))});
    const UiNode actions = column.Box("Actions", 860, 110);
    const UiNode clock = actions.Pill("Clock").Gap(8);
    clock.Image("Icon", "Icon_Clock", 44);
    ui->clockLabel = clock.Number("Time").FontSize(30);
    ui->clock = clock.Hidden();
    ui->collectArea =
        actions.Button("Collect", "Script/Chest_Room_Collect", &UI_FreshmanLogIn::Collect, ButtonStyle::Green).Object();
}

// Redraws the whole page from its arguments and keeps both callbacks. It can be called again at
// any moment, as it stops a running count before it decides on a new one.
void UI_FreshmanLogIn::SetLogInInfo(bool isSignInToday, int currentDayIndex, const std::vector<GiftReward>& giftRewards,
                                    Action<> clickBtnCB, Action<> refreshPanelCB) {
    m_collect = std::move(clickBtnCB);
    m_refresh = std::move(refreshPanelCB);
    // The last day's gift taken, no next one comes: the week's end is told, without a clock to tomorrow.
    const bool weekDone = isSignInToday && currentDayIndex >= Lists::Count(items) - 1;
    titleLabel->SetText(ScriptLocalization::Get(weekDone        ? "Script/NoviceSignin_AllReceived"
                                                : isSignInToday ? "Script/NoviceSignin_Received"
                                                                : "Script/NoviceSignin_Content"));
    // The clock and the button share one box and exclude each other; at the week's end neither is
    // shown.
    ShowObject(clock, isSignInToday && !weekDone);
    ShowObject(collectArea, !isSignInToday);
    m_counting = false;
    // A full second in hand makes the next Update write the labels at once instead of a second
    // later.
    m_tick = 1;
    // The target is the midnight after the last sign-in. Signed in at 15:30 on the 3rd, the count
    // runs to 00:00 on the 4th and starts near 8 hours 30 minutes.
    if (isSignInToday && !weekDone)
        StartCountdown(Freshman()->_lastSignInDate.Date().AddDays(1), clockLabel);
    for (int i = 0; i < Lists::Count(items); ++i) {
        // A list shorter than the week, or an entry without a name, still leaves the day on show,
        // with no prefab and a count of 0.
        const bool hasReward = i < Lists::Count(giftRewards) && !giftRewards[i].name.empty();
        // With currentDayIndex 2 and today signed in, indices 0 to 2 are collected and 3 onwards
        // are locked. Not yet signed in, only 0 and 1 are collected and index 2 waits for the
        // click.
        const bool collected = i < currentDayIndex || (i == currentDayIndex && isSignInToday);
        items[i].SetItem(collected, i == currentDayIndex, i > currentDayIndex, i + 1,
                         hasReward ? giftRewards[i].name : "", hasReward ? giftRewards[i].num : 0);
    }
}

void UI_FreshmanLogIn::Update() {
    TickCountdown({clockLabel});
}

void UI_FreshmanReward::Build(PanelBuilder<UI_FreshmanReward>& ui) {
    const auto column = ui.FitContent().Gap(14);
    ui->description = column.Text("", "Description").FontSize(30).MaxSize(860, 90);
    const UiNode card = column.Card("Gift").Size(420, 300).Gap(8);
    ui->icon = GameUi::Icon(card, "Icon", 170);
    ui->timeLabel = card.Text("", "Duration").FontSize(26).MaxSize(380, 70);
    const UiNode actions = column.Box("Actions", 860, 110);
    ui->button = actions.Button("Collect", "Script/Chest_Room_Collect", &UI_FreshmanReward::Collect, ButtonStyle::Green)
                     .Object();
    const UiNode refresh = actions.Pill("Refresh").Gap(8);
    refresh.Image("Icon", "Icon_Clock", 44);
    ui->refreshLabel = refresh.Number("Time").FontSize(30);
    ui->refreshArea = refresh.Hidden();
    // Both names refer to one label, so Update writes the same text to it twice.
    ui->countdownLabel = ui->refreshLabel;
}

// Shows either the button or, with today's gift taken, the time until midnight. The clock appears
// only if canShowTomorrow says another gift follows; after the last one the actions box stays
// empty.
void UI_FreshmanReward::SetRewardInfo(bool isCollectedToday, bool canShowTomorrow, const std::string& prefabName,
                                      Action<> clickBtnCB, Action<> refreshCB) {
    m_refresh = std::move(refreshCB);
    description->SetText(ScriptLocalization::Get("Script/Novicehelp_Content"));
    m_counting = false;
    m_tick = 1;
    if (isCollectedToday) {
        m_collect = {};
        ShowObject(button, false);
        ShowObject(refreshArea, canShowTomorrow);
        if (canShowTomorrow)
            StartCountdown(Freshman()->_lastCollectedInfinityEnergyDate.Date().AddDays(1), refreshLabel);
    } else {
        m_collect = std::move(clickBtnCB);
        ShowObject(button, true);
        ShowObject(refreshArea, false);
    }
    // An empty name leaves the previous text and icon in place. An icon that already shows this
    // prefab isn't built again.
    if (!prefabName.empty()) {
        timeLabel->SetText(ScriptLocalization::Get("Obj/Desc/" + prefabName));
        if (icon->PrefabNameOfDrawnObject() != prefabName)
            icon->Show(prefabName);
    }
}

void UI_FreshmanReward::Update() {
    TickCountdown({refreshLabel, countdownLabel});
}

void UIPanel_Freshman::Build(PanelBuilder<UIPanel_Freshman>& ui) {
    const auto body = ui.Dialog("Script/NoviceSignin_Title", &UIPanel_Freshman::ClickCloseBtnEvent, 1000);
    // Two tabs share the page's width: the first, named as the panel is, reads as large as the second in the
    // languages where that name is long, as "Semana de bienvenida".
    const auto tabs = body.Row("Tabs").Gap(12);
    for (int tab = 0; tab < 2; ++tab)
        ui->tabItems.push_back(UI_DailyActivity_TabItem::Make(tabs, "Tab" + ToText(tab), 400));
    const auto pages = body.Box("Pages", 900, 560);
    ui->logIn = AddPart<UI_FreshmanLogIn>(pages, "LogIn");
    ui->reward = AddPart<UI_FreshmanReward>(pages, "Energy");
    // Matches m_currentTab, which starts at 0.
    ui->reward->Object()->SetActive(false);
}

void UIPanel_Freshman::InitPanel() {
    PopupUIBase::InitPanel();
    InitByDefaultFormat();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    SetMaskAction(&UIPanel_Freshman::ClickCloseBtnEvent);
}

// Sets up the system if needed, names the tabs and fills the current page. InitSystem has to come
// first, as the reads below depend on the system's data.
void UIPanel_Freshman::OnRefresh() {
    const auto freshman = Freshman();
    if (!freshman->isInit)
        freshman->InitSystem();
    const auto login = LoginRewardSystem::Instance();
    // Opening this popup also settles LoginRewardSystem's request for its automatic panel, just as
    // both collect callbacks do.
    if (login->NeedAutoShowPanel())
        login->SetAutoShowPanelNow();
    const char* names[] = {"Script/NoviceSignin_Title", "Script/Novicehelp_Title"};
    for (int tab = 0; tab < 2; ++tab) {
        const Ref<UIPanel_Freshman> self = this;
        tabItems[tab]->SetTabItem(tab == m_currentTab, ScriptLocalization::Get(names[tab]), [self, tab] {
            if (self)
                self->SwitchTab(tab, false);
        });
    }
    // The second tab stays for the rest of the day on which the last gift was taken, so the player
    // still sees that page after collecting.
    const bool energyTab = freshman->HasInfinityEnergyReward() || freshman->IsCollectInfinityEnergyToday();
    ShowObject(tabItems[1]->Object(), energyTab);
    // Falls back to the first page when the second tab is hidden. The switch is forced because the
    // index is often unchanged, and without that SwitchTab would return before filling the page.
    SwitchTab(energyTab ? m_currentTab : 0, true);
}

void UIPanel_Freshman::SwitchTab(int index, bool force) {
    if (index == m_currentTab && !force)
        return;
    m_currentTab = index;
    for (int tab = 0; tab < 2; ++tab)
        tabItems[tab]->SetTabBg(tab == index);
    ShowObject(logIn->Object(), index == 0);
    ShowObject(reward->Object(), index == 1);
    ShowCurrentTab();
}

// Only the page on show is filled; the other gets its values when SwitchTab turns to it.
void UIPanel_Freshman::ShowCurrentTab() {
    const auto freshman = Freshman();
    const Ref<UIPanel_Freshman> self = this;
    const Action<> refresh = [self] {
        if (self)
            self->ShowCurrentTab();
    };
    if (m_currentTab == 0) {
        std::vector<GiftReward> rewards;
        // A null array gives an empty list, which the page shows as days without gifts.
        if (freshman->giftRewardsArray)
            rewards.assign(freshman->giftRewardsArray->begin(), freshman->giftRewardsArray->end());
        logIn->SetLogInInfo(
            freshman->IsSignInToday(), freshman->CurrentShowDayIndex(), rewards,
            [self] {
                // The sign-in is made before self is tested, so it counts even if the panel is
                // gone; only the redraw needs the panel.
                Freshman()->SignInNow();
                if (self)
                    self->ShowCurrentTab();
                LoginRewardSystem::Instance()->SetAutoShowPanelNow();
            },
            refresh);
    } else {
        reward->SetRewardInfo(
            freshman->IsCollectInfinityEnergyToday(), freshman->HasInfinityEnergyReward(),
            FreshmanRewardSystem::infinityEnergyRewardPrefabName,
            [self] {
                const bool received = Freshman()->CollectedNow();
                if (!self)
                    return;
                // Once true it stays true, so a later call that returns false can't cancel the
                // flight at closing.
                self->receiveInfinityEnergy = self->receiveInfinityEnergy || received;
                self->ShowCurrentTab();
                LoginRewardSystem::Instance()->SetAutoShowPanelNow();
            },
            refresh);
    }
}

// Sends the collected gift flying to the HUD, then closes as usual. The flight doesn't hold up the
// closing.
void UIPanel_Freshman::ClickCloseBtnEvent() {
    // A second click during the closing would otherwise launch a second flyer.
    if (IsClosing())
        return;
    if (receiveInfinityEnergy) {
        const auto hud = CommonUISystem::MainPanel();
        const Ref<DrawnObject> flyer = DrawnObject::Create(FreshmanRewardSystem::infinityEnergyRewardPrefabName);
        if (flyer)
            flyer->InitAsDrawOnly();
        // Without a HUD or its kivo_profile there is nowhere to fly to, and the flyer is destroyed
        // at once so that it isn't left in the world.
        if (flyer && hud && hud->kivo_profile) {
            const Vec2 centre = CameraManager::ScreenCenterWorldCoords();
            flyer->Object()->SetPosition({centre.x, centre.y, 0});
            // The callback holds its own Ref to the flyer and destroys it on arrival, without
            // touching the panel, which may be closed by then.
            flyer->TryFlyToUIAtScreenLocationByDrawnOnly(hud->kivo_profile, [flyer] {
                if (flyer)
                    flyer->DestroyDrawnObject(DeathReasonID::ReachedTarget);
            });
        } else if (flyer) {
            flyer->DestroyDrawnObject(DeathReasonID::ReachedTarget);
        }
    }
    PopupUIBase::ClickCloseBtnEvent();
}

// The newcomer gift waits until this popup is fully hidden, so the two don't overlap. It is tried
// only while it hasn't been opened.
void UIPanel_Freshman::OnHideEnd() {
    const auto gift = NewComerGiftManager::Instance();
    if (!gift->HasOpend())
        gift->TryOpenGift();
}
