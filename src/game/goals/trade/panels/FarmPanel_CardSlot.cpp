/*
 * Shows one order of the trade board, or its locked state, and carries out the slot's buttons.
 * InfoSelf supplies the index, price and order that the other methods rely on, so it has to run
 * before them. The order is a copy, while the traded mark, cooldown and remaining refreshes are
 * read from FarmPanelManager whenever needed. Trade takes one of three paths: an ad, objects sent
 * to the boat, or a currency purchase. Work that ends later carries its own copies, because the
 * panel may have closed meanwhile.
 */
#include "game/goals/trade/panels/FarmPanel_CardSlot.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Purchases.h"
#include "game/goals/trade/Cargo.h"
#include "game/goals/trade/FarmPanelManager.h"
#include "game/goals/trade/LevelRefreshManager.h"
#include "game/goals/trade/panels/UIPanel_FarmPanel.h"
#include "game/hud/controller/Hud.h"
#include "game/level/input/CameraManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr float kDeliverySeconds = 1.5f;

// Looking the slot up by index lets callbacks reach its state without holding on to the card.
FarmPanelData::Slot& SlotState(int index) {
    return FarmPanelManager::Instance()->farmPanelData->slots.at(index);
}

// Shown where the draw found no order.
FarmEventBaseData StandInOrder() {
    return {"Daily-022", 90, 0, 90, "Green_Tree_1", "3, 5", "Dragon_Crimson_0", 2, 5};
}

void CompleteOrder(const FarmEventBaseData& order, int index) {
    FarmPanelManager::Instance()->CompleteTrade(order, index);
    AudioManager::Play(AudioManager::SFX_Divo_QuestConditionComplete);
}

// An object of that kind, or else one of its chain.
Ref<DrawnObject> FindExample(const std::string& prefabName) {
    Shared<MatchObjectDefinition> wanted;
    // A name without an object definition gives an empty result, which the caller has to test.
    if (!MatchObjectDefinition::TryGetValue(prefabName, wanted))
        return {};
    // Icons are drawn objects too, and are left out so that the camera is not sent to one.
    const auto objects =
        Lists::Where(DrawnObject::GetAllDrawnObjects(), [](const auto& object) { return object && !object->IsIcon; });
    // An exact match wins; otherwise the first object sharing the chain key is taken, whatever its
    // place in the chain.
    const auto same = Lists::Find(objects, [&](const auto& object) { return object->Definition == wanted; });
    return same ? same : Lists::Find(objects, [&](const auto& object) {
        return object->Definition->m_locKey_Chain == wanted->m_locKey_Chain;
    });
}

void CloseBoard() {
    if (const auto panel = UIPanel_FarmPanel::FindOpen())
        panel->ClickCloseBtnEvent();
}

} // namespace

void FarmPanel_CardSlot::Build(PanelBuilder<FarmPanel_CardSlot>& ui) {
    const auto self = ui.Panel();
    const auto describe = [](const std::string& item) {
        UIGlobal::ShowDrawnObjectInfoWindow(UIGlobal::GetGiftRewardShowPrefabName(item));
    };
    const auto card = ui.Size(292, 236).Card("Card").Fill().Padding(0);

    const auto open = card.Layer("Open");
    ui->openObj = open;
    // The click handlers read `datas` when tapped, not while building, because InfoSelf fills it
    // later and may replace it.
    ui->openIcon_1 =
        GameUi::Icon(open, "Asked", 92).At(-76, 56).OnClick([=] { describe(self->datas.Requested_Item_ID); });
    // Stands in the same spot as the asked item's icon; ShowOrder keeps exactly one of the two
    // visible.
    ui->m_adIcon = open.Image("Ad", "Icon_Ad", 88).At(-76, 56);
    ui->openLabel_1 = open.Label("Have").FontSize(28).Size(140, 34).OneLine().At(-72, -6);
    open.Image("For", "Arrow_Green", 44).Rotate(90).At(0, 52);
    ui->openIcon_2 = GameUi::Icon(open, "Paid", 92).At(76, 56).OnClick([=] { describe(self->datas.Reward_ID); });
    ui->openLabel_2 = open.Label("Count").FontSize(28).At(76, -6);
    const auto buttons = open.Row("Buttons").Gap(8).Scale(0.6f).At(0, -66);
    ui->tradeObj = buttons;
    ui->openTradeButton = buttons.Button("Trade", "ShipTrade/Tips6", &FarmPanel_CardSlot::Trade).Width(220);
    ui->openGoButton =
        buttons.Button("Find", "ShipTrade/Tips7", &FarmPanel_CardSlot::FindObjects, ButtonStyle::Blue).Width(200);
    // Shares its place with the trade buttons, and ShowOrder switches between them by the slot's
    // traded mark.
    const auto done = open.Row("Traded").Gap(6).At(0, -66);
    ui->okObj = done;
    done.Image("Check", "Icon_Check", 52);
    ui->completeLabel = done.Label("Status").FontSize(28);

    const auto locked = card.Layer("Locked");
    ui->closeObj = locked;
    locked.Image("Lock", "Icon_Lock", 72).At(0, 66);
    ui->closeLabel = locked.Label("Power").FontSize(24).Size(260, 40).At(0, 4);
    ui->costButton = locked.PriceButton("Unlock", &FarmPanel_CardSlot::AskToBuy).Scale(0.62f).At(0, -64);
}

