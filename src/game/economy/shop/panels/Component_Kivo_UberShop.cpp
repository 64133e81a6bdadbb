/*
 * Runs the shop drawer with its four tabs, their pips, and the tip that counts down to the timed
 * shop's renewal. Build creates a button, a pip and a grid for each tab; InitPanel lends the grids
 * to the static card lists, and OnRefresh picks the tab to open. SwitchTabTo is the one place that
 * changes tabs: it updates buttons and grids, starts or ends the tip, then has the matching menu
 * open its page. The chosen tab lives in UberShopSystem::currentTabIndex, outside the panel, so a
 * panel built later can return to it.
 */
#include "game/economy/shop/panels/Component_Kivo_UberShop.h"

#include "game/core/config/Consts.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/ZoDate.h"
#include "game/creatures/behaviour/Buildings.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/shop/Component_Kivo_BuildMenu.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/economy/shop/ShopCardList.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/economy/shop/panels/CommonShopCardItem.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/animation/Tween.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/board/Board.h"

using UberShop = Component_Kivo_UberShop;

REGISTER_PANEL("KIVO/UIPanel_UberShop", UberShop);

namespace {

constexpr float kDrawerHeight = 540;
// Far enough to take everything on the drawer's edge off screen with it: the tabs start at 528 and
// are 100 high, so they end at 628, below 800.
constexpr float kDrawerTravel = 800;
constexpr float kTipTravel = 900;

struct ShopTabLook {
    std::string_view name;
    const char* picture;
};

// The order must match TabIndex, as must the arrays in CardsOfTab, GetCanActiveAtIndex and
// GetPipCountAtIndex. The name also ends the label's text key and names the tab and its grid.
const std::array<ShopTabLook, UberShop::kTabCount> kShopTabs{
    {{"Daily", "Icon_Clock"}, {"Eggs", "Icon_Egg"}, {"Chests", "Icon_Chest"}, {"Build", "Icon_Build"}}};

// Holds references, so callers change the menus' own lists and not copies. An index outside the
// tabs throws from at().
ShopCardList& CardsOfTab(int index) {
    const std::array lists{std::ref(Component_Kivo_TimedShopMenu::Tab), std::ref(Component_Kivo_ShopMenu::EggTab),
                           std::ref(Component_Kivo_ShopMenu::ChestTab), std::ref(Component_Kivo_BuildMenu::Tab)};
    return lists.at(index);
}

// Changes how the HUD's balance buttons are layered and does nothing while there is no HUD panel.
// Update calls it every frame while the shop is shown, so it must stay cheap and repeatable.
void RaiseBalances(bool front) {
    const auto hud = CommonUISystem::MainPanel();
    if (!hud)
        return;
    hud->SetCoinBtnDepth(front);
    hud->SetStoneBtnDepth(false);
    hud->SetPremiumBtnDepth(front);
}

} // namespace

// A locked tab is drawn as unselected even when it is the current one, and shows the lock in place
// of its picture.
void Component_Kivo_UberShop_Tab::SetBtnState(bool isSelected, bool canActive) {
    UiNode(Object()).Background(isSelected && canActive ? "Theme_TabOn" : "Theme_TabOff");
    lockIcon->SetActive(!canActive);
    shopIcon->SetActive(canActive);
}

