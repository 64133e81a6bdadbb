#pragma once

// TODO(daily-chest): not built yet.

// Which chest comes on which day.
class DailyChestDefinition {
public:
    static void LoadDailyChestDefinitions() {}
};
