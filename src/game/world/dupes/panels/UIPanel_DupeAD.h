#pragma once

#include "game/world/dupes/panels/Modal_ProgressionDupeOffer.h"

class Component_Kivo_DrawnObjectIcon;

// Lets the player open a duplicate case on the board by watching a number of ads.
class UIPanel_DupeAD : public ProgressionDupePopup {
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
};
