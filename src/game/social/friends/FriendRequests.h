#pragma once

// The friend requests to the cloud functions, and the player's own friend tag. The application object carries them
// under its own name.
class FriendRequests {
public:
    // Each request keeps its callbacks in its function's one pending pair, replacing those of an earlier call, until
    // the reply comes; a success callback that takes a text gets the reply's data.
    using FriendReply = Action<const std::string&>;
    static void FriendsSystem_MyFriends(FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_FriendMessages(FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_RecommendFriends(FriendReply successedCB, Action<> failedCB);
    // These show the progress bar until the reply.
    static void FriendsSystem_AcceptFriend(const std::string& friendUID, FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_DeclineFriend(const std::string& friendUID, FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_AcceptGift(const std::string& friendUID, FriendReply successedCB, Action<> failedCB);
    // A gift sent to a friend goes as an ask that the saves hold (`FriendsSystem::SendGift`).
    static void FriendsSystem_DeclineGift(const std::string& friendUID, FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_InviteFriend(const std::string& friendUID, FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_DeleteFriend(const std::string& friendUID, FriendReply successedCB, Action<> failedCB);
    static void FriendsSystem_SearchFriendByTag(const std::string& tag, FriendReply successedCB, Action<> failedCB);
    // The pip callback runs when messages wait, the tag callback once the player's tag is known.
    static void FriendsSystem_SocialInit(Action<> showPipSuccessedCB, Action<> myTagCB);
    // A confirmation sent under an id is answered as the same request each time it is sent.
    static void FriendsSystem_ConfirmInvite(Action<> successedCB, const std::string& requestId = {});
    // The player's own friend tag, kept in the key/value store ("myselfTag"); an empty tag is not stored.
    static std::string MyselfTag();
    static void SetMyselfTag(const std::string& tag);
};
