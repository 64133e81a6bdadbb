#pragma once

#include "platform/backend/Population.h"
#include "platform/backend/Server.h"

namespace Platform {

// The club chat's rules, which the chat store asks before it takes a message.
namespace ClubChat {
// Makes the club tables when they are missing; the chat store and the club functions both may come first.
void CreateTables(Database& backend);
// "chats/<club id>" for a club that exists, else nothing.
std::optional<std::string> ClubOfPath(Database& backend, const std::string& path);
// The message as a club's channel keeps it, or nothing when the signed-in player may not write it there. A club's
// channel takes messages only from a member, under that member's own id, and not while the member is muted there; a
// member writes a text or the gift that buying the battle pass posts, in the one form the game gives it, and the
// name and picture that the message shows are the sender's own. Other paths are not the club's: their messages are
// taken as they are.
std::optional<Json> Accept(Database& backend, const PlayerCard& sender, const std::string& path, Json message);
// Adds a message as the server writes it.
void Post(Database& backend, const std::string& clubId, const Json& message);
} // namespace ClubChat

// The "club-" functions: clubs, their members and bans, the gifts of their chat, the weekly club chest and the
// club's league event. Clubs of simulated players are made on first use from content/remote/social/clubs.json and
// the population; games that share the backend file meet in the same clubs. What simulated members do (chat, gifts,
// points) follows from the seed, their ids and the clock, and is worked out when it is read.
class ClubFunctions : public PlayerFunctionFamily {
public:
    static constexpr int kMostMembers = 30;

    explicit ClubFunctions(ServerContext server);

    Json Run(const std::string& name, const Json& parameters) override;
    void Poll() override;
    bool Steer(const std::vector<std::string>& words) override;

private:
    struct Club;

    Json Init(const Json& parameters);
    Json RecommendList(const Json& parameters);
    Json Search(const Json& parameters);
    Json Create(const Json& parameters);
    Json Join(const Json& parameters);
    Json Leave(const Json& parameters);
    Json RemoveMember(const Json& parameters);
    Json ChangeLeader(const Json& parameters);
    Json ChangeInfo(const Json& parameters);
    Json GetMyLeague(const Json& parameters);
    Json ClaimReward(const Json& parameters);
    Json WeeklyChestInit(const Json& parameters);
    Json WeeklyChestUpdate(const Json& parameters);
    Json WeeklyChestRefresh(const Json& parameters);
    Json WeeklyChestCollect(const Json& parameters);
    Json EventInit(const Json& parameters);
    Json EventUpdate(const Json& parameters);
    Json EventRefresh(const Json& parameters);
    Json EventCollect(const Json& parameters);
    Json EventQuit(const Json& parameters);

    void MakeSimulatedClubs();
    std::optional<Club> FindClub(const std::string& clubId) const;
    std::string ClubOf(const std::string& playerId) const;
    std::vector<std::string> Members(const std::string& clubId) const;
    int64_t JoinedAt(const std::string& clubId, const std::string& playerId) const;
    // Whether the caller left a club and then joined this one, both at or after the given start.
    bool ChangedClubSince(const std::string& clubId, const DateTime& start) const;
    Json MyData() const;
    Json LeagueJson(const Club& club) const;
    Json WithLeague(Json data) const;
    bool IsLeader(const std::string& clubId) const;
    // Marks the club as changed and tells its other real members.
    // Gives the time of the change.
    int64_t Changed(const std::string& clubId, const std::vector<std::string>& alsoTell = {});
    // The same, when the server itself changes the club: the caller is told as well.
    void TellEveryone(const std::string& clubId);
    // Posts in the club's chat, as the sender and at `when` (ms), a message of that type with `more` after the sender.
    void PostAs(const std::string& clubId, const std::string& senderId, const char* type, int64_t when,
                const Json& more = Json::Object());
    void AddMember(const std::string& clubId, const std::string& playerId);
    void RemoveFromClub(const std::string& clubId, const std::string& playerId);
    Json WeekObject(const std::string& clubId, const std::string& weekId) const;
    int SimulatedPoints(const std::string& memberId, const std::string& purpose, DateTime start, DateTime end,
                        int perHour) const;
    static std::optional<DateTime> EventStart(const std::string& eventId);
    Json EventMembers(const std::string& clubId, const std::string& eventId) const;
    // The club in which the caller took part in the event: the one that holds the caller's points of it, else the
    // caller's club when the caller was in it from the event's start; empty when there is none.
    std::string ClubInEvent(const std::string& eventId) const;
    void PostDueLines();
    void PostGift(const std::string& clubId, const std::string& senderId, int64_t when, int monthly);
};

} // namespace Platform
