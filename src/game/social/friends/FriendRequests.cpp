/*
 * Names the cloud function and builds the parameters for each friend operation, then hands both to
 * `FriendsSystem::Request`, which queues the callbacks until a reply arrives. Init and invite
 * confirmation work differently: their callbacks sit in members of the `FriendsSystem` singleton,
 * where the reply handlers look for them. The player's tag lives in the key/value store and is
 * refreshed by the init reply.
 */
#include "game/social/friends/FriendRequests.h"

#include "game/persistence/stores/MMUtils.h"
#include "game/social/friends/FriendsSystem.h"

namespace {

void Send(const char* function, const Json& parameters, FriendRequests::FriendReply success, Action<> fail) {
    FriendsSystem::Instance()->Request(function, parameters, std::move(success), std::move(fail));
}

// `Request` looks for this member: finding it, it adds a fresh id made of the uid, '#' and a GUID,
// so that several operations in flight each reach their own callbacks.
Json Friend(const std::string& uid) {
    return Json::Object({{"friend_uid", uid}});
}

} // namespace

void FriendRequests::FriendsSystem_MyFriends(FriendReply successedCB, Action<> failedCB) {
    Send("social-my_friends", Json(), std::move(successedCB), std::move(failedCB));
}

void FriendRequests::FriendsSystem_FriendMessages(FriendReply successedCB, Action<> failedCB) {
    Send("social-friend_messages", Json(), std::move(successedCB), std::move(failedCB));
}

void FriendRequests::FriendsSystem_RecommendFriends(FriendReply successedCB, Action<> failedCB) {
    Send("social-recommend_friends", Json(), std::move(successedCB), std::move(failedCB));
}

void FriendRequests::FriendsSystem_AcceptFriend(const std::string& friendUID, FriendReply successedCB,
                                                Action<> failedCB) {
    Send("social-accept_friend", Friend(friendUID), std::move(successedCB), std::move(failedCB));
}

void FriendRequests::FriendsSystem_DeclineFriend(const std::string& friendUID, FriendReply successedCB,
                                                 Action<> failedCB) {
    Send("social-decline_friend", Friend(friendUID), std::move(successedCB), std::move(failedCB));
}

// Grants no reward itself, and each call counts as a new request. `FriendsSystem::SendAcceptGift`
// instead sends an id built from friend and day, so that a repeat is recognised.
void FriendRequests::FriendsSystem_AcceptGift(const std::string& friendUID, FriendReply successedCB,
                                              Action<> failedCB) {
    Send("social-accept_gift", Friend(friendUID), std::move(successedCB), std::move(failedCB));
}

void FriendRequests::FriendsSystem_DeclineGift(const std::string& friendUID, FriendReply successedCB,
                                               Action<> failedCB) {
    Send("social-decline_gift", Friend(friendUID), std::move(successedCB), std::move(failedCB));
}

void FriendRequests::FriendsSystem_InviteFriend(const std::string& friendUID, FriendReply successedCB,
                                                Action<> failedCB) {
    Send("social-invite_friend", Friend(friendUID), std::move(successedCB), std::move(failedCB));
}

void FriendRequests::FriendsSystem_DeleteFriend(const std::string& friendUID, FriendReply successedCB,
                                                Action<> failedCB) {
    Send("social-delete_friend", Friend(friendUID), std::move(successedCB), std::move(failedCB));
}

// Carries no id, so a reply goes to the oldest search still waiting.
void FriendRequests::FriendsSystem_SearchFriendByTag(const std::string& tag, FriendReply successedCB,
                                                     Action<> failedCB) {
    Send("social-search_friend_by_tag", Json::Object({{"tag", tag}}), std::move(successedCB), std::move(failedCB));
}

void FriendRequests::FriendsSystem_SocialInit(Action<> showPipSuccessedCB, Action<> myTagCB) {
    const auto friends = FriendsSystem::Instance();
    // Set before sending, since the reply handler reads them. They stay set after the reply, and a
    // later call replaces them.
    friends->m_initNews = std::move(showPipSuccessedCB);
    friends->m_initTag = std::move(myTagCB);
    Send("social-init", Json(), {}, {});
}

void FriendRequests::FriendsSystem_ConfirmInvite(Action<> successedCB, const std::string& requestId) {
    FriendsSystem::Instance()->m_confirmInvite = std::move(successedCB);
    // With an id, the reply can be matched to the share kept in the saves and settle it.
    Send("social-confirm_invite", requestId.empty() ? Json() : Json::Object({{"func_unique_id", requestId}}), {}, {});
}

std::string FriendRequests::MyselfTag() {
    return MMUtils::GetString(FriendsSystem::kMyselfTagKey);
}

void FriendRequests::SetMyselfTag(const std::string& tag) {
    // An init reply without a tag arrives here as empty text, and must not wipe the tag already
    // stored.
    if (!tag.empty())
        MMUtils::SetString(FriendsSystem::kMyselfTagKey, tag);
}
