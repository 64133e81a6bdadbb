#pragma once

#include "game/ui/framework/PopupUIBase.h"

// The pause dialog of a level: leave for the level map or the camp, or start over.
class Component_Kivo_ModalLevelOptions : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalLevelOptions>& ui);

    void InitPanel() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

    void Event_WorldButtonPressed();
    void Event_CampButtonPressed();
    void Event_ResetLevelButtonPressed();
    void Event_CloseBoxPressed();
    void Event_ResetLevelConfirmed();

private:
    void CloseForGood();
    void ShowReturnCost();

    Ref<Button> m_buttonLoadHome;
    Ref<Button> m_buttonReset;
    Ref<Label> m_returnCost;
    bool m_suppressMusicFadeIn = false;
};