// A locked slot gets its order copied as well, but shows only the price and the camp's power
// against the level. The price is kept for AskToBuy.
void FarmPanel_CardSlot::InfoSelf(int slotIndex, bool isOpen, int level, int gems) {
    index = slotIndex;
    cost = gems;
    datas = SlotState(index).order.value_or(StandInOrder());
    openObj->SetActive(isOpen);
    closeObj->SetActive(!isOpen);
    if (isOpen)
        return ShowOrder();
    GameUi::SetPrice(costButton, CurrencyID::Premium, cost);
    closeLabel->SetText(Format("[8E4420]{0}[33801A]{1}[-]/{2}",
                               ScriptLocalization::Get("Dialogs/Dialog_DragonBook_TotalDragonPowerLabel"),
                               UIGlobal::GetHomeTumlinsPower(), level));
}

void FarmPanel_CardSlot::ShowOrder() {
    // An ad order asks for no goods, so Cargo is not consulted and the order always counts as
    // ready.
    const int have = AsksForAd() ? 0 : Cargo::Available(datas.Requested_Item_ID);
    const bool canTrade = AsksForAd() || have >= datas.Requested_Amount;
    m_adIcon->SetActive(AsksForAd());
    openIcon_1->Object()->SetActive(!AsksForAd());
    if (!AsksForAd())
        openIcon_1->Show(UIGlobal::GetGiftRewardShowPrefabName(datas.Requested_Item_ID));
    openIcon_2->Show(UIGlobal::GetGiftRewardShowPrefabName(datas.Reward_ID));
    openLabel_1->SetText(Format("[8E4420][33801A]{0}[-]/{1}", have, datas.Requested_Amount));
    openLabel_2->SetText(Format("[8E4420]x{0}", datas.Reward_Amount));
    okObj->SetActive(SlotState(index).isTraded);
    tradeObj->SetActive(!SlotState(index).isTraded);
    // Holding 2 of 3 greys the trade button and offers the search; holding 3 does the reverse. The
    // count may change after this is drawn, so SendObjects counts again.
    openTradeButton->SetGrey(!canTrade);
    openGoButton->SetActive(!canTrade);
    RefreshCoolDown();
}

void FarmPanel_CardSlot::Update() {
    if (!WholeSecondPassed(timer))
        return;
    const FarmPanelData::Slot& slot = SlotState(index);
    // A new order is drawn only for a traded slot that has a refresh left and whose cooldown has
    // passed. With no refreshes left, the slot stays traded and keeps its completed text.
    if (slot.isTraded && slot.leftRefreshTimes >= 1 &&
        slot.nextCanRefreshTime < TimeSystem::ServerUtcNow().ToUnixTimeMilliseconds())
        FarmPanelManager::Instance()->RandomOneTask(index);
    else
        RefreshCoolDown();
}

// The stored time is Unix milliseconds and is compared with the server's UTC clock, not the
// device's. For an untraded slot the text is set too, but its row is hidden.
void FarmPanel_CardSlot::RefreshCoolDown() {
    const FarmPanelData::Slot& slot = SlotState(index);
    const TimeSpan left = DateTime::FromUnixTimeMilliseconds(slot.nextCanRefreshTime) - TimeSystem::ServerUtcNow();
    completeLabel->SetText(slot.isTraded && slot.leftRefreshTimes >= 1
                               ? Hud::ThreeUnits(left)
                               : ScriptLocalization::Get("Script/Daily_Quest_Complete"));
}

