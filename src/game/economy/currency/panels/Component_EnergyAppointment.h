#pragma once

#include "game/core/time/Timer.h"

class UIPanelDataBase;

// The HUD's energy timer. Regenerated energy is credited only while one of these is active.
class Component_EnergyAppointment : public Component {
public:
    void OnEnable() override { m_firstUpdate = false; }
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void FirstUpdate();
    void CashInApptAndResetIfDone();
    void UpdateCountdown();
    void UpdateEnergyLabel();
    void UpdateInfiniteEnergy();
    void AddListenerAD();
    bool JustifyEnergyCapacity() const;
    void Cheat_ApptChanged() { CashInApptAndResetIfDone(); }
    void OnClickRewardADButton();
    // The offer of one energy point for an ad.
    static Shared<UIPanelDataBase> MakeAdOffer();

    Ref<Label> m_labelTime;
    Ref<Label> m_labelFull;
    Ref<Button> m_RewardAdBtn;

private:
    Timer m_timeToAppt{0.0f};
    Timer m_secondTimer{1.0f};
    bool m_firstUpdate = false;
};

// Holds a spare ad button under the energy bar, which stays hidden.
class Component_EnergyAdVideo : public Component {
public:
    void OnCreate() override;
    void ShowEnergyAdBtn() {}
    void HideEnergyAdBtn() {}
    Vec3 GetUpCenterPos() const;

    Ref<Image> energyBtn;
    Vec3 defaultPos{0, -89, 0};
    bool isOpen = false;
};
