#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;
class MatchObjectDefinition;
class ModalDialogDefinition;

// Lets the player open a duplicate case on the board by watching a number of ads.
class UIPanel_DupeAD : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_DupeAD>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void Update() override;

private:
    void Refresh();
    void Hide();
    void WatchAd();
    void OnWatchADCB();

    Ref<Label> lbl_CountDown;
    Ref<Label> lbl_Desc;
    Ref<Label> lbl_NeedCountTip;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    std::string timerId;
    Shared<MatchObjectDefinition> matchObjectDefinition;
    Ref<DrawnObject> glassCase;
};
