#pragma once

#include "platform/backend/Server.h"

namespace Platform {

// The "leaderboard-" functions: groups of an event (its type and id) that players join with `-init`. A group has
// room for "members_count" players (50 when 0); the real players of the backend file share the first group that has
// room, and population players fill the places left, their scores rising along their own curve over the group's run,
// computed when read. A player's rank change by an update is pushed as "leaderboard" {group id: rank}. The group's
// reward is claimed once. The friends list is the player and their friends of the "friends-" functions who play the
// event; the league and the global list run across all of the event's groups, the regional one by the players' region.
class LeaderboardFunctions : public CloudFunctionFamily {
public:
    static constexpr int kDefaultMembers = 50;
    static constexpr int kMostMembers = 200;
    // How long the population plays in a group, from its opening.
    static constexpr int kRunDays = 7;
    // The range of the population's final scores; the keenest reach the top of it.
    static constexpr int kLowestTotal = 40;
    static constexpr int kHighestTotal = 1200;

    explicit LeaderboardFunctions(ServerContext server);

    Json Run(const std::string& name, const Json& parameters) override;

private:
    struct Group;
    struct Row;

    Json Init(const Json& parameters);
    Json Refresh(const Json& parameters);
    Json Get(const Json& parameters);
    Json Update(const Json& parameters);
    Json Claim(const Json& parameters);
    Json Friends(const Json& parameters);
    Json League(const Json& parameters);
    Json Global(const Json& parameters);

    std::optional<Group> GroupOf(const std::string& eventType, const std::string& eventId,
                                 const std::string& player) const;
    // Refused "not_joined" when the player has none.
    Group JoinedGroup(const std::string& eventType, const std::string& eventId, const std::string& player) const;
    Group Join(const std::string& eventType, const std::string& eventId, int capacity);
    // Best first, each with its rank from 1, as the scores stand now.
    std::vector<Row> Rows(const Group& group) const;
    std::vector<Row> EventRows(const std::string& eventType, const std::string& eventId) const;
    Json PlayerJson(const Group& group, const std::string& player) const;
    Json BoardJson(const std::string& eventType, const std::string& eventId, const std::string& id,
                   const std::vector<Row>& rows) const;
    std::vector<std::string> FriendIds(const std::string& player) const;

    ServerContext m_server;
};

} // namespace Platform
