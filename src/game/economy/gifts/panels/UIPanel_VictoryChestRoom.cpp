/*
 * Shows the chest room and the buy-now popup, and turns presses into VictoryChestManager calls.
 * Both panels read a chest afresh from chestsInventory by chestIndex, so the manager's inventory
 * is the shared state and the widgets keep little more than what they last showed. While the room
 * is shown, UpdatedChests runs RefreshChests, which gives each slot its index and then lets
 * SetChest pick a view from the chest's state. In between, Update moves the bar and reports a
 * chest whose time has run out. A press that can neither collect nor start a chest opens the
 * popup, which buys or collects and then closes the room too.
 */
#include "game/economy/gifts/panels/UIPanel_VictoryChestRoom.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/panels/UI_ChestRoom_Item_AD.h"
#include "game/economy/spend/Spend.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/UIPanel_Dialogue_AdConfirm.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Kivo/UIPanel_VictoryChestRoom", Component_Kivo_ModalVictoryChestRoom);
REGISTER_PANEL("Kivo/UIPanel_VictoryChestRoom_Item", Component_Kivo_VictoryChestRoom_ChestItem);
REGISTER_PANEL(PurchaseConfirmationDefinition::kTemplate, Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem);

namespace {

// Must equal the name registered for the room above: the slot and the popup both close the room by
// this string.
constexpr const char* kRoomTemplate = "Kivo/UIPanel_VictoryChestRoom";
// Added to the value of a running bar, so that a chest just started shows a sliver instead of an
// empty bar.
constexpr float kTimerSliderPrefillValue = 0.01f;
constexpr float kIconScale = 1.1f;
constexpr float kPunchStrength = 1.5f;
// Within a chest's card, and the longest word of a button scaled to its row of actions.
constexpr float kCardInside = 286;
// Measured before the button's own scale: at 0.85 the longest word takes 260 * 0.85 = 221 of the
// slot's 280 wide row, and at 1 it takes 260 of the popup's 320.
constexpr float kActionWord = 260;

std::string TwoUnits(TimeSpan span) {
    return UIGlobal::GetFormatTime(span, 2);
}

// A part that was not built is skipped, so callers can switch parts without checking each one.
void SetShown(Ref<SceneObject> object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// The bars and the text over them, in one place of a chest's card.
UiNode BuildBars(const UiNode& parent, VictoryChestLook& look, Ref<SceneObject>& progressFrame) {
    const auto bars = parent.Box("Bars", 270, 46);
    // The same node is kept twice: as an object to show or hide, and as a slider to fill.
    const UiNode progress = bars.ProgressBar("Progress", 270, 46);
    progressFrame = progress;
    look.unlockingBar = progress;
    // A second bar, full from the start, stands in for the running one, so becoming ready means
    // swapping bars and not changing a value.
    const UiNode ready = bars.ProgressBar("ReadyBar", 270, 46).Hidden();
    Ref<Slider>(ready)->SetValue(1);
    look.readyBar = ready;
    look.progressLabel = bars.Number("ProgressLabel").FontSize(26);
    return bars;
}

// The buy-now button, which names its gem price, and the collect button of a chest; the chest shows one at a time.
void BuildBuyAndCollect(const UiNode& actions, const UiHandler<>& pressed, float scale, VictoryChestLook& look,
                        Ref<SceneObject>& buyButton, Ref<SceneObject>& openNowLabel, Ref<SceneObject>& collectButton,
                        Ref<Label>& collectLabel) {
    const UiNode buy = actions.PriceButton("Buy", pressed).Scale(scale);
    const Ref<PriceButton> price = buy;
    price->SetPrice("0", GameUi::CurrencyPicture(CurrencyID::Premium));
    price->SetCaption(ScriptLocalization::Get("ScreenUI/ChestRoot/GetNow"));
    // The picture and the price share the button with the caption, which therefore gets 260 - 130
    // = 130.
    UiNode(price->caption->Object()).MaxSize(kActionWord - 130);
    buyButton = buy;
    openNowLabel = price->caption->Object();
    look.gemIcon = price->icon->Object();
    look.gemLabel = price->amount;
    const UiNode collect = actions.Button("Collect", "Script/Chest_Room_Collect", pressed).Scale(scale);
    collect.Find("Label").MaxSize(kActionWord);
    collectButton = collect;
    collectLabel = collect;
}

} // namespace

// Draws the chest under a key of prefab name and state. A chest that goes from Locked to Unlocking
// keeps its prefab but gets a new key, so it is drawn and bounces again.
void VictoryChestLook::ShowChest(const VictoryChestVO& slot, float punchSeconds) {
    // The room is told of every frame in which a started chest is ready; the chest bounces only when its look changes.
    const std::string shown = Concat(slot.m_chestPrefabName, "/", EnumName(slot.GetState()));
    // An icon whose drawing was cleared is drawn again even when the key still matches.
    if (shown == m_shown && icon->HasDrawnObject())
        return;
    m_shown = shown;
    icon->SetIconScale(kIconScale);
    icon->Show(slot.m_chestPrefabName);
    Tween::PunchScale(icon->Object(), "Punch Chest", punchSeconds, kPunchStrength);
    const auto definition = slot.Definition();
    // A chest without a definition is named by its prefab, so the label is not left with the
    // previous chest's name.
    nameLabel->SetText(definition ? definition->Name() : slot.m_chestPrefabName);
}

// The colour is a warning and does not block the button: a press on a price beyond the player's
// gems still reaches ConfirmPurchase, which shows the not-enough message.
void VictoryChestLook::ShowGemCost(const VictoryChestVO& slot) {
    const int cost = slot.TapGemCost();
    gemLabel->SetText(Format("{0}", cost));
    gemLabel->SetColor(Currencies::CanAfford(CurrencyID::Premium, cost) ? Color()
                                                                        : Currencies::Color_CurrencyTextUnaffordable);
}

void VictoryChestLook::ShowProgress(const VictoryChestVO& slot) {
    progressLabel->SetText(slot.GetFormattedTimeRemaining());
    // A share of 0.25 is drawn as 0.26, and a share of 0 as 0.01.
    unlockingBar->SetValue(slot.GetRemainingTimePercentage() + kTimerSliderPrefillValue);
}

// Builds the parts of all five views into one card; afterwards ShowView just switches them on and
// off. The stage and the action buttons share ChestPressed, which decides by the chest's state, so
// what a press does does not depend on which of them took it.
void Component_Kivo_VictoryChestRoom_ChestItem::Build(PanelBuilder<Component_Kivo_VictoryChestRoom_ChestItem>& ui) {
    const auto card = ui.Size(310, 520).Card("Slot").Gap(8).Padding(12);
    // Long names and words shrink to keep within the card, so that the cards stand apart and their buttons on them.
    ui->look.nameLabel = card.Heading("", "Name").FontSize(30).OneLine().MaxSize(kCardInside);
    const auto stage = card.Box("Stage", 260, 220).OnClick(&Component_Kivo_VictoryChestRoom_ChestItem::ChestPressed);
    stage.Image("Floor", "ChestRoom_Slot", 240);
    const UiNode icon = GameUi::Icon(stage, "Icon", 190);
    ui->chestIcon = icon;
    ui->look.icon = icon;
    ui->chestIcon = stage.IconButton("Info", "Icon_Info", &Component_Kivo_VictoryChestRoom_ChestItem::ChestClick, 56)
                        .Anchor(Side::TopRight, 4, 4)
                        .Object();
    ui->emptyLabel = stage.Number("Empty").Term("ScreenUI/ChestRoot/Empty").FontSize(34);
    ui->findChestsLabel = card.Small("ScreenUI/ChestRoot/FindOtherChest", "FindChests").Width(270);
    BuildBars(card, ui->look, ui->progressFrame);
    // The buttons lie on top of each other in this box, so a view must show at most one of them.
    const auto actions = card.Box("Actions", 280, 96);
    ui->startUnlockingButton = actions
                                   .Button("StartUnlock", "ScreenUI/ChestRoot/StartUnlock",
                                           &Component_Kivo_VictoryChestRoom_ChestItem::ChestPressed)
                                   .Scale(0.85f);
    UiNode(ui->startUnlockingButton).Find("Label").MaxSize(kActionWord);
    const UiNode cant = actions
                            .Button("CantUnlock", "ScreenUI/ChestRoot/CantUnlock",
                                    &Component_Kivo_VictoryChestRoom_ChestItem::ChestPressed)
                            .Scale(0.85f);
    cant.Find("Label").MaxSize(kActionWord);
    // The button keeps ChestPressed as its handler, which offers the buy-now popup for a locked
    // chest that can't be started.
    Ref<Widget>(cant)->SetGrey(true);
    ui->cantUnlockButton = cant;
    BuildBuyAndCollect(actions, &Component_Kivo_VictoryChestRoom_ChestItem::ChestPressed, 0.85f, ui->look,
                       ui->buyButton, ui->openNowLabel, ui->collectButton, ui->collectLabel);
    const auto ad = card.Row("Ad").Gap(6);
    ad.IconButton("Watch", "Icon_Ad", &Component_Kivo_VictoryChestRoom_ChestItem::ClickADBtn, 70);
    ui->adLabel = ad.Number("Hours", "-2").FontSize(30);
    ui->adContainer = ad;
}

// The words are looked up at each enabling and not just once in Build, so they follow the language
// in use at that time.
void Component_Kivo_VictoryChestRoom_ChestItem::OnEnable() {
    collectLabel->SetText(ScriptLocalization::Get("Script/Chest_Room_Collect"));
    adLabel->SetText(Text::Trim("-2" + ScriptLocalization::Get("UI/Time/Hour")));
}

// Records the view and sets which parts are visible, but fills in no texts or bar values; the
// caller does that afterwards. Update compares m_view to tell whether the ready look is already
// up.
void Component_Kivo_VictoryChestRoom_ChestItem::ShowView(View view) {
    m_view = view;
    const bool empty = view == View::Empty;
    SetShown(progressFrame, view == View::StartUnlock || view == View::CantUnlock || view == View::Unlocking);
    // In StartUnlock the gem picture keeps its last setting, which does not show, as it is part of
    // the buy button hidden below.
    if (view != View::StartUnlock)
        SetShown(look.gemIcon, view == View::Unlocking);
    SetShown(look.nameLabel->Object(), !empty);
    SetShown(emptyLabel, empty);
    SetShown(openNowLabel, view == View::Unlocking);
    SetShown(findChestsLabel, empty);
    SetShown(look.readyBar, view == View::Ready);
    SetShown(look.progressLabel->Object(), !empty);
    SetShown(buyButton, view == View::Unlocking);
    SetShown(cantUnlockButton, view == View::CantUnlock);
    SetShown(startUnlockingButton, view == View::StartUnlock);
    SetShown(collectButton, view == View::Ready);
    SetShown(look.icon->Object(), !empty);
    SetShown(chestIcon, !empty);
    // CanWatchAd is asked here and not in Update, so the offer comes or goes with the next change
    // of view.
    SetShown(adContainer, view == View::Unlocking && VictoryChestManager::CanWatchAd());
    // Dropping the drawing and its key makes the next chest in this slot draw and bounce, even if
    // it has the prefab and state of the one that left.
    if (empty) {
        look.icon->Clear();
        look.m_shown.clear();
    }
}

// Brings the whole slot in line with its chest. An empty slot returns early, as it has no chest to
// name or draw; the other states end in ShowChest, which does nothing when the look is unchanged.
// chestIndex must be set before this is called.
void Component_Kivo_VictoryChestRoom_ChestItem::SetChest() {
    const VictoryChestVO& slot = Slot();
    switch (slot.GetState()) {
    case VictoryChestState::Empty: ShowView(View::Empty); return;
    case VictoryChestState::Locked:
        ShowView(VictoryChestManager::CanStartUnlocking() ? View::StartUnlock : View::CantUnlock);
        // No clock runs yet, so the full time from the definition is shown. The bar is set to a
        // plain 0, without the prefill, to look different from a chest just started.
        look.progressLabel->SetText(TwoUnits(slot.TimeToUnlockFromDefinition()));
        look.unlockingBar->SetValue(0);
        break;
    case VictoryChestState::Unlocking:
        ShowView(View::Unlocking);
        look.ShowGemCost(slot);
        look.ShowProgress(slot);
        break;
    case VictoryChestState::Ready:
        ShowView(View::Ready);
        look.progressLabel->SetText(ScriptLocalization::Get("Script/Victory_Chest_Misc_5"));
        break;
    }
    look.ShowChest(slot, 0.15f);
}

// Runs each frame but works just for a started chest. Reaching the ready branch needs IsUnlocking
// to hold still when the time is up.
void Component_Kivo_VictoryChestRoom_ChestItem::Update() {
    const VictoryChestVO& slot = Slot();
    if (!slot.IsUnlocking())
        return;
    if (slot.IsReady()) {
        // The parts are switched once, on the first ready frame, while ChestIsNowReady below is
        // called for as long as the chest stays in this state.
        if (m_view != View::Ready) {
            ShowView(View::Ready);
            look.progressLabel->SetText(ScriptLocalization::Get("Script/Victory_Chest_Misc_5"));
        }
        VictoryChestManager::ChestIsNowReady();
        return;
    }
    look.ShowProgress(slot);
}

// One press handler for the slot: a ready chest is collected, a locked one is started if the
// manager allows it, and otherwise the buy-now popup opens. An empty slot ignores the press.
void Component_Kivo_VictoryChestRoom_ChestItem::ChestPressed() {
    const VictoryChestVO& slot = Slot();
    switch (slot.GetState()) {
    case VictoryChestState::Ready:
        // Delivery comes before CollectChest, because both find the chest by its index and
        // collecting empties that place.
        VictoryChestManager::DeliverChest(chestIndex);
        // Outside a home area the room stays open and the slot simply turns empty; the popup, by
        // contrast, closes the room wherever the player is.
        if (PlayState::InAHomeArea())
            UIManager::Instance()->CloseUIPanel(kRoomTemplate);
        AudioManager::Play(AudioManager::SFX_VictoryChest_TapCollect);
        VictoryChestManager::CollectChest(chestIndex, false);
        ShowView(View::Empty);
        return;
    case VictoryChestState::Locked:
        if (VictoryChestManager::CanStartUnlocking()) {
            VictoryChestManager::StartUnlocking(chestIndex);
            // The slot turns to the running look at once, with time and price filled in from the
            // state StartUnlocking has just set.
            ShowView(View::Unlocking);
            look.ShowProgress(Slot());
            look.ShowGemCost(Slot());
            AudioManager::Play(AudioManager::SFX_VictoryChest_TapUnlock);
            return;
        }
        // A locked chest that can't be started now is offered for gems, just like one already
        // running.
        [[fallthrough]];
    case VictoryChestState::Unlocking:
        // The popup gets the index and not the chest, so it reads the current state itself and
        // follows changes while it is open.
        UIManager::Instance()->OpenUIPanel(MakeShared<PurchaseConfirmationDefinition>(chestIndex),
                                           UIShowLayer::PopupFront, ShowUIType::AddFirst);
        return;
    case VictoryChestState::Empty: return;
    }
}

void Component_Kivo_VictoryChestRoom_ChestItem::ChestClick() {
    if (Slot().IsNotEmpty())
        UIGlobal::ShowDrawnObjectInfoWindow(Slot().m_chestPrefabName);
}

// The offer may have been shown while an ad was available and be pressed when there is none; the
// row is then hidden and nothing opens.
void Component_Kivo_VictoryChestRoom_ChestItem::ClickADBtn() {
    if (!AdManager::HasRewardAd()) {
        SetShown(adContainer, false);
        return;
    }
    // The index is copied so that the callback does not need this item, which may be gone by the
    // time the ad ends.
    const int index = chestIndex;
    const auto speedUp = [index] {
        VictoryChestManager::SpeedUpByAd(index);
        Toast::ShowTip("-2" + ScriptLocalization::Get("UI/Time/Hour"), InfoTextColorID::Blue, TextTypeID::Text);
    };
    UIManager::Instance()->OpenUIPanel(
        MakeShared<UIPanelData_AD>(ScriptLocalization::Get("Script/RV_VictoryChestSpeed_GetDialog_Header"),
                                   ScriptLocalization::Get("Script/RV_VictoryChestSpeed_GetDialog_Body"),
                                   ADTag::ChestRoom, false, VictoryChestManager::kNotificationAdKey, true, speedUp),
        UIShowLayer::PopupNear, ShowUIType::AddFirst);
}

void Component_Kivo_ModalVictoryChestRoom::Build(PanelBuilder<Component_Kivo_ModalVictoryChestRoom>& ui) {
    const auto body = ui.Dialog("ScreenUI/ChestRoot/Title", &Component_Kivo_ModalVictoryChestRoom::ClickCloseBtnEvent,
                                Theme::kWideDialogWidth);
    body.Text("ScreenUI/ChestRoot/Describe", "Describe");
    // With three slots and the ad card, the row takes 4 * 310 + 3 * 16 = 1288 across.
    const auto row = body.Row("Chests").Gap(16);
    // The order matters: RefreshChests gives the item at place k the index k.
    for (int k = 0; k < VictoryChestManager::chestCount; ++k)
        ui->chestItems.push_back(AddPart<Component_Kivo_VictoryChestRoom_ChestItem>(row, "Chest" + ToText(k)));
    // The daily chest that ads open.
    AddPart<UI_ChestRoom_Item_AD>(row, "ADChest");
}

void Component_Kivo_ModalVictoryChestRoom::InitPanel() {
    PopupUIBase::InitPanel();
    InitByDefaultFormat();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
    SetMaskAction(&Component_Kivo_ModalVictoryChestRoom::ClickCloseBtnEvent);
}

// Listening starts before the first refresh. Changes made while the room was hidden were not
// heard, and the refresh catches up on them.
void Component_Kivo_ModalVictoryChestRoom::OnShowBegin() {
    VictoryChestManager::UpdatedChests.Add(this, &Component_Kivo_ModalVictoryChestRoom::RefreshChests);
    RefreshChests();
}

// Undoes the Add of OnShowBegin; a handler left behind would still be called for a room that is
// gone, and showing the room again would add a second one.
void Component_Kivo_ModalVictoryChestRoom::OnHideBegin() {
    VictoryChestManager::UpdatedChests.RemoveAll(this);
}

// Stops at the shorter of the inventory and the built items. The index is set before SetChest,
// which reads the chest through it; left at its default of 0, each item would show the first
// chest.
void Component_Kivo_ModalVictoryChestRoom::RefreshChests() {
    for (int k = 0; k < VictoryChestManager::chestCount && k < Lists::Count(chestItems); ++k) {
        chestItems[k]->chestIndex = k;
        chestItems[k]->SetChest();
    }
}

void Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem::Build(
    PanelBuilder<Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem>& ui) {
    const auto body = ui.Dialog("ScreenUI/ChestRoot/OpenNow_Title",
                                &Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem::ClickCloseBtnEvent);
    ui->look.nameLabel = body.Heading("", "Name");
    const auto stage = body.Box("Stage", 260, 220);
    stage.Image("Floor", "ChestRoom_Slot", 240);
    ui->look.icon = GameUi::Icon(stage, "Icon", 190);
    ui->otherUnlockLabel = body.Small("ScreenUI/ChestRoot/OtherUnlocking", "OtherUnlocking").Width(600);
    ui->readyInLabel = body.Small("ScreenUI/ChestRoot/ReadyIn", "ReadyIn");
    // BuildBars has to hand back a frame, but the popup has no use for it: SetChest hides the bar
    // through unlockingBar's object.
    Ref<SceneObject> frame;
    BuildBars(body, ui->look, frame);
    const auto actions = body.Box("Actions", 320, 100);
    BuildBuyAndCollect(actions, &Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem::ButtonPressed, 1, ui->look,
                       ui->buyButton, ui->openNowLabel, ui->collectButton, ui->collectLabel);
}

void Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem::InitPanel() {
    PopupUIBase::InitPanel();
    InitByDefaultFormat();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
}

void Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem::InitFromDefinition(
    const Shared<ModalDialogDefinition>& definition) {
    // With three slots an id of 5 becomes 2 and an id of -1 becomes 0, so the at() in Slot stays
    // in range. A definition of another type leaves the index as it is.
    if (const auto confirmation = definition.As<PurchaseConfirmationDefinition>())
        chestIndex = Math::Clamp(confirmation->ChestId, 0, VictoryChestManager::chestCount - 1);
    SetChest();
    collectLabel->SetText(ScriptLocalization::Get("Script/Chest_Room_Collect"));
}

// Sets the popup by state: a ready chest shows the collect button, any other the buy button with
// its price. The note about another chest belongs to Locked, the running bar to Unlocking.
void Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem::SetChest() {
    const VictoryChestVO& slot = Slot();
    const VictoryChestState state = slot.GetState();
    const bool ready = state == VictoryChestState::Ready;
    SetShown(look.gemIcon, !ready);
    SetShown(openNowLabel, !ready);
    SetShown(look.unlockingBar->Object(), state == VictoryChestState::Unlocking);
    SetShown(look.readyBar, ready);
    SetShown(readyInLabel, state != VictoryChestState::Locked);
    SetShown(otherUnlockLabel, state == VictoryChestState::Locked);
    SetShown(buyButton, !ready);
    SetShown(collectButton, ready);
    if (ready) {
        look.progressLabel->SetText(ScriptLocalization::Get("Script/Victory_Chest_Misc_5"));
        Ref<Label>(readyInLabel->GetComponent<Label>())
            ->SetText(ScriptLocalization::Get("Script/Victory_Chest_Misc_5"));
    } else if (state == VictoryChestState::Unlocking) {
        look.ShowProgress(slot);
    } else {
        look.progressLabel->SetText(TwoUnits(slot.TimeToUnlockFromDefinition()));
    }
    if (!ready)
        look.ShowGemCost(slot);
    // An emptied slot has no prefab to draw, so the last picture stays while the popup closes.
    if (slot.IsNotEmpty())
        look.ShowChest(slot, 0.25f);
}

void Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem::Update() {
    const VictoryChestVO& slot = Slot();
    if (!slot.IsUnlocking() || m_done)
        return;
    if (slot.IsReady()) {
        // The collect button serves as the mark that the ready look is already set, so SetChest
        // runs once and not on each later frame.
        if (collectButton && !collectButton->IsActiveSelf())
            SetChest();
        return;
    }
    look.ShowProgress(slot);
}

void Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem::ButtonPressed() {
    // A second press while the popup closes, or after the deal is done, would otherwise pay or
    // deliver again.
    if (IsClosing() || m_done)
        return;
    const VictoryChestState state = Slot().GetState();
    Log::Info(Concat("Victory chest ", chestIndex, " before: ", EnumName(state)));
    if (state == VictoryChestState::Locked || state == VictoryChestState::Unlocking)
        ConfirmPurchase();
    else if (state == VictoryChestState::Ready)
        CollectChest();
    // The state is read again, so the two log lines show what the press changed.
    Log::Info(Concat("Victory chest ", chestIndex, " after: ", EnumName(Slot().GetState())));
}

// The popup closes whatever the outcome. The room closes just after a successful purchase, so a
// player short of gems, or one whose purchase was refused, is back in the room.
void Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem::ConfirmPurchase() {
    ClickCloseBtnEvent();
    const int price = Slot().TapGemCost();
    if (!Currencies::CanAfford(CurrencyID::Premium, price)) {
        Currencies::ShowNotEnoughPremiumCurrency();
        ZoAnalyticsHelper::ia_analysis_action("ia_gems_lack");
        return;
    }
    if (!VictoryChestManager::BuyOpenNow(chestIndex))
        return;
    m_done = true;
    AudioManager::Play(AudioManager::SFX_VictoryChest_UnlockNow);
    Leave();
}

void Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem::CollectChest() {
    Open();
    Leave();
}

// m_done is set first, so that Update and further presses leave the chest alone while its place is
// being emptied.
void Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem::Open() {
    m_done = true;
    VictoryChestManager::DeliverChest(chestIndex);
    VictoryChestManager::CollectChest(chestIndex, true);
}

void Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem::Leave() {
    UIManager::Instance()->CloseUIPanel(kRoomTemplate);
    // After a purchase the popup is already closing and just the room is left to close; after
    // collecting, both are still open.
    if (!IsClosing())
        ClickCloseBtnEvent();
}
