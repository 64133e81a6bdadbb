#pragma once

class ConfigRow;

// One chest of the camp plinth's cycle.
class DailyChestDefinition {
public:
    static constexpr int kCycleLength = 49;
    static constexpr const char* kChestPrefix = "Chest_Daily_";

    DailyChestDefinition(int step, std::string chestId) : Step(step), ChestId(std::move(chestId)) {}
    explicit DailyChestDefinition(const ConfigRow& row);

    // Appends the 49 chests of the cycle, "Chest_Daily_1" to "Chest_Daily_49".
    static void LoadDailyChestDefinitions();
    // The chest at that place of the cycle, counting on from its end.
    static const DailyChestDefinition& GetChestDefinitionAfterDays(int index);

    int Step = 0;
    std::string ChestId;

    static std::vector<DailyChestDefinition> Definitions;
};
