#include "platform/backend/VersusFunctions.h"

#include "base/Format.h"

namespace Platform {
namespace {

constexpr int kTasksInAMatch = 3;

// Three distinct objects of the task list, each with a count from its range.
std::vector<std::string> DrawCampTasks(RandomSource& random) {
    static const Json list = Json::Parse(Assets::Read(VersusFunctions::kTaskList))["tasks"];
    std::vector<int> order(list.Size());
    std::iota(order.begin(), order.end(), 0);
    for (int index = Lists::Count(order) - 1; index > 0; --index)
        std::swap(order[index], order[random.Range(0, index + 1)]);
    std::vector<std::string> tasks;
    for (int index = 0; index < kTasksInAMatch && index < Lists::Count(order); ++index) {
        const Json& task = list[order[index]];
        const int lowest = std::max(1, task["min"].AsInt(1));
        const int count = random.Range(lowest, std::max(lowest, task["max"].AsInt(lowest)) + 1);
        tasks.push_back(Format("{0},{1}", task["name"].AsString(), count));
    }
    return tasks;
}

} // namespace

VersusFunctions::VersusFunctions(ServerContext server)
    // A task's count rises with each of its objects that a merge or a creation makes, a merge of five making two:
    // three at once, and one every two seconds since the match began, as fast as fast play merges. The game sends
    // each task's count on its own, so what one leaves unused carries over to the next.
    : VersusMatches(server, {"pk",
                             "pk_dates",
                             "match",
                             "pk_rank",
                             "pk_match",
                             &DrawCampTasks,
                             {.atOnce = 3, .anHour = 1800, .unusedCarries = true}}) {}

} // namespace Platform
