#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(friends): not built yet.

// Invitations and gifts between friends.
class FriendsSystem : public SingletonClass<FriendsSystem> {
public:
    void SocialInit(Action<> /*onNews*/) {}
    void OnShareFriendSuccessCB() {}
    bool ContainsInTryAddFriendDict(const std::string&) const { return false; }
    void InviteFriend(const std::string&, Action<> /*success*/, Action<> /*fail*/) {}
    void VisitCamp(const std::string&) {}
};
