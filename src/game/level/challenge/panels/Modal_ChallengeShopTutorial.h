#pragma once

#include "game/ui/framework/PopupUIBase.h"

// Shades the screen and lays a shop button over the HUD's own, the first time a challenge runs low on time.
class Modal_ChallengeShopTutorial : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_ChallengeShopTutorial>& ui);

    void InitPanel() override;
    void OnShowBegin() override;
    // The HUD's button moves when the window changes shape, and this one keeps over it.
    void Update() override;
    void OnShopTutorialButtonPressed();

private:
    Ref<SceneObject> btn_Shop;
};