void FarmPanel_CardSlot::Trade() {
    // One pair of delivery counters serves the whole board, so while 2 of 3 objects have arrived
    // no slot can trade; a second delivery would reset the count of the first. At rest both are 0,
    // which passes.
    if (SlotState(index).isTraded || !FarmPanelManager::Instance()->IsCompleted())
        return;
    // The panel, and this slot with it, may be gone by the time the order is paid.
    const auto complete = [order = datas, slot = index] { CompleteOrder(order, slot); };
    const CurrencyID currency = Cargo::CurrencyOf(datas.Requested_Item_ID);
    if (AsksForAd()) {
        AdManager::PlayAd(ADTag::FarmTrade, complete);
    } else if (currency == CurrencyID::NONE) {
        // No currency means the order asks for objects in the camp. A currency order instead hands
        // Purchases the order and slot directly, so `complete` goes unused there and the sound is
        // played in that branch.
        SendObjects(complete);
    } else if (Purchases::BuyTradeOrder(FarmEventBaseData(datas), index)) {
        AudioManager::Play(AudioManager::SFX_Divo_QuestConditionComplete);
    }
}

void FarmPanel_CardSlot::SendObjects(Action<> delivered) {
    auto objects = Cargo::ObjectsOf(datas.Requested_Item_ID);
    if (Lists::Count(objects) < datas.Requested_Amount)
        return Toast::ShowTip("NewDailyDeals/Tips2", InfoTextColorID::Green, TextTypeID::LocKey);
    // With 7 objects and an amount of 5, the first five are sent. The lower bound of 0 stops a
    // negative amount from turning into a huge size.
    objects.resize(std::max(datas.Requested_Amount, 0));
    // With nothing to send no arrival would ever complete the order, and cargo.front() below needs
    // at least one element.
    if (objects.empty())
        return delivered();
    // Closing the board may take this slot with it, so from here on the code works with locals and
    // the callback only.
    CloseBoard();
    const auto board = FarmPanelManager::Instance();
    const Vec3 boat = LevelRefreshManager::Instance()->BoatPoint->Position();
    board->nowHitNum = 0;
    // Both counters are set before anything is sent, because arrivals are measured against them.
    board->totalHitNum = Lists::Count(objects);
    const Action<> arrived = [board, delivered] {
        // For three objects the first two arrivals stop here and the third completes the order, so
        // the reward is paid once.
        if (++board->nowHitNum != board->totalHitNum)
            return;
        // Paying comes before the board is queued again, so the reopened board finds the slot
        // already traded.
        delivered();
        if (!PlayState::IsChangingScenes)
            Hud::Queue(UIPanel_FarmPanel::kTemplateKey, UIShowLayer::Popup);
    };
    const auto cargo = Lists::Select(objects, [&](const auto& object) {
        return Cargo::Send(object, boat + Vec3(0, 0.8), kDeliverySeconds, arrived);
    });
    CameraManager::Instance()->SetFollowTarget(cargo.front(), false);
}

void FarmPanel_CardSlot::FindObjects() {
    constexpr float kArrowSeconds = 5;
    CloseBoard();
    Toast::ShowTip("ShipTrade/Tips5", InfoTextColorID::Green, TextTypeID::LocKey);
    // The tip appears whether or not an example exists; the arrow and camera move need one.
    if (const auto example = FindExample(datas.Requested_Item_ID)) {
        example->AddArrowWithTimer(kArrowSeconds);
        CameraManager::Instance()->SetCameraCenterOffset();
        CameraManager::Instance()->SetFollowTarget(example, true);
    }
}

void FarmPanel_CardSlot::AskToBuy() {
    // The slot and price are copied, so the amount charged is the one named in the question, even
    // if the card has changed or gone.
    const auto buy = [slot = index, gems = cost] {
        // Tested on confirmation, not when the question opens, so a slot bought in the meantime is
        // not charged again.
        if (SlotState(slot).isBought || !Currencies::CanAffordOrTip(CurrencyID::Premium, gems))
            return;
        Purchases::BuyTradeSlot(slot, gems);
        if (const auto panel = UIPanel_FarmPanel::FindOpen())
            panel->OnRefresh();
    };
    const auto question = MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"),
        Text::Replace(ScriptLocalization::Get("ShipTrade/Tips8"), "{0}", ToText(cost)), UIBtnType::Green,
        ScriptLocalization::Get("Dialogs/Event_Time_Limited_Offer_Button"), buy);
    UIManager::Instance()->OpenUIPanel(question, UIShowLayer::PopupFront, ShowUIType::RefreshSame);
}
