#pragma once

#include "game/ui/framework/PopupUIBase.h"
#include "game/world/fog/UIPanelData_OpenMysteriousCloud.h"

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