void UberShop::Build(PanelBuilder<UberShop>& ui) {
    // The board and the balances stay in plain sight, but a tap on them closes the shop.
    ui.Mask(&UberShop::CloseShopClicked).Find("BgMask").Tint(Color(0, 0, 0, 0.12f));
    const UiNode container = ui.Layer("Container");
    const UiNode tabRow = container.Row("Tabs").Gap(6).Anchor(Side::BottomLeft, 40, kDrawerHeight - 12);
    // Built 40 taller than kDrawerHeight and anchored 40 below the screen's edge, so 540 remain in
    // view and the bottom border stays hidden. BlockPointer keeps taps on the drawer from reaching
    // the mask, which would close the shop.
    const UiNode drawer =
        container.Column("Drawer").FillWidth().Height(kDrawerHeight + 40).Padding(40, 26).Align(Side::Top);
    drawer.Anchor(Side::Bottom, 0, -40).Background("Theme_Sheet").BlockPointer();
    ui->m_drawer = drawer;
    for (int index = 0; index < kTabCount; ++index)
        ui->AddTab(index, tabRow, drawer);

    const UiNode corner = container.Row("Corner").Gap(14).Anchor(Side::BottomRight, -30, kDrawerHeight - 30);
    corner.IconButton("Gems", "Icon_Gem", &UberShop::OnBtnPremiumShopClicked, 100);
    corner.Box("CloseHolder", 100, 100).CloseButton(&UberShop::CloseShopClicked).At(0, 0);

    // A one-by-one box that serves as the tip's origin: the tip rests at 0, 0 inside it and waits
    // 900 to the left, so the tweens need not know where on the screen it stands.
    const UiNode tipPlace = container.Box("TipPlace", 1, 1).Anchor(Side::BottomLeft, 150, kDrawerHeight + 110);
    const UiNode tip = tipPlace.Row("Tip").Gap(0).Pivot(Side::BottomLeft).At(-kTipTravel, 0).Hidden();
    ui->timedShopTipsGO = tip;
    ui->timedShopTipsContainer = GameUi::Icon(tip, "Creature", 140);
    // Starts at scale 0 because the bubble opens only after the creature has slid in; ShowTip
    // scales it up on its own.
    const UiNode bubble = tip.Bubble().Gap(4).Scale(0);
    ui->timedShopTipsDialogRoot = bubble;
    bubble.Small("Dialogs/Smart_Timed_Shop_Renews_In");
    ui->timedShopCountdownText = bubble.Label("TimeLeft");
}

void UberShop::AddTab(int index, const UiNode& tabRow, const UiNode& drawer) {
    const ShopTabLook& look = kShopTabs.at(index);
    const UiNode tab = tabRow.Row(Concat("Tab", look.name)).Size(250, 100).Gap(8).Background("Theme_TabOff");
    tab.OnClick([this, index] { OnTabClicked(index); });
    TabButtons[index] = tab.Add<Component_Kivo_UberShop_Tab>();
    TabButtons[index]->shopIcon = tab.Image("Icon", look.picture, 64);
    TabButtons[index]->lockIcon = tab.Image("Lock", "Icon_Lock", 56).Hidden();
    tab.Label("Label").Term(Concat("UI/Shop/Tabs/", look.name)).OneLine().MaxSize(150);

    const UiNode badge = tab.Badge().Hidden();
    TabPips[index] = tab.Add<Component_Kivo_ShopButton>();
    // The same badge serves as the pip and as the holder of its number, so both appear and vanish
    // together.
    TabPips[index]->Button_Pip = badge;
    TabPips[index]->Button_PipCount = badge;

    const UiNode grid = drawer.ScrollRow(std::string(look.name), CommonShopCardItem::kHeight + 30).Padding(10, 0);
    // Hides the scroll area around the grid, not the grid itself. SwitchTabTo shows it again
    // through the grid's parent, so the two must address the same level.
    grid.Up().Hidden();
    m_grids[index] = grid;
}

void UberShop::InitPanel() {
    PopupUIBase::InitPanel();
    SetCustomTweenTime(0.15f, 0.3f);
    UberShopSystem::CleanUberShop();
    for (int index = 0; index < kTabCount; ++index) {
        // The lists are static and outlive a panel, so each new panel has to put in its own drawer
        // and grids before OnRefresh opens a tab; otherwise cards would go to the widgets of an
        // earlier one.
        CardsOfTab(index).background = m_drawer;
        CardsOfTab(index).grid = m_grids[index];
    }
}

void UberShop::OnRefresh() {
    Currencies::UpdateShopPips();
    // In an away level the shop opens on the chests and leaves the remembered tab unread.
    if (PlayState::InAwayLevel())
        return SwitchTabTo(kChestTab);
    if (PlayState::InAHomeArea() && GetCanActiveAtIndex(UberShopSystem::currentTabIndex))
        return SwitchTabTo(UberShopSystem::currentTabIndex);
    // Reached when the remembered tab is locked or the player is in no home area. Takes the first
    // open tab in TabIndex order: with Daily locked and Eggs open, it is Eggs. With none open, no
    // tab is switched.
    for (int index = 0; index < kTabCount; ++index) {
        if (GetCanActiveAtIndex(index))
            return SwitchTabTo(index);
    }
}

