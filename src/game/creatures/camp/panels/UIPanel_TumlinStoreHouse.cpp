/*
 * Draws the storehouse as a scrolling grid of nests and turns taps, drags and purchases into calls
 * on TumlinStoreHouseManager. The manager holds the eggs and the unlocked cell count; a slot keeps
 * just its cell number and the name of the egg it is showing. OnRefresh creates the slots once and
 * feeds each its cell number through InfoData, which reads the manager again. Dropping an egg goes
 * through the owning panel to find the slot under it, and both slots then reread their cells.
 * Short input pauses keep taps and drags away from icons that are still moving.
 */
#include "game/creatures/camp/panels/UIPanel_TumlinStoreHouse.h"

#include "game/core/data/CurrencyID.h"
#include "game/creatures/camp/TumlinStoreHouseManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Spend.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_TumlinStoreHouse", UIPanel_TumlinStoreHouse);
REGISTER_PANEL("Kivo/UIPanel_TumlinStoreHouseSlot", UIPanel_TumlinStoreHouseSlot);
REGISTER_PANEL("Kivo/UIPanel_TumlinStoreHouseTip", UIPanel_TumlinStoreHouseTip);

namespace {

// Each pause outlasts its animation by a tenth of a second, 0.5 against 0.4 and 0.3 against 0.2,
// so input stays off until the icon has come to rest. Lengthen the two together.
constexpr float k_popSeconds = 0.4f;
constexpr float k_popPauseSeconds = 0.5f;
constexpr float k_swapSeconds = 0.2f;
constexpr float k_swapPauseSeconds = 0.3f;
constexpr int k_draggedDepth = 10;

TumlinStoreHouseManager& Store() {
    return *TumlinStoreHouseManager::Instance();
}

} // namespace

// The nest, lock, egg and price button are all built into the same square, and InfoData decides
// which of them show.
void UIPanel_TumlinStoreHouseSlot::Build(PanelBuilder<UIPanel_TumlinStoreHouseSlot>& ui) {
    ui->self = ui.Size(180, 180).BlockPointer();
    ui.Slot("Back", 180);
    ui->nest = ui.Image("Nest", "Camp_Nest", 150).At(0, -36);
    ui->lockObj = ui.Image("Lock", "Icon_Lock", 76).At(0, 22);
    ui->icon = GameUi::Icon(ui, "Egg", 116);
    ui->btn = ui.PriceButton("Buy", &UIPanel_TumlinStoreHouseSlot::ClickBtn).Size(170, 70).At(0, -50);
}

void UIPanel_TumlinStoreHouseSlot::InfoData(Ref<UIPanel_TumlinStoreHouse> owner, int cell) {
    // The cell number is 0 until the first call, so this tells a refresh from the first fill. It
    // must be read before order is overwritten.
    const bool wasFilled = order != 0;
    panel = owner;
    order = cell;
    nest->SetActive(IsOwned());
    lockObj->SetActive(!IsOwned());
    // The price shows on the next cell to unlock and nowhere else. With 4 cells unlocked, cell 5
    // has the button, while cell 6 and later ones show just the lock.
    btn->Object()->SetActive(order == Store().GetNowUnlockCellNum() + 1);
    GameUi::SetPrice(btn, CurrencyID::Premium, Store().GetNeedGems(order));

    const bool wasEmpty = eggName.empty();
    ShowEgg(Store().GetEgg(order));
    // An egg pops in when a nest already on screen goes from empty to filled. Eggs present when
    // the panel first fills appear at full size at once.
    if (wasFilled && wasEmpty && !eggName.empty()) {
        icon->Object()->SetLocalScale(0);
        Tweens::ScaleTo(icon->Object(), 1, k_popSeconds).SetEase(Ease::OutBack);
        IgnoreInputFor(k_popPauseSeconds);
    }
}

void UIPanel_TumlinStoreHouseSlot::ShowEgg(const std::string& prefabName) {
    // The new name is stored and compared with the old one in a single step. If they match, the
    // icon and any animation on it are left alone.
    if (std::exchange(eggName, prefabName) == prefabName)
        return;
    // A pop or shrink may still be running, and a finished shrink leaves the scale at 0, so both
    // are undone before another egg is drawn.
    Tweens::Stop(icon->Object());
    icon->Object()->SetLocalScale(1);
    if (eggName.empty())
        icon->Clear();
    else
        icon->Show(eggName);
}

