/*
 * Builds the cycle of daily chests in one static list, filled on the first lookup, and finds a
 * chest by wrapping any index into it.
 */
#include "game/economy/gifts/DailyChestDefinition.h"

#include "game/core/data/ConfigRow.h"

DailyChestDefinition::DailyChestDefinition(const ConfigRow& row)
    : Step(row.GetInt("Step")), ChestId(row.GetString("Chest ID")) {}

std::vector<DailyChestDefinition> DailyChestDefinition::Definitions;

void DailyChestDefinition::LoadDailyChestDefinitions() {
    Definitions.clear();
    for (int step = 1; step <= kCycleLength; ++step)
        Definitions.emplace_back(step, Concat(kChestPrefix, step));
}

const DailyChestDefinition& DailyChestDefinition::GetChestDefinitionAfterDays(int index) {
    if (Definitions.empty())
        LoadDailyChestDefinitions();
    const int count = Lists::Count(Definitions);
    // % keeps the dividend's sign, so the count is added and wrapped again: index 49 gives step 1,
    // and -1 gives place 48, step 49.
    return Definitions[((index % count) + count) % count];
}
