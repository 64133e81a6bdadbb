#pragma once

class DrawnObject;
class SaveData_EnemyNexus;

// The whirl that an enemy steps out of, a few seconds after it appeared.
class EnemySpawnNexus final : public Component {
public:
    void InitZarorodType_NoPositionChange(const std::string& enemyPrefabToSpawn);
    void OnCreate() override;
    void Update() override;

    Shared<SaveData_EnemyNexus> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_EnemyNexus>& data);

private:
    void Spawn();

    std::string m_enemyPrefabName;
    Ref<DrawnObject> m_owner;
    float m_spawnDelay = 0;
    bool m_spawned = false;
};
