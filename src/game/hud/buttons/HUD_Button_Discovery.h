#pragma once

#include "game/ui/framework/UIBase.h"

// Leads the player to the objects just discovered.
class HUD_Button_Discovery : public UIBase {
public:
    // None outside a level or the camp.
    static Ref<HUD_Button_Discovery> Instance();

    void OnCreate() override { InitPanel(); }
    void InitPanel() override;
    void OnClick() override { Pressed(); }
    bool IsShowing() const;
    bool WantsToShow() const;
    void Pressed();
    void ShowOrHideBtn();
    void HideBtn();
    void RefreshDiscoveryPipCount();
};