bool UIPanel_TumlinStoreHouseSlot::IsOwned() const {
    return order <= Store().GetNowUnlockCellNum();
}

bool UIPanel_TumlinStoreHouseSlot::IsAnimating() const {
    return Time::UnscaledNow() < m_animatingUntil;
}

// Uses the unscaled clock, so the pause lasts the same real time whatever the game speed. A new
// call replaces the earlier end time.
void UIPanel_TumlinStoreHouseSlot::IgnoreInputFor(float seconds) {
    m_animatingUntil = Time::UnscaledNow() + seconds;
}

// Locked nests and nests still animating refuse a drop, which sends the egg back to where it came
// from.
bool UIPanel_TumlinStoreHouseSlot::CanTakeDropAt(Vec2 screenPoint) const {
    return IsOwned() && !IsAnimating() && self->ScreenRect().Contains(screenPoint);
}

void UIPanel_TumlinStoreHouseSlot::ClickBtn() {
    if (IsOwned() || IsAnimating())
        return;
    if (!Currencies::CanAfford(CurrencyID::Premium, Store().GetNeedGems(order)))
        return Currencies::ShowNotEnoughPremiumCurrency();
    UIManager::Show(MakeShared<UIPanelData_CommonPopupDoubleBtn>(
        ScriptLocalization::Get("OtherSystem/GoldPass/BuyTips_Title"), ScriptLocalization::Get("Obj/TumlinHouse/tip11"),
        UIBtnType::Green, ScriptLocalization::Get("SalonEvent/Tips50"), UIBtnType::Red,
        ScriptLocalization::Get("Script/Button_Cancel"), Bind(this, &UIPanel_TumlinStoreHouseSlot::Buy), Action<>(),
        Action<>(), false, UIShowLayer::PopupFront));
}

// Runs when the dialog is confirmed. Ownership and gems are checked again because either may have
// changed while it was open. The whole panel is refreshed since the price button moves on to the
// next cell.
void UIPanel_TumlinStoreHouseSlot::Buy() {
    const int gems = Store().GetNeedGems(order);
    if (IsOwned() || !Currencies::CanAfford(CurrencyID::Premium, gems))
        return;
    Store().BuyArea(order);
    panel->OnRefresh();
}

void UIPanel_TumlinStoreHouseSlot::OnClick() {
    // m_dragged stays set after a release until the next press, so a click reported at the end of
    // a drag does not also take the egg out.
    if (!m_dragged && !IsAnimating())
        Store().BackEgg(order, Bind(this, &UIPanel_TumlinStoreHouseSlot::ShrinkEggAway));
}

