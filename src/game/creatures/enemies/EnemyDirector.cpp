/*
 * Spawns a level's enemies along two separate tracks that Update drives each frame: normal spawns
 * in small batches, and onslaught waves. TrySetup has to succeed first; it waits for the loaded
 * level, takes over its scenario and derives the timers from the level's good target time. Both
 * tracks end in TrySpawnAnEnemy, whose chance falls as spawners disappear, and what is created
 * there is a nexus that brings the enemy later. Counters, states and most timers pass through
 * VisitSavedState, so a loaded level resumes where it stood.
 */
#include "game/creatures/enemies/EnemyDirector.h"

#include "game/core/data/EnemyDirectorStates.h"
#include "game/core/debug/DebugSystem.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/random/RangeF.h"
#include "game/core/time/Timer.h"
#include "game/creatures/enemies/Enemy.h"
#include "game/creatures/enemies/EnemyScenarioDefinition.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelStates.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/records/level/SaveData_EnemyDirector.h"
#include "game/persistence/service/SaveSet.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"

namespace {

constexpr int k_framesBeforeSetup = 5;
constexpr float k_waveGapSpreadSeconds = 1.5f;

int SumOfSpawnerLevels() {
    return Lists::Sum(DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::ZarorodSpawner),
                      [](Ref<DrawnObject> spawner) { return spawner->Definition->ItemLevel; });
}

// Prefers a random spawner, at the centre of its cell if it has one. With no spawner left it takes
// the outer ring, dead cells first; that serves the forced spawns, since TrySpawnAnEnemy gives up
// when the spawner levels total 0.
Vec2 PickSpawnPoint() {
    if (const auto spawner =
            Globals::RandomElement(DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::ZarorodSpawner)))
        return spawner->m_metaCell ? spawner->m_metaCell->Center : spawner->Position2D();
    const Ref<Board> board = Board::Instance();
    return Globals::RandomElement(board->OutterRingDeadCells.empty() ? board->OutterRingCells
                                                                     : board->OutterRingDeadCells)
        ->Center();
}

} // namespace

void EnemyDirector::Update() {
    if (!SetupComplete()) {
        TrySetup();
        return;
    }
    const Shared<Level> level = PlayLevel::ActiveLevel();
    // Returning before the timers are updated makes the schedule stand still during a pause, not
    // just the spawning.
    if (!level || level->State() == LevelStateID::Complete || PlayState::IsSimulationPaused() ||
        DebugSystem::EnemiesOff)
        return;
    const auto counts = [this] {
        return std::tuple(m_spawnState, m_onslaughtState, m_numToSpawnThisInterval, m_totalSpawned_Normal,
                          m_numSpawned_thisOnslaught, m_numSpawnedThisInterval, m_onslaughtWave,
                          m_numToSpawnThisOnslaught);
    };
    // Taken before both updates, so that one comparison afterwards catches a change made by either
    // track and at most one save is requested here per frame.
    const auto before = counts();
    UpdateNormalSpawns();
    if (Scenario->HasOnslaughts)
        UpdateOnslaughts();
    // A spawn, a wave or a new interval is a step of the level's play, which its record keeps; the timers run with
    // the clock between them.
    if (counts() != before)
        SaveSet::Request();
}

// The spawners join their category on their own first frame.
bool EnemyDirector::FirstFramesPassed() {
    // With a limit of 5 the sixth call is the first to return true.
    return ++m_firstFrameCount > k_framesBeforeSetup;
}

void EnemyDirector::TrySetup() {
    const Shared<Level> level = PlayLevel::ActiveLevel();
    // The frame count stands last in the condition, so counting starts only once the level is
    // loaded.
    if (!level || !level->LoadComplete || !FirstFramesPassed())
        return;
    // SetupComplete turns true as soon as a scenario is stored here, and Update then stops calling
    // TrySetup. Everything below must therefore be finished in this same call.
    Scenario = level->Data->EnemyScenario;
    // Without a scenario it only serves the defeat sequence.
    SetEnabled(bool(Scenario));
    if (!Scenario || m_loadedFromSave)
        return;
    const float goodTime = level->Data->TimeTarget_Good;
    // The baseline for the spawn chance. It needs the spawners to have joined their category; a
    // total of 0 would make TrySpawnAnEnemy fail for the whole level.
    m_initialSpawnPointItemLevelTotal = SumOfSpawnerLevels();
    if (Scenario->HasOnslaughts) {
        // The scenario gives fractions of the good time: with 600 seconds, a range of 0.1 to 0.2
        // becomes 60 to 120 seconds between waves.
        m_onslaughtTimeRange = RangeF(Scenario->Onslaught_BetweenWaveTimeRange.Min * goodTime,
                                      Scenario->Onslaught_BetweenWaveTimeRange.Max * goodTime);
        m_onslaughtTimer = Timer(m_onslaughtTimeRange);
        SetUpNextWave();
    }
    // Spreads the batches over the spawn window. For example, 12 enemies at a midpoint of 3 make 4
    // batches; a good time of 600 seconds and a span of 0.5 give 300 seconds, so one batch comes
    // every 75.
    const float batches = Scenario->TotalEnemiesAllowed / Scenario->SpawnAtOnceRange.Midpoint();
    m_normalSpawnIntervalSeconds = batches > 0 ? goodTime * Scenario->SpawnTimerRange.Span() / batches : 0;
    m_spawnTimer.Set(m_normalSpawnIntervalSeconds);
}

