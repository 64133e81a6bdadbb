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

// The world map's way into the premium shop, for players with enough stars.
class Component_Kivo_WorldPremiumShortcut : public Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void Event_Tapped();

    static constexpr int k_LEVEL_STARS_TO_UNLOCK = 30;
    Ref<Component_Kivo_DrawnObjectIcon> m_mainIcon;
};
