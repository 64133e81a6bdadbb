#include "platform/backend/VersusFunctions.h"

#include "base/Format.h"

namespace Platform {
namespace {

constexpr int kLevelTasksInAMatch = 3;
constexpr int kMostWinsOfALevel = 2;

// Three distinct levels of the first fifteen, each to be won once or twice.
std::vector<std::string> DrawLevelTasks(RandomSource& random) {
    std::vector<int> levels(LevelVersusFunctions::kLevelCount);
    std::iota(levels.begin(), levels.end(), 1);
    for (int index = Lists::Count(levels) - 1; index > 0; --index)
        std::swap(levels[index], levels[random.Range(0, index + 1)]);
    std::vector<std::string> tasks;
    for (int index = 0; index < kLevelTasksInAMatch; ++index)
        tasks.push_back(Format("{0},{1}", levels[index], random.Range(1, kMostWinsOfALevel + 1)));
    return tasks;
}

} // namespace

LevelVersusFunctions::LevelVersusFunctions(ServerContext server)
    // A task's count rises with each win of its level: a task's most wins at once, and a win every twenty seconds
    // since the match began, what one task's count leaves unused carrying over to the next.
    : VersusMatches(server, {"level",
                             "pklevel_dates",
                             "level_match",
                             "level_rank",
                             "pk_level",
                             &DrawLevelTasks,
                             {.atOnce = kMostWinsOfALevel, .anHour = 180, .unusedCarries = true}}) {}

} // namespace Platform