void EnemyDirector::UpdateNormalSpawns() {
    m_spawnTimer.Update(Time::Delta());
    if (m_spawnTimer.Going())
        return;
    // The lead-in lasts one interval and spawns nothing. SetUpNextInterval then restarts the
    // timer, so with an interval of 75 seconds the first batch comes after about 150.
    if (m_spawnState == EnemyDirectorSpawnStateID::LeadInToSpawnZone) {
        SetUpNextInterval();
        m_spawnState = Scenario->TotalEnemiesAllowed > 0 ? EnemyDirectorSpawnStateID::InSpawnZone
                                                         : EnemyDirectorSpawnStateID::FinishedNormalSpawns;
    } else if (m_spawnState == EnemyDirectorSpawnStateID::InSpawnZone) {
        m_rapidSpawnTimer.Update(Time::Delta());
        if (m_rapidSpawnTimer.Done())
            AttemptNormalSpawn();
    }
}

void EnemyDirector::AttemptNormalSpawn() {
    if (Enemy::GetNumLivingEnemies() > Scenario->MaxConcurrentEnemies)
        SetUpNextInterval();
    if (TrySpawnAnEnemy())
        ++m_totalSpawned_Normal;
    // Counts attempts, whereas the total above counts successes. A failed roll thus uses up a
    // place in the batch but not one of the scenario's enemies.
    ++m_numSpawnedThisInterval;
    m_rapidSpawnTimer.Reset();
    if (m_totalSpawned_Normal >= Scenario->TotalEnemiesAllowed)
        m_spawnState = EnemyDirectorSpawnStateID::FinishedNormalSpawns;
    else if (m_numSpawnedThisInterval >= m_numToSpawnThisInterval)
        SetUpNextInterval();
}

void EnemyDirector::SetUpNextInterval() {
    m_spawnTimer.Reset();
    m_numSpawnedThisInterval = 0;
    // The remainder caps the draw: with 20 allowed, 18 spawned and a draw of 4, the batch is 2.
    m_numToSpawnThisInterval =
        std::min(Scenario->SpawnAtOnceRange.Random(), Scenario->TotalEnemiesAllowed - m_totalSpawned_Normal);
}

void EnemyDirector::UpdateOnslaughts() {
    m_onslaughtTimer.Update(Time::Delta());
    if (m_onslaughtState == OnslaughtStateID::BetweenWaves && m_onslaughtTimer.Done()) {
        m_onslaughtState = OnslaughtStateID::Wave;
    } else if (m_onslaughtState == OnslaughtStateID::Wave) {
        m_onslaughtRapidSpawnTimer.Update(Time::Delta());
        if (m_onslaughtRapidSpawnTimer.Going())
            return;
        TrySpawnAnEnemy();
        m_onslaughtRapidSpawnTimer.Reset();
        // Failed attempts count too, so losing spawners makes a wave thinner, not longer.
        if (++m_numSpawned_thisOnslaught >= m_numToSpawnThisOnslaught)
            SetUpNextWave();
    }
}

void EnemyDirector::SetUpNextWave() {
    m_numSpawned_thisOnslaught = 0;
    m_onslaughtState = OnslaughtStateID::BetweenWaves;
    m_onslaughtTimer.Reset();
    // The first wave sees 0 here and so gets the plain base count. With a base of 4 and a
    // multiplier of 0.5, the third wave sees 2 and gets 4 + int(0.5 * 2 * 4) = 8.
    const int earlierWaves = m_onslaughtWave++;
    const int baseCount = Scenario->Onslaught_NumEnemiesRange.Random();
    m_numToSpawnThisOnslaught =
        baseCount + int(Scenario->Onslaught_WaveEnemyAdditiveMutliplier * earlierWaves * baseCount);
    // Divides the wave's duration among its enemies, at least one to avoid a division by zero. 20
    // seconds for 8 enemies give a gap of 2.5, and the timer then draws between 1 and 4 seconds.
    const float gap = Scenario->Onslaught_WaveDurationTimeRange.Random() / std::max(m_numToSpawnThisOnslaught, 1);
    m_onslaughtRapidSpawnTimer.Set(RangeF(std::max(gap - k_waveGapSpreadSeconds, 0.0f), gap + k_waveGapSpreadSeconds));
}

