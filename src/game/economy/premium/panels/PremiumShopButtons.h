#pragma once

#include "game/core/patterns/Singleton.h"

class Component_Kivo_DrawnObjectIcon;

// The HUD's buttons for buying gems and energy. A lock shows while purchases are switched off.
class Component_Kivo_PremiumPurchaseButton : public Singleton<Component_Kivo_PremiumPurchaseButton> {
public:
    void OnEnable() override { UpdateStatusForCurrentNoPurchaseMode(); }
    void UpdateStatusForCurrentNoPurchaseMode();
    void Event_Tapped();
    void Event_RefillEnergyTapped();

    Ref<SceneObject> m_purchaseLockIcon;
    Ref<Button> m_button;
};

// The world map's way into the premium shop, for players with enough stars. It looks again each time the map opens,
// so that it comes as soon as the stars are earned.
class Component_Kivo_WorldPremiumShortcut : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_WorldPremiumShortcut>& ui);
    void OnEnable() override;
    void OnStart() override;
    void Event_Tapped();

    static constexpr int k_LEVEL_STARS_TO_UNLOCK = 30;
    Ref<Component_Kivo_DrawnObjectIcon> m_mainIcon;

private:
    Ref<SceneObject> m_shortcut;
};
