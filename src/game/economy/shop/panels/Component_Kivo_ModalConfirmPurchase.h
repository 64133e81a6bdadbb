#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class Component_Kivo_LootInfoButton;
class ModalConfirmPurchaseDefinition;
class ModalDialogDefinition;
namespace GameUi {
enum class Digits;
}

// Asks before a currency is spent. For some purchases it offers an ad instead.
class Component_Kivo_ModalConfirmPurchase : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalConfirmPurchase>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    // Any way out but the purchase counts as a refusal.
    void OnHideBegin() override;

    void ConfirmButtonPressed();
    void CloseBoxPressed();
    void Click_AdBtn();

private:
    std::string ReductionKey() const;
    void ShowFocalObject();
    void RefreshPurchasePanel(GameUi::Digits digits);
    bool OffersAd() const;
    void ReduceChestCost();
    // Closes once the level can be played; otherwise asks the price of what is left to refill.
    void AfterEnergyAd();

    Shared<ModalConfirmPurchaseDefinition> m_record;
    bool m_answered = false;
    int m_currencyCost = 0; // After what ads took off.
    Ref<Label> m_header, m_body, adLabel;
    Ref<PriceButton> m_confirmButton;
    Ref<Component_Kivo_DrawnObjectIcon> m_drawnFocalObject;
    Ref<Component_Kivo_LootInfoButton> m_lootInfoButton;
    Ref<SceneObject> adContainer;
};
