#pragma once

// TODO(victory-chests): not built yet.

// The chests' HUD entry.
class Component_Kivo_VictoryChestsEntryButton : public Component {
public:
    void RefreshMainPanelChestBtn() { Object()->SetActive(false); }
    void ShowChestHUD(bool /*shouldShowInLevel*/, bool /*showFront*/) {}
};
