#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class PremiumCurrencyPackDefinition;
class ModalDialogDefinition;

// Offers one of the camp's five premium lands for real money. What a bought or given land unlocks is the shop's
// rules' (`PremiumShopSystem::UnlockLand`, `PremiumShopSystem::ClaimLand`).
class Component_Kivo_PremiumLand : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_PremiumLand>& ui);
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void ShowForPremiumLandId(const std::string& premiumLandId, bool isGoalComplete);
    void Event_PurchaseButtonPressed();

    // Give land 4 or 5 without a payment, once (`PremiumShopSystem::ClaimLand`).
    static void TryConfirmPurchasePremiumLand4();
    static void TryConfirmPurchasePremiumLand5();

private:
    void ShowPreview(int land);

    Shared<PremiumCurrencyPackDefinition> m_product;
    Ref<SceneObject> LandPreview;
    Ref<Button> PurchaseButton;
    Ref<Label> PriceText, PremiumLandDescription, DiscountPercentageLabel;
    Ref<Component_Kivo_DrawnObjectIcon> premiumLandIcon;
};
