#pragma once

#include "game/ui/framework/PopupUIBase.h"

// Takes a redemption code and sends it to the backend. The reply closes the panel.
class UIPanel_RewardCode : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_RewardCode>& ui);
    void OnRefresh() override { uiInput->SetText(""); }
    void OnBtnClick();

private:
    Ref<TextInput> uiInput;
};
