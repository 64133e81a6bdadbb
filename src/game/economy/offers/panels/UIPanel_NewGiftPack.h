#pragma once

#include "game/ui/framework/PopupUIBase.h"

// The panel of the seasonal gift pack: its rewards, its countdown and the store's buy button.
class UIPanel_NewGiftPack : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_NewGiftPack>& ui);
    void OnRefresh() override;
    void Update() override;
    void ClickBuy();

    Ref<Label> title, countDown, price;
    Ref<SceneObject> rewards, buy;

private:
    float m_tick = 1;
};
