#pragma once

#include "platform/backend/Server.h"

namespace Platform {

// The "friends-" functions behind the SDK's friends module: one friend document per player (profile, tag,
// requests both ways, friends, suggestions, the day's sent gifts and the gifts waiting), and help orders that friends
// help with. Tags are those of `PlayerTags`, the same that the "social-" family gives. A simulated player accepts a
// request at once. Every call acts for the signed-in player; a request, friend, gift or order that it names must exist.
// Pushes go into the other player's "messages" document under the keys that the module listens to.
class FriendsFunctions : public PlayerFunctionFamily {
public:
    static constexpr int kMostRecommends = 5;

    explicit FriendsFunctions(ServerContext server);

    Json Run(const std::string& name, const Json& parameters) override;

private:
    Json GetTag(const Json& parameters);
    Json Init(const Json& parameters);
    Json Get(const Json& parameters);
    Json Add(const Json& parameters);
    // `-accept`, `-refuse`, `-cancel` and `-remove`: a change of the caller's link to the player that the request
    // names, as the table of the source tells it.
    template <const auto& change>
    Json ChangeLink(const Json& parameters);
    Json SendGift(const Json& parameters);
    Json ClaimGift(const Json& parameters);
    Json RequestOrder(const Json& parameters);
    Json GetAllOrder(const Json& parameters);
    Json HelpOrder(const Json& parameters);
    Json HandleHelp(const Json& parameters);
    Json CancelRequest(const Json& parameters);
    Json GetAllHelp(const Json& parameters);
    Json GetAllLike(const Json& parameters);

    Json Profile(const std::string& playerId) const;
    bool HasDocument(const std::string& playerId) const;
    std::optional<std::string> LinkState(const std::string& player, const std::string& other) const;
    void Link(const std::string& player, const std::string& other, const char* state);
    void Unlink(const std::string& a, const std::string& b);
    Json Entry(const std::string& playerId, int64_t ms) const;
    // The caller's friend document.
    Json Player() const;
    Json Orders() const;
    Json Order(const Database::Row& row) const;
    void Push(const std::string& playerId, const char* key);
};

} // namespace Platform
