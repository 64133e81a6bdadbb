#pragma once

#include "game/ui/framework/OxaUIBase.h"

// The base of the panels on the canvas layers: "MainGroup" slides up and down, and "MaskGroup/MaskBtn" closes it.
class VguiPanelBase : public Oxa::UI::UIBase {
public:
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    virtual Routine ShowPopupTween();
    virtual Routine HidePopupTween();
    void Close();

    Vec3 _defaultContainerPos{0, 0, 0};
    Vec3 _startContainerPos{0, -540, 0};
    Vec3 _endContainerPos{0, -1080, 0};
    float ShowTweenTime = 0.3f;
    float HideTweenTime = 0.35f;
    Ref<Button> _maskGroupBtn;
};
