#pragma once

#include "platform/backend/Server.h"

namespace Platform {

// The "social-" functions: friendships, friend requests and gifts, tags, suggestions, share invites and camp visits.
// Games that share the backend file befriend each other and visit each other's camps; simulated players of the
// population are the suggestions, accept an invite a minute after it was sent, leave a gift a day and send a new
// player two friend requests. What they do follows from the seed, their ids and the clock, and is worked out when it
// is read. Every call acts for the signed-in player; a friend, request or gift that it names must exist for them.
//
// `sdk mail ...` words of play scripts also land here: they put a mail in a player's "user_mails" document.
class SocialFunctions : public PlayerFunctionFamily {
public:
    static constexpr int kMostGiftsADay = 5;
    static constexpr int kMostInvites = 40;
    static constexpr int kMostSuggestions = 10;
    static constexpr int kWaitingRequests = 2;
    // How long a simulated player takes to accept an invite.
    static constexpr int64_t kSimulatedAcceptMs = 60'000;
    static constexpr const char* kCampFolder = "remote/social/camps";

    explicit SocialFunctions(ServerContext server);

    Json Run(const std::string& name, const Json& parameters) override;
    bool Steer(const std::vector<std::string>& words) override;

private:
    Json Init(const Json& parameters);
    Json MyFriends(const Json& parameters);
    Json FriendMessages(const Json& parameters);
    Json RecommendFriends(const Json& parameters);
    Json SearchByTag(const Json& parameters);
    Json AcceptFriend(const Json& parameters);
    Json DeclineFriend(const Json& parameters);
    Json AcceptGift(const Json& parameters);
    Json DeclineGift(const Json& parameters);
    Json SendGift(const Json& parameters);
    Json InviteFriend(const Json& parameters);
    Json DeleteFriend(const Json& parameters);
    Json ConfirmInvite(const Json& parameters);
    Json VisitCamp(const Json& parameters);

    // Brings what the simulated players did up to now: accepted invites, and a new player's waiting requests.
    void Settle();
    bool Exists(const std::string& playerId) const;
    bool AreFriends(const std::string& a, const std::string& b) const;
    // Makes them friends since that moment, or since now.
    void Befriend(const std::string& a, const std::string& b, std::optional<int64_t> sinceMs = std::nullopt);
    // Puts a message of that kind from the caller into a real player's inbox, and tells them.
    void Deliver(const std::string& uid, const char* kind);
    std::vector<std::string> Friends() const;
    Json Person(const std::string& playerId) const;
    // The gift and invite messages waiting for the caller, simulated friends' gifts of today included.
    struct Message {
        std::string sender;
        std::string kind; // "gift" or "invite"
        int64_t ticks = 0;
    };
    std::vector<Message> Messages() const;
    std::optional<Message> FindMessage(const std::string& sender, const std::string& kind) const;
    // Takes a message away, whether it was accepted or declined.
    void RemoveMessage(const Message& message);
    Json CampOf(const std::string& playerId) const;
    void Mail(const std::string& receiver, Json mail, const std::optional<std::string>& senderName);
};

} // namespace Platform
