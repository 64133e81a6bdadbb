/*
 * Lays out the book's panel and keeps its tabs and cards, while a controller made anew at each
 * showing decides what they display. OnShowBegin creates that controller, lets it fill the panel
 * through InstantiateTabs, InstantiateItems and SwitchTab, and then places the tab bar. OnRemove
 * leaves the bar's place in a static field of the controller, where the next showing finds it.
 */
#include "game/creatures/book/panels/TumlinsBookView.h"

#include "game/core/play/PlayState.h"
#include "game/creatures/book/panels/TumlinsBookCards.h"
#include "game/creatures/book/panels/TumlinsBookController.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/TumlinsBookGiftPackSystem.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIManager.h"

REGISTER_PANEL(TumlinsBookView::k_panelKey, TumlinsBookView);

namespace {

// The book spans the screen from side to side, as wide screens show more cards; the height is the same everywhere.
constexpr float k_screenMargin = 80;
constexpr float k_narrowestWidth = 1200;

// A panel 1920 wide gives 1840; one 1250 wide would give 1170 and gets 1200 instead.
float BookWidth() {
    return std::max(k_narrowestWidth, UIManager::Instance()->PanelWidth() - k_screenMargin);
}

// Adds and removes views only at the end, so the others keep their place and are reused. Going
// from three tabs to five adds Tab3 and Tab4; a count of zero empties the list.
template <class View>
void Provide(std::vector<Ref<View>>& views, int count, Ref<ScrollView> list, const std::string& name) {
    for (; int(views.size()) > count; views.pop_back())
        DestroyImmediate(views.back()->Object());
    while (int(views.size()) < count)
        views.push_back(AddPart<View>(UiNode(list->content->Object()), name + ToText(views.size())));
}

UiNode AddTotal(const UiNode& row, const std::string& name, const char* picture, const std::string& term) {
    const auto total = row.Row(name).Gap(10);
    total.Image("Icon", picture, 52);
    total.Label("Caption").Term(term);
    return total.Label("Amount").FontSize(Theme::kHeadingText).Tint(Theme::kGood);
}

} // namespace

void TumlinsBookView::Build(PanelBuilder<TumlinsBookView>& ui) {
    const auto body = ui.Dialog("SceneUI/TumlinsBook/Title", &PopupUIBase::ClickCloseBtnEvent, BookWidth()).Gap(12);
    // Kept so that Update can change the width, which is set here only once.
    ui->sheet = body.Up();
    const auto totals = body.Row("Totals").Gap(80);
    ui->dragonPowerLabel = AddTotal(totals, "Power", "Icon_Power", "Script/TotalDragonPower");
    ui->discoveriesLabel = AddTotal(totals, "Discoveries", "Icon_Discovery", "Script/DragonBook_Discoveries");
    ui->contentScrollView = body.ScrollRow("Cards", 440).Gap(16);
    ui->tabScrollView = body.ScrollRow("Breeds", 180).Gap(7);
}

void TumlinsBookView::BringCurrenciesToFront(bool front) {
    if (const auto hud = CommonUISystem::MainPanel()) {
        hud->SetCoinBtnDepth(front);
        hud->SetPremiumBtnDepth(front);
    }
}

void TumlinsBookView::OnShowBegin() {
    BringCurrenciesToFront(true);
    if (Controller)
        DestroyImmediate(Controller);
    Controller = Object()->AddComponent<TumlinsBookController>();
    Controller->Show(this);
    Controller->ActiveEvent();
    if (!activeTab)
        return;
    // The tabs were only just created, so they are laid out before the bar is scrolled. A
    // remembered place wins; GetDefaultActiveTab clears it when it picks another breed to merge,
    // and the bar then centres on the open tab.
    tabScrollView->LayOutNow();
    if (const std::optional<float> place = TumlinsBookController::tabBarValue)
        tabScrollView->SetFraction(*place);
    else
        tabScrollView->CenterOn(activeTab->Object());
}

void TumlinsBookView::OnHideBegin() {
    if (Controller)
        Controller->DiableEvent();
}

void TumlinsBookView::OnRemove() {
    BringCurrenciesToFront(false);
    // Read before the tabs are destroyed, while the bar still has its full length.
    TumlinsBookController::tabBarValue = tabScrollView->Fraction();
    InstantiateTabs(0);
    InstantiateItems(0);
}

void TumlinsBookView::OnStart() {
    TumlinsBookGiftPackSystem::Instance()->Debug();
}

void TumlinsBookView::OnEnable() {
    ++PlayState::NumAndroidBackButtonHandlersShowing;
    TumlinsBookGiftPackSystem::Instance()->RefreshLimitTimes();
}

void TumlinsBookView::OnDisable() {
    // Undoes the count made in OnEnable, but does not let it fall below zero.
    PlayState::NumAndroidBackButtonHandlersShowing = std::max(0, PlayState::NumAndroidBackButtonHandlersShowing - 1);
}

void TumlinsBookView::Update() {
    // Follows a change of screen size; the comparison avoids setting the same width on every
    // frame.
    if (const float width = BookWidth(); sheet->Width() != width)
        sheet->SetWidth(width);
    // Only the front panel answers the back button, so a press meant for a popup above the book
    // does not close the book as well.
    if (PlayState::AndroidBackButtonOrESCPressed() && !IsClosing() && UIManager::Instance()->IsFirstUI(k_panelKey))
        ClickCloseBtnEvent();
}

const TumlinsBookView::Tabs& TumlinsBookView::InstantiateTabs(int count) {
    Provide(tabs, count, tabScrollView, "Tab");
    return tabs;
}

const TumlinsBookView::Cards& TumlinsBookView::InstantiateItems(int count) {
    Provide(items, count, contentScrollView, "Card");
    return items;
}

// Returns the tab that is active after the attempt, which is the requested one if it was accepted
// or was active already. Undiscovered tabs are refused, so the caller compares the result before
// it fills the cards.
Ref<TumlinsBookTabView> TumlinsBookView::SwitchTab(Ref<TumlinsBookTabView> tabView) {
    using enum TumlinsBookTabView::State;
    if (tabView == activeTab || tabView->state != Unfocused)
        return activeTab;
    if (activeTab)
        activeTab->SetTabState(Unfocused);
    activeTab = tabView;
    activeTab->SetTabState(Focused);
    return activeTab;
}

void TumlinsBookView::SetTitleState(int dragonPower, int discovered) {
    dragonPowerLabel->SetText(ToText(dragonPower));
    discoveriesLabel->SetText(ToText(discovered));
}

Ref<TumlinsBookTabView> TumlinsBookView::GetTab(const std::string& breedId) const {
    for (const Ref<TumlinsBookTabView>& tab : tabs)
        if (tab->BreedID == breedId)
            return tab;
    return {};
}

int TumlinsBookView::GetIndex(Ref<TumlinsBookTabView> tab) const {
    // A negative index, for a tab that is not in the list, becomes 0.
    return std::max(0, Lists::IndexOf(tabs, tab));
}

// Cards exist only for the open breed, so the guid of an object of another breed gives an empty
// result.
Ref<TumlinsBookItemView> TumlinsBookView::GetItem(uint64_t guid) const {
    for (const Ref<TumlinsBookItemView>& card : items)
        if (card->id == guid)
            return card;
    return {};
}
