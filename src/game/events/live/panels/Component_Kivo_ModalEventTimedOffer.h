#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class ZoEventDefinition;
struct ZoTimedEventOffer;

// Opens the timed-offer modal for an event, its offer and the offer's price as the store shows it.
class UIPanelData_ModalEventTimedOffer : public ModalDialogDefinition {
public:
    UIPanelData_ModalEventTimedOffer(Shared<ZoEventDefinition> event, Shared<ZoTimedEventOffer> offer,
                                     std::string price);

    Shared<ZoEventDefinition> eventDefinition;
    Shared<ZoTimedEventOffer> eventOffer;
    std::string price;
};

// Sells the live event's timed offer: event currency, one creature and soft currency, with a fixed discount badge
// and the time left in the event. It closes by itself once the event is no longer live.
class Component_Kivo_ModalEventTimedOffer : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalEventTimedOffer>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void Update() override;
    // Stored per event name; writing stores true, whatever the value.
    bool OfferShown();
    void SetOfferShown(bool);
    void Show(const Shared<ZoEventDefinition>& eventDefinition, const Shared<ZoTimedEventOffer>& eventOffer,
              const std::string& price);
    void Hide();
    void Purchase();

    static std::string ShownKey();

    Ref<Label> currencyName;
    Ref<Label> currencyAmount;
    Ref<Label> timeLeft;
    Ref<Component_Kivo_DrawnObjectIcon> currencyIcon;
    Ref<Component_Kivo_DrawnObjectIcon> creatureIcon;
    Ref<Label> creatureLevel;
    Ref<Label> creatureName;
    Ref<Label> creatureCount;
    Ref<Label> softCurrency;
    Ref<Label> priceLabel;
    Ref<Label> discountLabel;

private:
    std::optional<bool> offerShown;
    float m_tick = 0;
};
