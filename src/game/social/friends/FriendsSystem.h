#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/framework/PopupUIBase.h"

// What a friend, a suggested player and the player's own card show.
struct FriendsDataCore {
    std::string UID;
    std::string Name;
    std::string IconSpriteName;
};

struct FriendsData_People : FriendsDataCore {
    int PowerCount = 0;
    int StarCount = 0;
    int Score = 0;
};

struct FriendsData_Friend : FriendsData_People {
    static constexpr const char* SendGift_Prefix = "SendGiftKey_";
    // Marks the friend as given a gift at the game clock's now.
    static void SaveSendGiftToday(const std::string& uid);
    // Whether that mark falls on the game clock's UTC day.
    static bool HasSendGiftToday(const std::string& uid);
};

NAMED_ENUM(FriendsMessageType, None = 0, Gift = 1, FriendsRequest = 2);

struct FriendsData_Message : FriendsDataCore {
    FriendsMessageType MessageType = FriendsMessageType::None;
    // When the message was left; a gift is the gift of that UTC day.
    DateTime Time;
};

// The friends manager: the friend list, the gifts and friend requests that came in, the suggested players and the
// player's own card. Every friend operation goes to the server as a "social-" cloud function, each with one pending
// pair of callbacks for each request, answered in turn, or by the request's id for an operation on one friend. It also
// counts the day's gifts, grants accepted gifts, runs the share invitation and raises the HUD's friend pip.
//
// An accepted gift and a share reward are kept in the saves as asked before the server is told, so that an answer
// lost on its way back (a kill, a timeout) is settled by reading the server again: at once on a timeout, and at the
// next start. Each is granted once, by its grant id; a gift only once the server has answered its own request, sent
// again under the same id, as taken.
class FriendsSystem : public SingletonClass<FriendsSystem> {
public:
    // Raised as a fresh message of a friend comes, when the HUD's pip of the friends shows.
    static inline Event<> OnFreshMessage;

    static constexpr int MaxGiveGiftCountOneDay = 5;
    static constexpr const char* ShareID_Friend = "shareTofriend";
    static constexpr const char* ShareID_Reward = "Dragon_Friend_0";
    static constexpr int ShareReward_RerCount = 4;
    static constexpr int ShareReward_MaxCount = 8;
    static constexpr const char* GiftRewardConfig =
        R"({"Life_Orb_1_Root":7,"Dreamflower_3":1,"Magic_Coin_1_Root":3,"Dreamflower_1":1,)"
        R"("Dragon_Friend_0_Fragment":2,"Dragon_Friend_0":1})";
    static constexpr const char* kMyselfTagKey = "myselfTag";

    using Callback = Action<>;

    FriendsSystem();

    // The route of every "social-" reply and of the pushed "friends_message".
    static void RegisterRoutes();

    bool IsMyFriend(const std::string& uid);
    bool ContainsInTryAddFriendDict(const std::string& uid);
    void AddToAddFriendDict(const std::string& uid);
    void LoadFriendList();
    void SaveFriendList() const;
    void LoadFriendsSystemData();
    void SaveFriendsSystemData() const;
    void RefreshTodayTotalCanGiveCount();
    void RefreshMyselfData();
    void VisitCamp(const std::string& uid);
    void GetRewardProgress(int& showCount, int& canCollectedCount) const;
    void GiveShareReward();
    // Gives the reward of the gift taken under `grantId`.
    void GiveGiftReward(const std::string& grantId);
    // The gift that a draw from 1 to 15 gives.
    static std::string GiftRewardOfDraw(int draw);
    // The draw of the gift taken under `grantId`. It comes from the gift alone, not from the shared generator, so a
    // gift granted at the next start, its answer cut off by a kill, gives what it would have given at once.
    static int GiftDraw(const std::string& grantId);
    bool isFreshFriendMessage(DateTime time) const;
    void SetShowFriendMessageTip(DateTime time);
    void ProgressSnapMessage(DateTime time);
    void ShareToFriend();
    void OnShareFriendSuccessCB();

    // "social-init": the pip callback runs when messages wait, the tag callback when a tag is known.
    void SocialInit(Callback onNews, Callback onTag = {});
    void RefreshMyFriendsList(Callback success = {}, Callback fail = {});
    void RefreshMessageList(Callback success = {}, Callback fail = {});
    void RefreshReommendFriendsList(Callback success = {}, Callback fail = {});
    void SearchFriendByTag(const std::string& tag, Action<const FriendsData_People&> success, Callback fail = {});
    void AcceptFriendAndRefresh(const std::string& uid, Callback success = {}, Callback fail = {});
    void DeclineFriendAndRefresh(const std::string& uid, Callback success = {}, Callback fail = {});
    void SendGift(const std::string& uid, Callback success = {}, Callback fail = {});
    void AcceptGiftAndRefresh(const std::string& uid, Callback success = {}, Callback fail = {});
    void AcceptGiftOnly(const std::string& uid, Callback success = {}, Callback fail = {});
    void DeclineGiftAndRefresh(const std::string& uid, Callback success = {}, Callback fail = {});
    void InviteFriend(const std::string& uid, Callback success = {}, Callback fail = {});
    void DeleteFriend(const std::string& uid, Callback success = {}, Callback fail = {});

    void ParseMyFriendsData(const std::string& json, Callback success, Callback fail);
    void ParseFriendMessageData(const std::string& json, Callback success, Callback fail);
    void ParseRecommendFriendsData(const std::string& json, Callback success, Callback fail);
    void ParseSearchFriendByTagData(const std::string& json, Action<const FriendsData_People&> success, Callback fail);

    // Set by the camp visit: whether it began in an event area.
    static inline bool LastLevelIsEvent = false;

