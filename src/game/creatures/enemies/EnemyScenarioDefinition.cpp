/*
 * Turns the rows of "Enemy_Scenarios" into shared scenario objects and keeps them in a static map
 * by ID. LoadEnemyScenarioDefs has to run before Find can return anything; EnemyDirector later
 * works from a scenario that its level's data refers to.
 */
#include "game/creatures/enemies/EnemyScenarioDefinition.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/random/RangeF.h"
#include "game/core/random/RangeI.h"

namespace {

Shared<EnemyScenarioDefinition> ReadScenario(const ConfigRow& row) {
    const auto scenario = MakeShared<EnemyScenarioDefinition>();
    scenario->ID = row.GetString("Scenario ID");
    scenario->TotalEnemiesAllowed = row.GetInt("Total Enemies");
    scenario->MaxConcurrentEnemies = row.GetFloat("Max Concurrent Enemies");
    scenario->EnemyLevelsRange = RangeI(row.GetString("Enemy Level Range"));
    scenario->SpawnTimerRange = RangeF(row.GetString("Spawn Timer Range"));
    scenario->SpawnAtOnceRange = RangeI(row.GetString("Spawn At Once Range"));
    // The onslaught columns count as a group that this one column switches on. Without it the
    // other onslaught fields keep their defaults, and the director skips its waves.
    scenario->HasOnslaughts = row.ContainsKey("Onslaught: Every Time Range");
    if (scenario->HasOnslaughts) {
        scenario->Onslaught_BetweenWaveTimeRange = RangeF(row.GetString("Onslaught: Every Time Range"));
        // In seconds, unlike the time between waves, which the director multiplies by the level's
        // good time.
        scenario->Onslaught_WaveDurationTimeRange = RangeF(row.GetString("Onslaught: Lasts For Seconds"));
        scenario->Onslaught_NumEnemiesRange = RangeI(row.GetString("Onslaught: Num Enemies Range"));
        scenario->Onslaught_WaveEnemyAdditiveMutliplier =
            row.GetFloat("Onslaught: Enemy Count Additional Multiplier Per Wave");
    }
    return scenario;
}

} // namespace

void EnemyScenarioDefinition::LoadEnemyScenarioDefs() {
    // Emptied first, so a second load leaves no scenario behind that the table no longer has.
    Scenarios.Clear();
    for (const ConfigRow& row : ConfigService::GetTable("Enemy_Scenarios"))
        if (!row.GetString("Scenario ID").empty())
            Scenarios.Set(row.GetString("Scenario ID"), ReadScenario(row));
}

Shared<EnemyScenarioDefinition> EnemyScenarioDefinition::Find(const std::string& id) {
    return Scenarios.Get(id);
}