Routine UberShop::ShowPopupTween() {
    ShowAtRest();
    _mainContainer->Object()->SetLocalPosition({0, -kDrawerTravel, 0});
    Tween::MoveTo(_mainContainer->Object(), "ShowBottom", true, ShowTweenTime, 0, 0, Ease::OutQuad);
    // Waits just past the 0.15 seconds that InitPanel sets, so the show step ends after the drawer
    // has arrived.
    co_await Seconds(0.152f);
}

Routine UberShop::HidePopupTween() {
    HideTimedShopTip(true);
    Tweens::Stop(_mainContainer->Object());
    Tween::MoveTo(_mainContainer->Object(), "HideBottom", true, 0.18f, 0, -kDrawerTravel, Ease::InQuad);
    // The slide takes 0.18 seconds and the quick hiding of the tip 0.05 + 0.1 = 0.15, so both are
    // over before the group is made invisible.
    co_await Seconds(0.25f);
    SetMainGroupAlpha(false);
}

void UberShop::OnShowBegin() {
    // The coin bar's state decides for all three: if it is hidden, the coin, stone and gem bars
    // are all turned on before RaiseBalances sets their depth.
    if (const auto hud = CommonUISystem::MainPanel(); hud && !hud->Obj_Bar_Coins->IsActiveSelf()) {
        for (const auto& bar : {hud->Obj_Bar_Coins, hud->Obj_Bar_Stone, hud->Obj_Bar_Premium})
            bar->SetActive(true);
    }
    RaiseBalances(true);
    RefreshAllPips();
}

void UberShop::OnHideEnd() {
    RaiseBalances(false);
    UberShopSystem::CleanUberShop();
}

void UberShop::OnRemove() {
    // A shop that is closed by leaving the camp has no board left to save.
    if (PlayState::InAHomeArea() && Board::Instance() && !PlayState::isInLoadingScene())
        SaveSet::Request(0);
}

void UberShop::OnEnable() {
    ++PlayState::NumAndroidBackButtonHandlersShowing;
}

void UberShop::OnDisable() {
    // Undoes the count made in OnEnable. The floor of 0 keeps an extra disable from going
    // negative, which would swallow the next enable.
    PlayState::NumAndroidBackButtonHandlersShowing = std::max(0, PlayState::NumAndroidBackButtonHandlersShowing - 1);
}

void UberShop::Update() {
    // Raised bars stand over every popup, so they go back while one covers the shop.
    if (isShowUI)
        RaiseBalances(UIManager::Instance()->IsFirstUI(Consts::UIPanel_UberShop));
    if (showTimedShopTip) {
        // Both times are UTC, so the device's time zone does not matter: a renewal at 18:00 read
        // at 15:30 leaves two and a half hours.
        const TimeSpan left = PlaySession::Current()->nextRefreshTimeShopTime.UtcDateTime() - ZoDate::UtcNow();
        timedShopCountdownText->SetText(UIGlobal::GetFormatTime(left, 2));
    }
}

bool UberShop::GetCanActiveAtIndex(int index) {
    const std::array active{UberShopSystem::IsTimedShopOpen(), Component_Kivo_ShopMenu::IsEggShopActive,
                            Component_Kivo_ShopMenu::IsShopActive, Component_Kivo_BuildMenu::IsBuildShopActive};
    // The range is tested before the array is read, so -1 or kTabCount gives false. OnRefresh can
    // therefore pass in a remembered index unchecked.
    return index >= 0 && index < kTabCount && active[index];
}

int UberShop::GetPipCountAtIndex(int index) {
    using Shop = Component_Kivo_ShopMenu;
    using Buildings = Component_Kivo_BuildMenu;
    using Timed = Component_Kivo_TimedShopMenu;
    const std::array counts{Timed::TimedShopCanAffordCount + Timed::TimedShopNewItemCount,
                            Shop::EggShopCanAffordCount + Shop::EggShopReadyToUnlockCount,
                            Shop::ChestShopCanAffordCount + Shop::ChestShopReadyToUnlockCount,
                            Buildings::BuildShopCanAffordCount + Buildings::BuildShopReadyToUnlockCount};
    // GetCanActiveAtIndex also guards the array access. An open tab with 2 affordable and 1 ready
    // to unlock shows 3; a locked one shows 0 whatever its counts say.
    return GetCanActiveAtIndex(index) ? counts[index] : 0;
}

void UberShop::RefreshAllPips() {
    for (int index = 0; index < kTabCount; ++index)
        TabPips[index]->SetPipStatus(GetPipCountAtIndex(index));
}

