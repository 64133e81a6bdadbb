/*
 * Holds the question put to the player before a daily pass is bought: the product and, for the
 * later passes, the wording, the button and the two callbacks. Each record hands a panel key to
 * ModalDialogDefinition, so picking the record's type picks the popup that shows it. The special
 * record adds no data to the V2 one, so a popup that reads the V2 fields can read it too.
 */
#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

class PremiumCurrencyPackDefinition;

// Asks whether to buy the classic daily pass.
class ModalDefinition_DailyPassConfirm : public ModalDialogDefinition {
public:
    static constexpr const char* PanelKey = "Kivo/UIPanel_ConfirmDailyPass";

    explicit ModalDefinition_DailyPassConfirm(Shared<PremiumCurrencyPackDefinition> pass)
        : ModalDialogDefinition(PanelKey), product(std::move(pass)) {}

    Shared<PremiumCurrencyPackDefinition> product;
};

// Asks whether to buy one of the later daily passes, with what the opener says of it.
class ModalDefinition_DailyPassConfirm_v2 : public ModalDialogDefinition {
public:
    static constexpr const char* PanelKey = "Kivo/UIPanel_ConfirmDailyPass_V2";

    // Strings, callbacks and the product come by value and are moved into the fields, so the
    // caller's own copies are not tied to the record. The defaulted panelKey lets a derived record
    // keep these fields and open another panel.
    ModalDefinition_DailyPassConfirm_v2(Shared<PremiumCurrencyPackDefinition> pass, std::string title, std::string body,
                                        std::string subtitle, UIBtnType type, std::string buttonLabel, Action<> confirm,
                                        Action<> cancel, const std::string& panelKey = PanelKey)
        : ModalDialogDefinition(panelKey),
          product(std::move(pass)),
          titleText(std::move(title)),
          bodyText(std::move(body)),
          subText(std::move(subtitle)),
          buttonType(type),
          buttonText(std::move(buttonLabel)),
          okAction(std::move(confirm)),
          cancelAction(std::move(cancel)) {}

    Shared<PremiumCurrencyPackDefinition> product;
    std::string titleText;
    std::string bodyText;
    std::string subText;
    UIBtnType buttonType = UIBtnType::Blue;
    std::string buttonText;
    Action<> okAction;
    Action<> cancelAction;
};

// The same question for the passes with several benefits, each on a line of its own.
class ModalDefinition_DailyPassConfirm_Special : public ModalDefinition_DailyPassConfirm_v2 {
public:
    // Hides the base's PanelKey and does not override it, as a static belongs to the class that
    // names it. The constructor below therefore has to pass it down; with the base's default
    // argument the V2 panel would be asked for.
    static constexpr const char* PanelKey = "Kivo/UIPanel_ConfirmDailyPass_Special";

    ModalDefinition_DailyPassConfirm_Special(Shared<PremiumCurrencyPackDefinition> pass, std::string title,
                                             std::string body, std::string subtitle, UIBtnType type,
                                             std::string buttonLabel, Action<> confirm, Action<> cancel)
        : ModalDefinition_DailyPassConfirm_v2(std::move(pass), std::move(title), std::move(body), std::move(subtitle),
                                              type, std::move(buttonLabel), std::move(confirm), std::move(cancel),
                                              PanelKey) {}
};
