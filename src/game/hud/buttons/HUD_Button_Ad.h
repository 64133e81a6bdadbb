#pragma once

#include "game/core/patterns/Singleton.h"

class Component_Kivo_DrawnObjectIcon;

// Offers a mystery egg for watching an ad.
class HUD_Button_Ad : public Singleton<HUD_Button_Ad> {
public:
    // It is hidden until it is wanted, where no search of the scene would find it.
    HUD_Button_Ad() { instance = this; }
    static Ref<SceneObject> AdButtonObj();

    void OnStart() override { SetPrefabForReward(); }
    void OnClick() override { Event_Pressed(); }
    void SetPrefabForReward();
    void RefreshButtonRewardIcon();
    bool WantsToShow() const;
    void Event_Pressed();
    void Event_TriggerAd();
    void Event_DialogClosed() {}

    std::vector<std::string> PossibleRewardPrefabs;
    Ref<Component_Kivo_DrawnObjectIcon> m_drawnButtonIcon;

private:
    std::string m_prefabForCurrentReward;
};
