/*
 * Ties the life-cycle overrides of a Being to one EnemyState value, which code outside the class
 * can read, while the steps that start, update and end an evil action stay private. A static list
 * shared by the class gives the enemy count that EnemyDirector compares with its scenario's limit.
 */
#pragma once

#include "game/core/data/ObjectEnums.h"
#include "game/core/time/Timer.h"
#include "game/creatures/behaviour/Being.h"

class DrawnObject;
class EnemyDefinition;

NAMED_ENUM(EnemyStateID, Idle = 0, Spawning = 1, DropItem = 2, Wander = 3, KillTile = 4, StealSomething = 5,
           BreakSomething = 6);

// A hostile being. It roams the level and now and then shoots an object to pieces or drains the life from a cell.
class Enemy : public Being {
public:
    static constexpr float k_wanderChanceIfOverDeadTiles = 0.8f;
    static constexpr int k_LIVING_CELLS_NEEDED_TO_KILL_IN_EVENT_LEVEL = 30;

    // Static, so it lives as long as the program and not the scene. Unless
    // Enemy_SceneChangeCleanup empties it, enemies of an earlier scene would still be counted by
    // GetNumLivingEnemies.
    static inline std::vector<Ref<Enemy>> Enemies;

    static int GetNumLivingEnemies() { return int(Enemies.size()); }
    static int CountNumInState(EnemyStateID enemyState);
    static Ref<Enemy> GetEnemyWithLeastLife();
    static void TryForceAllEnemiesToIdle();
    static void Enemy_SceneChangeCleanup() { Enemies.clear(); }

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void MainInitialization() override;
    void Tapped() override;
    void DoubleTapped() override;
    void DieFromNoHP() override;
    void DestroyDrawnObject(DeathReasonID deathReason) override;
    void SetToIdle() override;
    void SetToWander() override;
    void CarryAndDrop(Ref<DrawnObject> carryObject) override;

    Shared<EnemyDefinition> EnemyDef() const;
    // EnemySpawnNexus::Spawn calls this on a new enemy once it stands in its place, before the
    // sound and the animation of its appearance.
    void SpawnInit();
    bool SetToIdleIfInterruptible(bool allowForceDropOfItem, bool allowDestructionOfDropItem);

    // Shown during an evil action; may be absent.
    Ref<SceneObject> m_EyesEvil;
    EnemyStateID EnemyState = EnemyStateID::Idle;

private:
    void EnemyUpdate();
    void ChooseAction();
    void TakeBenignAction();
    bool TryTakeEvilAction();
    bool TryInitiateEvilAction(EnemyStateID action);
    bool TryStartBreaking();
    bool TryStartKillingTile();
    void UpdateBreaking();
    void UpdateKillingTile();
    void CleanUpEvilAction();
    void EndEvilAction();
    void ShowEvilEyes(bool shown);
    void MaybeLaugh();

    // Each enemy draws its own length between 4 and 10 seconds.
    Timer m_spawnTimer{RangeF(4.0f, 10.0f)};
    bool m_holdsTarget = false;
    int m_darkMagicAudioLoopID = -1;
};
