#pragma once

#include "platform/backend/EventBoards.h"

namespace Platform {

// The "rank-" functions: the leaderboard of a live event with its own level. A period key is the event type, "_" and
// the event's end date (yyyyMMdd); a player joins a board of 50 of that key once their score passes 10, beside the
// other real players of the backend file, and population players whose scores rise with the event's time fill it.
// After the end date the rank's reward can be claimed once.
class RankFunctions : public CloudFunctionFamily {
public:
    static constexpr const char* kContentFile = "remote/rank_boards.json";
    static constexpr int kJoinScore = 10;

    explicit RankFunctions(ServerContext server);

    Json Run(const std::string& name, const Json& parameters) override;
    std::optional<Json> RankingList(RankingScope scope, const std::string& collection, const Json& parameters) override;

    // The bracket (0 to 5) of a 0-based rank: 0, 1, 2, 3 to 9, 10 to 24, 25 to 49; -1 beyond.
    static int BracketOf(int rank);

private:
    Json Init(const Json& parameters);
    Json Update(const Json& parameters);
    Json GetRanks(const Json& parameters);
    Json ClaimRewards(const Json& parameters);
    Json UpdateProfile(const Json& parameters);

    ServerContext m_server;
    EventBoards m_boards;
};

} // namespace Platform