// The chance is the share of spawner levels still standing: 6 left of an initial 10 give 0.6. The
// cast to float keeps the division from being cut down to 0.
bool EnemyDirector::TrySpawnAnEnemy() {
    const int spawnerLevels = SumOfSpawnerLevels();
    if (spawnerLevels == 0 || m_initialSpawnPointItemLevelTotal == 0 ||
        !Globals::Chance(float(spawnerLevels) / m_initialSpawnPointItemLevelTotal))
        return false;
    SpawnAnEnemy();
    return true;
}

void EnemyDirector::SpawnAnEnemy() {
    const Vec2 point = PickSpawnPoint();
    const int level = Scenario ? Scenario->EnemyLevelsRange.Random() : 1;
    // Level 3 yields "Nexus_Zarorod3_Root". This is the nexus; its EnemySpawnNexus creates the
    // enemy a few seconds later.
    DrawnObject::Create(k_NexusBaseName + ToText(level) + "_Root")->SetRootPosition(point);
}

void EnemyDirector::ForceAnEnemy() {
    SpawnAnEnemy();
}

void EnemyDirector::Cheat_SpawnNextEnemy() {
    m_spawnTimer.TimeTravelTo(0);
    if (m_spawnState != EnemyDirectorSpawnStateID::FinishedNormalSpawns) {
        // Skips the lead-in, so the next update of the normal track can go straight to an attempt,
        // which still has to win its roll.
        m_spawnState = EnemyDirectorSpawnStateID::InSpawnZone;
        return;
    }
    LogUtils::Log(Format("Finished all {0}enemy spawns. Forcing an enemy.", Scenario->TotalEnemiesAllowed));
    SpawnAnEnemy();
}

void EnemyDirector::ForceNextOnslaught() {
    m_onslaughtTimer.TimeTravelTo(0);
}

// One field list serves both directions: saving passes a const director, loading a const record. A
// new saved field must be added here and to the record. m_rapidSpawnTimer is left out and starts
// afresh after a load.
template <class Director, class Record, class Copy>
void EnemyDirector::VisitSavedState(Director& director, Record& record, Copy copy) {
    copy(director.m_spawnState, record.m_spawnState);
    copy(director.m_onslaughtState, record.m_onslaughtState);
    copy(director.m_normalSpawnIntervalSeconds, record.m_normalSpawnIntervalSeconds);
    copy(director.m_numToSpawnThisInterval, record.m_numToSpawnThisInterval);
    copy(director.m_totalSpawned_Normal, record.m_totalSpawned_Normal);
    copy(director.m_numSpawned_thisOnslaught, record.m_numSpawned_thisOnslaught);
    copy(director.m_numSpawnedThisInterval, record.m_numSpawnedThisInterval);
    copy(director.m_onslaughtWave, record.m_onslaughtWave);
    copy(director.m_numToSpawnThisOnslaught, record.m_numToSpawnThisOnslaught);
    copy(director.m_onslaughtTimeRange, record.m_onslaughtTimeRange);
    copy(director.m_spawnTimer, record.m_spawnTimer);
    copy(director.m_onslaughtTimer, record.m_onslaughtTimer);
    copy(director.m_onslaughtRapidSpawnTimer, record.m_onslaughtRapidSpawnTimer);
    copy(director.m_initialSpawnPointItemLevelTotal, record.m_initialSpawnPointItemLevelTotal);
}

Shared<SaveData_EnemyDirector> EnemyDirector::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_EnemyDirector>();
    // Ranges and timers are saved as records of their own.
    VisitSavedState(*this, *record, [](const auto& live, auto& saved) {
        if constexpr (requires { live.GetSaveDataObject(); })
            saved = live.GetSaveDataObject();
        else
            saved = live;
    });
    return record;
}

void EnemyDirector::InitFromSaveData(const Shared<SaveData_EnemyDirector>& data) {
    // A record written before the set-up holds nothing to resume.
    if (!data || (data->m_normalSpawnIntervalSeconds == 0 && data->m_initialSpawnPointItemLevelTotal == 0))
        return;
    // Tells TrySetup to take over the scenario alone and leave the restored timers, counters and
    // baseline as they are.
    m_loadedFromSave = true;
    VisitSavedState(*this, *data,
                    [](auto& live, const auto& saved) { live = std::remove_cvref_t<decltype(live)>(saved); });
}
