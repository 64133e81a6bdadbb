#pragma once

#include "platform/backend/Server.h"

namespace Platform {

// The "invite-" functions behind the SDK's invite module. A player binds to an inviter by the inviter's tag (the
// tags of `PlayerTags`); the two then share a donation tree, the inviter lists the invitee with a join notice and
// level rewards, and counts a fruit for each invitee. Rewards and the tree's goal come from the content document
// "invite"/"rewards". Every call acts for the signed-in player and answers with the player's whole invite record.
class InviteFunctions : public PlayerFunctionFamily {
public:
    explicit InviteFunctions(ServerContext server);

    Json Run(const std::string& name, const Json& parameters) override;

private:
    Json Init(const Json& parameters);
    Json Get(const Json& parameters);
    Json BindInviter(const Json& parameters);
    Json ShowNewInvitee(const Json& parameters);
    Json Donate(const Json& parameters);
    Json ClaimDonate(const Json& parameters);
    Json AssignPos(const Json& parameters);
    Json ShowProgress(const Json& parameters);
    Json ClaimProgress(const Json& parameters);
    Json ClaimFruit(const Json& parameters);

    Json Rules() const;
    Json Profile(const std::string& playerId) const;
    int LevelOf(const std::string& playerId) const;
    // Refuses a player whom the caller did not invite as "no_invitee".
    void CheckInviteeOfCaller(const std::string& uid) const;
    // The tree of the caller and that player, whichever invited the other: inviter, invitee. Refused as "no_tree".
    std::pair<std::string, std::string> TreeWith(const std::string& uid) const;
    Json Tree(const std::string& inviter, const std::string& invitee) const;
    int TotalFruit() const;
    void LevelMark(const Json& parameters, const char* levelKey, const char* column);
    Json Record() const;
};

} // namespace Platform