    FriendsData_People myselfData;
    std::vector<FriendsData_Friend> MyFriendList;
    std::vector<FriendsData_Message> messageList;
    std::vector<FriendsData_People> recommendFriendsList;
    std::vector<std::string> TryAddFriendList_UID;
    bool hasLoadLocalFriendListData = false;
    int TotalGiveGiftCountToday = 0;
    DateTime LastGiveGiftCountSaveDateTime;
    // The friends panel while it is open; none while it is shut. It hears that a shared invite was confirmed.
    Ref<PopupUIBase> uiPanel_Friends;
    static inline Event<> OnShareConfirmed;
    OrderedMap<std::string, int> giftRewardConfig;

    // What the server last said of invites and suggestions; a remaining time of -1 is none.
    int ConfirmInviteNum = 0;
    int lastConfirmInviteRemainSeconds = -1;
    float getConfirmInviteRealtimeSinceStartUp = 0;
    int lastRecommendFriendRemainTime = -1;
    float getRecommendFriendRealtimeSinceStartUp = 0;

    // Sends a function with its pending pair of callbacks, which the reply's reader calls.
    void Request(const std::string& function, const Json& parameters, Action<const std::string&> success,
                 Callback fail);
    // While a failure callback runs: whether the request's answer never came back, so that the server may have done
    // what was asked.
    bool AnswerLost() const { return m_answerLost; }

    // The gifts accepted whose grant waits for the server's answer or for the next read of the message list.
    struct AskedGift {
        std::string uid;
        std::string day;
        bool lost = false;
        bool operator==(const AskedGift&) const = default;
    };
    std::vector<AskedGift> AskedGifts() const;
    // Of a gift granted once, by friend and gift day.
    static std::string GiftGrantId(const std::string& uid, const std::string& day);
    // The id that the accept of that gift is sent under, the same each time it is sent.
    static std::string GiftRequestId(const std::string& uid, const std::string& day);
    // The share rewards granted once, by the count of confirmed invites that gives each.
    static std::string ShareGrantId(int invites);

private:
    using ListRequest = void (*)(Action<const std::string&>, Action<>);
    using PlayerRequest = void (*)(const std::string&, Action<const std::string&>, Action<>);
    using ListParse = void (FriendsSystem::*)(const std::string&, Callback, Callback);

    // Sends a list's request and reads its reply into the list; a failed request reads as an empty reply.
    void ReadList(ListRequest request, ListParse parse, Callback success, Callback fail);
    // Sends a request about one player, none without a uid; `replied` runs on the server's reply.
    void AskAbout(const std::string& uid, PlayerRequest request, Callback replied, Callback fail);

    static void OnReply(const std::string& function, const std::string& json);
    void OnInitReply(const Json& reply);
    void OnConfirmInviteReply(const Json& reply, const std::string& request, bool lost);
    void OnSendGiftReply(const Json& reply);
    // Counts a gift that the server took, sent at `sent`.
    void OnSentGift(const std::string& uid, DateTime sent);

    // The gift of that friend that the message list shows, by its UTC day; today when the list shows none.
    std::string GiftDayOf(const std::string& uid) const;
    // Keeps the gift as asked in the saves and sends "social-accept_gift"; `granted` runs on the answer, after the
    // grant, and `fail` when the server refused it or the answer was lost.
    void AcceptGift(const std::string& uid, Callback granted, Callback fail);
    // Sends "social-accept_gift" for a gift kept as asked, under its request id: `granted` runs after the grant on
    // "ok"; on a refusal the gift is forgotten, on a lost answer it stays kept; then `fail`.
    void SendAcceptGift(const AskedGift& gift, Callback granted, Callback fail);
    void SetAskedGifts(const std::vector<AskedGift>& asked) const;
    void GrantGift(const AskedGift& gift);
    // Asks the server again for the asked gifts that the message list just read no longer holds, and forgets those it
    // still holds.
    void SettleAskedGifts();
    // Grants the share reward that a confirmation's count of invites reaches, once.
    void GrantShareReward(int invites);
    // The ids of the share confirmations sent whose answers have not come, kept in the saves.
    std::vector<std::string> AskedShares() const;
    void ForgetAskedShare(const std::string& request);
    // Sends "social-confirm_invite" under that id.
    void SendConfirmInvite(const std::string& request);
    bool IsAnswerPending(const std::string& function, const std::string& uid) const;
    bool IsRequestPending(const std::string& function, const std::string& id) const;

    struct Pending {
        std::string id;
        std::string uid;
        Action<const std::string&> success;
        Callback fail;
    };
    // By function, in the order sent.
    std::map<std::string, std::deque<Pending>> m_pending;
    // The callbacks of the gifts sent in this run whose answers have not come, by friend, in the order sent.
    struct GiftCallbacks {
        Callback success;
        Callback fail;
    };
    std::map<std::string, std::deque<GiftCallbacks>> m_giftsSent;
    // The confirmations asked again in this run after their answers were lost.
    std::set<std::string> m_sharesAskedAgain;
    // The gifts accepted whose requests wait for a save that holds them to reach the disk, by request id, once for each
    // accept: not yet sent, they are neither settled nor sent by a read of the message list.
    std::multiset<std::string> m_giftsAwaitingSave;
    // The shares confirmed whose requests wait for a save that holds them to reach the disk: not yet sent, a start's
    // reading of the invites sends none of them.
    std::set<std::string> m_sharesAwaitingSave;
    bool m_answerLost = false;
    Callback m_initNews;
    Callback m_initTag;
    Callback m_confirmInvite;

    // The game's first requests keep their callbacks here.
    friend class FriendRequests;
};
