#pragma once

#include "platform/backend/VersusMatches.h"

namespace Platform {

// The "pk-" functions: matches on objects to make in the home camp, drawn from the task list of the content.
class VersusFunctions : public VersusMatches {
public:
    static constexpr const char* kTaskList = "remote/versus_tasks.json";

    explicit VersusFunctions(ServerContext server);
};

// The "level-" functions: matches on wins of given levels, played in versus levels of their own.
class LevelVersusFunctions : public VersusMatches {
public:
    static constexpr int kLevelCount = 15;

    explicit LevelVersusFunctions(ServerContext server);
};

} // namespace Platform
