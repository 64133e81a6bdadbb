#pragma once

#include "platform/backend/DatedBoardFamily.h"

namespace Platform {

// The "point-" functions: one leaderboard family per score-event run, keyed "point_" + the run's start date
// (yyyyMMdd). A player joins a board of 50 with their first score; rivals from the population score evenly over the
// run, and a player's score keeps to what play earns (`TakenScore`). Every reply echoes the request's "key", by which
// the game tells its score events apart.
class PointFunctions : public DatedBoardFamily {
public:
    static constexpr const char* kContentFile = "remote/score_boards.json";
    // The score event's configuration, whose tasks and vault tell what play earns.
    static constexpr const char* kEventFile = "remote/documents/configs/event_score.json";

    explicit PointFunctions(ServerContext server);

    Json Run(const std::string& name, const Json& parameters) override;

    // The run that the schedule serves under "scoreevents_v2" whose start gives that key, if any.
    static std::optional<BoardWindow> ServedRun(const Json& eventConfig, const std::string& key);

private:
    Json Init(const Json& parameters);
    Json Update(const Json& parameters);
    Json GetRanks(const Json& parameters);
    Json ClaimRewards(const Json& parameters);
    Json UpdateProfile(const Json& parameters);

    std::optional<BoardWindow> Served(const std::string& key) const override;
    Json Answer(const std::string& key, Json reply) const;
};

} // namespace Platform
