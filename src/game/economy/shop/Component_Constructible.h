/*
 * Holds the state of a site under construction: what it will become, the time left and the
 * speed-up price, all three of which are saved, beside a progress bar that comes and goes with the
 * work.
 */
#pragma once

#include "game/core/time/Timer.h"

class BuildMenu_ItemDefinition;
class Component_ProgressMeter;
class DrawnObject;
class MatchObjectDefinition;
class SaveData_Constructible;

// A build site. Creatures add seconds of progress, and when its time has run out it becomes the building.
class Component_Constructible : public Component {
public:
    void OnCreate() override;
    void Update() override;

    void Init(const Shared<BuildMenu_ItemDefinition>& item);
    void AddProgress(float secondsOfProgress);
    void FinishBuilding();
    void Event_SpeedUpClicked();
    void Event_SpeedUpConfirmed();
    Shared<SaveData_Constructible> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_Constructible>& data);

    Ref<DrawnObject> m_foundation;
    Shared<MatchObjectDefinition> m_targetDefinition;
    // Empty until Init or a load fills it.
    std::optional<Timer> m_timeLeft;
    bool Done = false;

private:
    void DetachBar();

    Ref<Component_ProgressMeter> m_progressMeter;
    // Counts the updates since AddProgress last ran, while a bar is up.
    int m_updatesSinceLastProgress = 0;
    bool m_spedUp = false;
    int m_speedUpCost = 99;
};
