/*
 * Declares the data of an offer, with its price, its texts and an action, beside the panel that
 * presents it. The panel receives the general ModalDialogDefinition and keeps the offer's own type
 * in m_offer.
 */
#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class UIPanelData_OpenMysteriousCloud : public ModalDialogDefinition {
public:
    UIPanelData_OpenMysteriousCloud(bool canUseDiamondUnlock, int cost, Action<> callback, std::string title,
                                    std::string content);

    bool canUseDiamondUnlock = false;
    int cost = 0;
    // Filled from the constructor's callback argument.
    Action<> openMysteriousCloudCB;
    std::string title;
    std::string content;
};

// Offers to lift a keyed fog for gems in place of its key.
class UIPanel_OpenMysteriousCloud : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_OpenMysteriousCloud>& ui);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnBtnBuyClicked();

private:
    Ref<Label> lbl_Title;
    Ref<Label> lbl_Desc;
    Ref<PriceButton> btn_Buy;
    Ref<Button> btn_Ok;
    Shared<UIPanelData_OpenMysteriousCloud> m_offer;
};
