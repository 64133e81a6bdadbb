/*
 * Declares the upgrade question in two parts: a definition that the caller fills and shows, and
 * the panel that reads it. The answer goes back through the definition's callbacks, which the
 * panel keeps for its buttons.
 */
#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class MatchObjectDefinition;

// Opens the confirmation of a direct upgrade.
class UpgradeConfirmationDefinition : public ModalDialogDefinition {
public:
    UpgradeConfirmationDefinition(const Shared<MatchObjectDefinition>& fromDefinition,
                                  const Shared<MatchObjectDefinition>& toDefinition,
                                  const Shared<MatchObjectDefinition>& bonusItem, int bonusQuantity, int upgradeCost);

    Shared<MatchObjectDefinition> FromDefinition;
    Shared<MatchObjectDefinition> ToDefinition;
    // May be null, for a tier that brings no bonus; the panel then hides the bonus row, as it does
    // for a quantity of 0.
    Shared<MatchObjectDefinition> BonusItem;
    int BonusQuantity;
    int UpgradeCost;
};

// Shows what a building would become, with the bonus and the price.
class Component_Kivo_ModalUpgradeConfirm : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalUpgradeConfirm>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& def) override;
    void OnRefresh() override;

private:
    void OnConfirm();
    void OnClose();

    Ref<Component_Kivo_DrawnObjectIcon> FromItem;
    Ref<Component_Kivo_DrawnObjectIcon> ToItem;
    Ref<Component_Kivo_DrawnObjectIcon> BonusItem;
    // Holds the tier's name, not a longer description; the same goes for ToDescription.
    Ref<Label> FromDescription;
    Ref<Label> FromLevel;
    Ref<Label> ToDescription;
    Ref<Label> ToLevel;
    Ref<Label> BonusDescription;
    Ref<Label> UpgradeCostLabel;
    Ref<Label> titleLabel;
    Ref<Label> descLabel;
    Ref<Label> bounsLabel;
    Action<> _onPurchaseConfirmed;
    Action<> _onPurchaseDeclined;
};