void UberShop::OnTabClicked(int tabIndex) {
    // Ignores a tap on the current tab, which would fill the page again for nothing, and a tap on
    // a locked one.
    if (tabIndex != UberShopSystem::currentTabIndex && GetCanActiveAtIndex(tabIndex))
        SwitchTabTo(tabIndex);
}

// Expects an index that is a real tab and does not check it; callers ask GetCanActiveAtIndex first
// or pass a constant. The loop visits all tabs, so exactly one grid is left showing.
void UberShop::SwitchTabTo(int index) {
    UberShopSystem::currentTabIndex = index;
    for (int tab = 0; tab < kTabCount; ++tab) {
        TabButtons[tab]->SetBtnState(tab == index, GetCanActiveAtIndex(tab));
        m_grids[tab]->Parent()->SetActive(tab == index);
    }
    if (index == kTimedTab)
        ShowTimedShopTip();
    else
        HideTimedShopTip(false);
    if (index == kTimedTab)
        Component_Kivo_TimedShopMenu::MenuButtonPressed();
    else if (index == kBuildTab)
        Component_Kivo_BuildMenu::BuildMenuButtonPressed();
    else
        Component_Kivo_ShopMenu::ShopMenuButtonPressed(index == kEggTab ? ShopButtonID::EggShop
                                                                        : ShopButtonID::ChestShop);
}

void UberShop::ShowTimedShopTip() {
    // Refreshing the shop while the timed tab is open lands here again; the early return keeps the
    // tip from sliding in anew.
    if (std::exchange(showTimedShopTip, true))
        return;
    timedShopTipsGO->SetActive(true);
    timedShopTipsContainer->Show("Dragon_Grass_1_Root");
    StopTip();
    m_tipRoutine = StartRoutine(ShowTip());
}

void UberShop::HideTimedShopTip(bool quickly) {
    if (!std::exchange(showTimedShopTip, false))
        return;
    StopTip();
    m_tipRoutine = StartRoutine(HideTip(quickly));
}

// Stops the routine and both tweens, because a tween once started runs on without the routine.
// Without this, a half-finished ShowTip could open the bubble while HideTip is taking the tip
// away.
void UberShop::StopTip() {
    m_tipRoutine.Stop();
    Tweens::Stop(timedShopTipsGO);
    Tweens::Stop(timedShopTipsDialogRoot);
}

// Pauses half a second, slides for one second and then opens the bubble in 0.2, so the tip is
// complete after 1.7 seconds.
Routine UberShop::ShowTip() {
    co_await Seconds(0.5f);
    Tween::MoveTo(timedShopTipsGO, "showTimedTipTween", true, 1, 0, 0, Ease::OutQuad);
    co_await Seconds(1);
    Tween::ScaleTo(timedShopTipsDialogRoot, "showtimedscale", 0.2f, 1, 1, Ease::OutQuad);
}

// Reverses ShowTip: the bubble shrinks first, then the creature slides out. The tip's object stays
// active and is merely moved away.
Routine UberShop::HideTip(bool quickly) {
    const float shrinkSeconds = quickly ? 0.05f : 0.2f;
    Tween::ScaleTo(timedShopTipsDialogRoot, "hidetimedscale", shrinkSeconds, 0, 0, Ease::InQuad);
    co_await Seconds(shrinkSeconds);
    Tween::MoveTo(timedShopTipsGO, "hideTimedTipTween", true, quickly ? 0.1f : 1, -kTipTravel, 0, Ease::InQuad);
}

void UberShop::OnBtnPremiumShopClicked() {
    PremiumShopSystem::Instance()->ShowPanel();
}

void UberShop::CloseShopClicked() {
    // A second tap during the closing slide must not ask for the panel to be closed again.
    if (!IsClosing())
        UIManager::Instance()->CloseUIPanel(Ref<PopupUIBase>(this));
}

void Component_Kivo_UberShop::OnCreate() {
    // Only the panel that the panel system holds open hears what its rules raise.
    UberShopSystem::OnPipsDue.Add(this, [this]() {
        // A lookup that finds no panel counts as closed. The null test has to come before the
        // comparison, which dereferences the result.
        if (Ref<PopupUIBase> open;
            (open = UIManager::Instance()->GetUIByPrefabName(Consts::UIPanel_UberShop)) && &*open == this)
            RefreshAllPips();
    });
}
