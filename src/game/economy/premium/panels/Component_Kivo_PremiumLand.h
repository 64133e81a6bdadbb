#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class PremiumCurrencyPackDefinition;
class ModalDialogDefinition;

// Offers one of the camp's five premium lands for real money.
class Component_Kivo_PremiumLand : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_PremiumLand>& ui);
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void ShowForPremiumLandId(const std::string& premiumLandId, bool isGoalComplete);
    void Event_PurchaseButtonPressed();

    // Marks land 1 to 5 as bought, completes its goal and lifts its fog.
    static void Unlock(int land);
    // These give land 4 or 5 without a payment, once.
    static void TryConfirmPurchasePremiumLand4() { Grant(4, "premium_land_4_gems"); }
    static void TryConfirmPurchasePremiumLand5() { Grant(5, "premium_land_5"); }

private:
    static void Grant(int land, const std::string& eventName);
    void ShowPreview(int land);

    Shared<PremiumCurrencyPackDefinition> m_product;
    Ref<SceneObject> LandPreview;
    Ref<Button> PurchaseButton;
    Ref<Label> PriceText, PremiumLandDescription, DiscountPercentageLabel;
    Ref<Component_Kivo_DrawnObjectIcon> premiumLandIcon;
};
