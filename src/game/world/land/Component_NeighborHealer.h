#pragma once

#include "game/core/time/Timer.h"

class DrawnObject;

NAMED_ENUM(NeighborHealStateID, NotStarted = 0, CountDownBeforeVFX = 1, PlayVFX = 2, CountDownToHeal = 3, Done = 4);

// A board object that, once alive, counts down, heals the four cells around it completely and disappears.
class Component_NeighborHealer : public Component {
public:
    void OnStart() override;
    void Update() override;
    void Init();
    void Tapped();
    void NeighborWasHealed();
    bool IsSelfHealed() const;

private:
    void CheckNeighbors();
    void ComeAlive();
    void Pulse();
    void HealNeighbors();

    bool m_initialized = false;
    Ref<DrawnObject> m_drawnObject;
    NeighborHealStateID m_state = NeighborHealStateID::NotStarted;
    Timer m_delayTimer{10.0f};
    Timer NeighborCheckTime{2.0f};
    int NeighborDeadObjNum = 0;
};
