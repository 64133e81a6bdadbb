/*
 * Declares a repeating countdown that spends its owner's spawn charges; Init has to bind the owner
 * before OnStart runs.
 */
#pragma once

class Component_ProgressMeter;
class DrawnObject;
class SpawnBehaviorDefinition;

// Makes its object spawn others around itself at intervals.
class Component_Spawner : public Component {
public:
    void Init(Ref<DrawnObject> drawnObject);
    void OnStart() override;
    void Update() override;

    Shared<SpawnBehaviorDefinition> m_spawnDef;

private:
    void ResetSpawnTimer();
    void TrySpawn();
    bool SpawnSomething();

    Ref<DrawnObject> m_drawnObject;
    float m_timeToNextSpawn = 0;
    // The full length of the current interval, against which the bar measures the time left.
    float m_initialTimeToNextSpawn = 0;
    Ref<Component_ProgressMeter> m_progressMeter;
};
