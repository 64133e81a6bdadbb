/*
 * A UIPanelData_ModalEventTimedOffer record carries the event, offer and price to the dialog,
 * where InitFromDefinition checks it and Show writes the widgets once. After that only the time
 * left changes: Update refreshes it from ZoEventManager's current event, not from the record, and
 * hides the dialog when that event is gone or not live. Showing an offer also marks it as shown,
 * in a cached flag and in a stored one keyed by event name.
 */
#include "game/events/live/panels/Component_Kivo_ModalEventTimedOffer.h"

#include "game/core/time/SecondTick.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/Billing.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live/ZoTimedEventOfferManager.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Kivo/Component_Kivo_ModalEventTimedOffer", Component_Kivo_ModalEventTimedOffer);

namespace {

// Fixed text for the badge; it is not worked out from the price or the offer.
constexpr const char* kDiscount = "45%";

} // namespace

// The panel name passed to the base must match the name registered above, since it tells which
// panel the record is for.
UIPanelData_ModalEventTimedOffer::UIPanelData_ModalEventTimedOffer(Shared<ZoEventDefinition> event,
                                                                   Shared<ZoTimedEventOffer> offer, std::string price)
    : ModalDialogDefinition("Kivo/Component_Kivo_ModalEventTimedOffer", UIShowLayer::Popup),
      eventDefinition(std::move(event)),
      eventOffer(std::move(offer)),
      price(std::move(price)) {}

void Component_Kivo_ModalEventTimedOffer::Build(PanelBuilder<Component_Kivo_ModalEventTimedOffer>& ui) {
    const UiNode body = ui.Dialog("Script/Event_Offer_Title", &Component_Kivo_ModalEventTimedOffer::Hide, 900);
    ui->discountLabel = body.Badge("Discount").Find("Count");
    ui->timeLeft = body.Countdown("TimeLeft");
    const UiNode goods = body.Row("Goods").Gap(30);

    const UiNode currency = goods.Card("Currency").Gap(8);
    ui->currencyIcon = GameUi::Icon(currency, "Icon", 150);
    ui->currencyName = currency.Small("", "Name");
    ui->currencyAmount = currency.Number("Amount");

    const UiNode creature = goods.Card("Creature").Gap(8);
    ui->creatureIcon = GameUi::Icon(creature, "Icon", 150);
    ui->creatureName = creature.Small("", "Name");
    ui->creatureLevel = creature.Small("", "Level");
    ui->creatureCount = creature.Number("Count");

    const UiNode coins = goods.Card("Coins").Gap(8);
    coins.Image("Icon", GameUi::CurrencyPicture(CurrencyID::Emblems), 130);
    ui->softCurrency = coins.Number("Amount");

    // The button has no text until Show puts the price on it.
    ui->priceLabel = body.Button("Buy", "", &Component_Kivo_ModalEventTimedOffer::Purchase, ButtonStyle::Orange);
}

void Component_Kivo_ModalEventTimedOffer::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&Component_Kivo_ModalEventTimedOffer::Hide);
}

void Component_Kivo_ModalEventTimedOffer::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    // A record of another type, or one without an event or offer, leaves the widgets unfilled,
    // because Show dereferences both without a check.
    if (const auto record = definition.As<UIPanelData_ModalEventTimedOffer>();
        record && record->eventDefinition && record->eventOffer)
        Show(record->eventDefinition, record->eventOffer, record->price);
}

std::string Component_Kivo_ModalEventTimedOffer::ShownKey() {
    // The key uses the manager's current event, so an event named "Moon" gives "Offer shown for:
    // Moon" and each event name has its own flag.
    const Shared<ZoEventDefinition> event = ZoEventManager::eventDefinition;
    return "Offer shown for: " + (event ? event->GetEventName() : "");
}

bool Component_Kivo_ModalEventTimedOffer::OfferShown() {
    // The store is read on the first call only; later calls on this instance answer from the
    // cached value.
    if (!offerShown)
        offerShown = MMUtils::GetBool(ShownKey());
    return *offerShown;
}

void Component_Kivo_ModalEventTimedOffer::SetOfferShown(bool) {
    // The cache is set along with the store, so OfferShown answers true at once without reading
    // again.
    offerShown = true;
    MMUtils::SetBool(ShownKey(), true);
}

void Component_Kivo_ModalEventTimedOffer::Show(const Shared<ZoEventDefinition>& eventDefinition,
                                               const Shared<ZoTimedEventOffer>& eventOffer, const std::string& price) {
    // The test avoids writing to the store again for an offer already marked.
    if (!OfferShown())
        SetOfferShown(true);
    // The resource is optional: without it the name and icon keep what they had, while the amount
    // below is still written.
    if (eventOffer->ResourceDefinition) {
        currencyName->SetText(eventOffer->ResourceDefinition->ChainName());
        currencyIcon->Show(eventOffer->ResourceDefinition->PrefabName);
    }
    currencyAmount->SetText(Format("+{0}", eventOffer->ResourceAmount));
    timeLeft->SetText(ZoEventDefinition::FormatTimeSpanWithUnits(eventDefinition->GetTimeUntilEventEnds()));
    // The creature is optional too. Its level is put in brackets after the localized word, as in
    // "(Level 7)".
    if (const Shared<MatchObjectDefinition> creature = eventOffer->DragonDefinition) {
        creatureIcon->Show(creature->PrefabName);
        creatureLevel->SetText(
            Format("({0} {1})", ScriptLocalization::Get("Script/ObjectLevelLabel"), creature->ItemLevel));
        creatureName->SetText(creature->Name());
    }
    // The offer holds a single creature, so the count is a constant and not read from the offer.
    creatureCount->SetText(Format("+{0}", 1));
    softCurrency->SetText(Format("+{0}", eventOffer->GoldAmount));
    priceLabel->SetText(price);
    discountLabel->SetText(Format(ScriptLocalization::Get("Script/Discount_Off"), kDiscount));
}

void Component_Kivo_ModalEventTimedOffer::Update() {
    PopupUIBase::Update();
    // m_tick carries the elapsed time between calls, so the text and the event's state are checked
    // about once a second rather than every frame.
    if (!WholeSecondPassed(m_tick))
        return;
    const Shared<ZoEventDefinition> event = ZoEventManager::eventDefinition;
    if (event && event->GetEventState() == ZoEventState::Live)
        timeLeft->SetText(ZoEventDefinition::FormatTimeSpanWithUnits(event->GetTimeUntilEventEnds()));
    else
        Hide();
}

void Component_Kivo_ModalEventTimedOffer::Hide() {
    // The mask, the close button, Purchase and Update can all ask to hide; the test lets repeated
    // requests pass without effect once closing has begun.
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}

void Component_Kivo_ModalEventTimedOffer::Purchase() {
    // Stops a second click during closing from starting another purchase.
    if (IsClosing())
        return;
    // The product comes from the pack catalog, not from the offer on display. The dialog closes
    // whether or not there is one, without waiting for the purchase to finish.
    if (const auto product = PremiumCurrencyPackDefinition::GetTimedEventOffer())
        Billing::TryMakePurchase(product);
    Hide();
}
