#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Slider;

// How much camp power the tower still waits for, with the way to the shop.
class UIPanel_TumlinsTowerTip : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_TumlinsTowerTip>& ui);
    void InitPanel() override;
    void OnRefresh() override;

    // "power/limit" and two blanks before the power's name; the slider is not clamped.
    static std::string ProgressText(int power, int limit);

    Ref<Slider> slider_power;
    Ref<Label> lbl_PowerProgress, lbl_Desc, lbl_Head;
    Ref<SceneObject> btn_OK;

private:
    void ClickOk();
};