void UIPanel_TumlinStoreHouseSlot::ShrinkEggAway() {
    // The name is cleared directly instead of through ShowEgg, which would wipe the icon before it
    // could shrink. A refresh during the shrink finds the cell empty as well and lets the
    // animation finish.
    eggName.clear();
    IgnoreInputFor(k_popPauseSeconds);
    Tweens::ScaleTo(icon->Object(), 0, k_popSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(Bind(icon, &Component_Kivo_DrawnObjectIcon::Clear));
}

void UIPanel_TumlinStoreHouseSlot::OnPress(bool pressed) {
    // Pressing a filled nest locks the scroll view so that the movement drags the egg, and
    // releasing unlocks it. An empty nest leaves the list free to scroll.
    panel->SetScrollable(!pressed || eggName.empty());
    if (pressed)
        m_dragged = false;
    else if (m_dragged)
        DropEgg();
}

void UIPanel_TumlinStoreHouseSlot::OnDrag(Vec2 pixels) {
    if (eggName.empty() || IsAnimating())
        return;
    m_dragged = true;
    self->SetDepth(k_draggedDepth);
    // Converts screen pixels to the widget's own units. If the 180 unit slot covers 90 pixels, the
    // factor is 2 and a 10 pixel drag moves the egg 20 units.
    const Vec2 step = pixels * (self->Width() / self->ScreenRect().Size().x);
    icon->Object()->SetLocalPosition(icon->Object()->LocalPosition().XY() + step);
}

// The nests keep their places; it is the eggs that change over.
void UIPanel_TumlinStoreHouseSlot::DropEgg() {
    // The target is chosen by the centre of the dragged icon, not by the pointer, so it must be
    // found before the icon is put back in its nest.
    const auto other = panel->DropSlotAt(icon->Object()->GetComponent<Widget>()->ScreenRect().Center());
    self->SetDepth(0);
    icon->Object()->SetLocalPosition(Vec2());
    if (!other || other == this)
        return;
    Store().SwitchEggPos(order, other->order);
    other->ShowEgg(Store().GetEgg(other->order));
    ShowEgg(Store().GetEgg(order));
    if (eggName.empty())
        return;
    // The egg received in exchange starts at the other nest and slides home to this one. If the
    // other nest was empty, this one is empty now and there is nothing to slide.
    icon->Object()->SetPosition(other->Object()->Position());
    Tweens::MoveToXY(icon->Object(), {}, k_swapSeconds);
    IgnoreInputFor(k_swapPauseSeconds);
}

void UIPanel_TumlinStoreHouse::Build(PanelBuilder<UIPanel_TumlinStoreHouse>& ui) {
    const auto body = ui.Dialog("Obj/TumlinHouse/tip1", &PopupUIBase::ClickCloseBtnEvent, 1160);
    ui->view = body.ScrollGrid("Nests", 580, 5).Gap(14);
    const auto buttons = body.Row("Buttons");
    buttons.IconButton("Help", "Icon_Info", &UIPanel_TumlinStoreHouse::OpenTip, 96);
    buttons.Button("StoreAll", "Obj/TumlinHouse/tip2", &UIPanel_TumlinStoreHouse::StoreAll);
    buttons.Button("Book", "Obj/TumlinHouse/tip3", &UIPanel_TumlinStoreHouse::OpenBook, ButtonStyle::Blue);
}

void UIPanel_TumlinStoreHouse::OnRefresh() {
    // Slots are added up to the largest cell count and reused afterwards. Keeping them lets
    // InfoData compare old and new contents and pop in just the new eggs.
    while (int(oldSlots.size()) < Store().GetMaxNumWithBattlePass())
        oldSlots.push_back(AddPart<UIPanel_TumlinStoreHouseSlot>(UiNode(view->content->Object()),
                                                                 "Nest" + ToText(oldSlots.size() + 1)));
    int cell = 0;
    for (const auto& slot : oldSlots)
        slot->InfoData(this, ++cell);
}

Ref<UIPanel_TumlinStoreHouseSlot> UIPanel_TumlinStoreHouse::DropSlotAt(Vec2 screenPoint) const {
    for (const auto& slot : oldSlots)
        if (slot->CanTakeDropAt(screenPoint))
            return slot;
    return {};
}

void UIPanel_TumlinStoreHouse::OpenTip() {
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_TumlinStoreHouseTip", UIShowLayer::Tip);
}

void UIPanel_TumlinStoreHouse::StoreAll() {
    // The refresh is handed over as a callback, and the nests that were filled then pop in.
    Store().AutoSetEgg(Bind(this, &UIPanel_TumlinStoreHouse::OnRefresh));
}

void UIPanel_TumlinStoreHouse::OpenBook() {
    // A second tap while the panel is closing would otherwise ask for the book again.
    if (IsClosing())
        return;
    ClickCloseBtnEvent();
    InLevel_UIEventHandler::Instance()->ShowDragonBook();
}

void UIPanel_TumlinStoreHouseTip::Build(PanelBuilder<UIPanel_TumlinStoreHouseTip>& ui) {
    const auto body = ui.Dialog("Obj/TumlinHouse/tip1", &PopupUIBase::ClickCloseBtnEvent);
    body.Image("House", "Tumlin_house", 220);
    for (const char* line : {"tip4", "tip5", "tip6"})
        body.Text(std::string("Obj/TumlinHouse/") + line, line);
}
