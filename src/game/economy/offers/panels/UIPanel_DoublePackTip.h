#pragma once

#include "game/ui/framework/PopupUIBase.h"

// Tells the player that listed shop packs give double for a while; a second template serves the Christmas windows.
class UIPanel_DoublePackTip : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_DoublePackTip>& ui);
    void OnRefresh() override;
    void Update() override;
    void ClickPlay();

    Ref<Label> title, description, countDown;

private:
    DateTime m_end;
    bool m_counting = false;
    float m_tick = 1;
};
