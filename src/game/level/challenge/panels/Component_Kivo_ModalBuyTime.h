#pragma once

#include "game/ui/framework/PopupUIBase.h"

class ModalDialogDefinition;

// Sells more time in a challenge level, for gems or for watching an ad.
class Component_Kivo_ModalBuyTime : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalBuyTime>& ui);
    static std::string TimeAddedText(int seconds);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnConfirm();
    void OnCancel();
    void ClickCloseBtnEvent() override { OnCancel(); }
    void Hide();
    void Click_AdButton();

private:
    Ref<Label> TimeAddedLabel;
    Ref<PriceButton> m_buyButton;
    Ref<SceneObject> SpecialFreeBadge;
    Action<> confirmCB;
    Action<> closeCB;
};
