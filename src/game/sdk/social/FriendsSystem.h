/*
 * Provides the friends client: the data shapes, the parameter records and the calls that exchange
 * them with the backend. A call turns its record into JSON, sends it under a function name, and
 * reads the "player" document from the reply into the caller's friend-data type. Most operations
 * share SendRecord, Send and HandleFriendsReply; initialisation and gift claiming have their own
 * reply handling. The first good InitAsync reply also registers the push listeners, so the events
 * stay silent until then. The document is handed to the callback and not stored, so callers keep
 * their own copy.
 */
#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/sdk/social/SocialReplies.h"

// The SDK's friends module: a thin client of the backend's "friends-" functions, apart from the game's own friends.
// Its calls are generic over the caller's parameter, friend-data and profile types, which read and write themselves
// through `static T FromJson(const Json&)` and `Json ToJson() const`; the defaults below are the usual shapes.
namespace Oxa::Friends {

struct FriendsProfile {
    std::string name;
    std::string avatar;
    int level = 0;

    Json ToJson() const;
    static FriendsProfile FromJson(const Json& json);
};

// The common entry for friends, requests, recommendations and gifts. FP is the profile type and
// must supply its own ToJson and FromJson.
template <class FP = FriendsProfile>
struct FriendDataCore {
    FP profile;
    std::string uid;
    DateTimeOffset refresh = DateTimeOffset::MinValue();

    Json ToJson() const {
        return Json::Object(
            {{"profile", profile.ToJson()}, {"uid", uid}, {"refresh", Social::Fields::DateText(refresh)}});
    }
    // Throws on a value that is not an object. The TryParse methods further down catch a
    // std::exception from here and return false.
    static FriendDataCore FromJson(const Json& json) {
        if (!json.IsObject())
            throw Error("a friend entry is an object");
        FriendDataCore core;
        core.profile = FP::FromJson(Social::Fields::ObjectOf(json, "profile"));
        core.uid = Social::Fields::Text(json, "uid");
        core.refresh = Social::Fields::Date(json, "refresh");
        return core;
    }
};

// A confirmed friend.
template <class FP = FriendsProfile>
struct FriendsSubData : FriendDataCore<FP> {
    // Hides the base's FromJson because Maps::Read stores what Entry::FromJson returns, and a
    // plain FriendDataCore does not convert to this type. ToJson is inherited, so both types are
    // written alike.
    static FriendsSubData FromJson(const Json& json) {
        FriendsSubData sub;
        // Assigns the base part alone. A field added to this struct would have to be read
        // separately after this line.
        static_cast<FriendDataCore<FP>&>(sub) = FriendDataCore<FP>::FromJson(json);
        return sub;
    }
};

namespace Maps {
// Turns an object keyed by uid into a map in member order. The map key comes from the member name,
// while the entry's own uid comes from its "uid" field; the two are not compared.
template <class Entry>
OrderedMap<std::string, Entry> Read(const Json& object, std::string_view key) {
    OrderedMap<std::string, Entry> entries;
    // An entry that throws ends the whole reading, so no partly filled map is returned.
    for (const auto& [uid, value] : Social::Fields::ObjectOf(object, key).Members())
        entries.Set(uid, Entry::FromJson(value));
    return entries;
}
// The reverse of Read: it yields the inner object alone, and the caller chooses the key it is
// stored under.
template <class Entry>
Json Write(const OrderedMap<std::string, Entry>& entries) {
    Json object = Json::Object();
    for (const auto& [uid, entry] : entries)
        object.Set(uid, entry.ToJson());
    return object;
}
} // namespace Maps

// The player's friend document as the backend returns it under "player".
template <class FP = FriendsProfile>
struct FriendsData {
    FP profile;
    std::string tag;
    // Requests waiting for this player.
    OrderedMap<std::string, FriendDataCore<FP>> applicationList;
    // Requests this player sent.
    OrderedMap<std::string, FriendDataCore<FP>> sendList;
    // Keyed by uid like the other maps here, so a friend can be looked up without a scan.
    OrderedMap<std::string, FriendsSubData<FP>> friends;
    OrderedMap<std::string, FriendDataCore<FP>> recommend_List;
    DateTimeOffset RecommendRefreshDate = DateTimeOffset::MinValue();
    // Gifts sent in the current period.
    OrderedMap<std::string, FriendDataCore<FP>> sendGifts;
    DateTimeOffset sendGiftRefreshDate = DateTimeOffset::MinValue();
    // Gifts waiting to be claimed, oldest first.
    std::vector<FriendDataCore<FP>> receiveGifts;

    // The keys follow the backend's names: applicationList is "wait_list", recommend_List is
    // "recommends" and sendGiftRefreshDate is "gift_refresh". FromJson uses the same ten keys, so
    // a change belongs in both.
    Json ToJson() const {
        // Received gifts go out as an array and not an object, which keeps their order and allows
        // two gifts from the same uid.
        Json gifts = Json::Array();
        for (const FriendDataCore<FP>& gift : receiveGifts)
            gifts.Push(gift.ToJson());
        return Json::Object({{"profile", profile.ToJson()},
                             {"tag", tag},
                             {"wait_list", Maps::Write(applicationList)},
                             {"send_list", Maps::Write(sendList)},
                             {"friends", Maps::Write(friends)},
                             {"recommends", Maps::Write(recommend_List)},
                             {"recommend_refresh", Social::Fields::DateText(RecommendRefreshDate)},
                             {"send_gift", Maps::Write(sendGifts)},
                             {"gift_refresh", Social::Fields::DateText(sendGiftRefreshDate)},
                             {"receive_gift", gifts}});
    }
    // Fills a local document and returns it whole, so an exception in any part leaves nothing half
    // read. TryParseFriendsData relies on this to keep the caller's object unchanged on failure.
    static FriendsData FromJson(const Json& json) {
        if (!json.IsObject())
            throw Error("a friend document is an object");
        FriendsData data;
        data.profile = FP::FromJson(Social::Fields::ObjectOf(json, "profile"));
        data.tag = Social::Fields::Text(json, "tag");
        data.applicationList = Maps::Read<FriendDataCore<FP>>(json, "wait_list");
        data.sendList = Maps::Read<FriendDataCore<FP>>(json, "send_list");
        data.friends = Maps::Read<FriendsSubData<FP>>(json, "friends");
        data.recommend_List = Maps::Read<FriendDataCore<FP>>(json, "recommends");
        data.RecommendRefreshDate = Social::Fields::Date(json, "recommend_refresh");
        data.sendGifts = Maps::Read<FriendDataCore<FP>>(json, "send_gift");
        data.sendGiftRefreshDate = Social::Fields::Date(json, "gift_refresh");
        // Appends in the order of the reply, which is what keeps the order of receiveGifts.
        for (const Json& gift : Social::Fields::ArrayOf(json, "receive_gift").Items())
            data.receiveGifts.push_back(FriendDataCore<FP>::FromJson(gift));
        return data;
    }
};

// Mirrors the "message" of a claim reply: "success" becomes Success, "no_gift" becomes NoGift, and
// other texts become Error.
NAMED_ENUM(ClaimGiftState, NoGift = 0, Success = 1, Error = 2)

template <class FP = FriendsProfile>
struct ClaimGiftResult {
    // Starts as Error, so a reply without a "message" is not mistaken for a successful claim.
    ClaimGiftState claimState = ClaimGiftState::Error;
    // The claimed gift, when the reply names one.
    std::optional<FriendDataCore<FP>> claimData;
};

// The parameter records, sent as objects with these keys.
struct FriendsParams_Init {
    // Parameters and members share names. Inside the initialisers, std::move(name) refers to the
    // parameter, which is why the strings can be moved without a second copy.
    FriendsParams_Init(std::string name, std::string avatar, int level)
        : name(std::move(name)), avatar(std::move(avatar)), level(level) {}
    Json ToJson() const { return Json::Object({{"name", name}, {"avatar", avatar}, {"level", level}}); }

    std::string name;
    std::string avatar;
    int level = 0;
};
// Has the same fields as the initialisation record but is a separate type, so UpdateAsync has a
// default record of its own.
struct FriendsParams_Update : FriendsParams_Init {
    using FriendsParams_Init::FriendsParams_Init;
};
struct FriendsParams_Add {
    // One argument fills one of two fields and the other stays empty. For example, (true, "AB12")
    // gives tag "AB12" and an empty uid, while (false, "u7") gives an empty tag and uid "u7".
    FriendsParams_Add(bool useTag, const std::string& tagOrUid)
        : tag(useTag ? tagOrUid : ""), uid(useTag ? "" : tagOrUid) {}
    // Both keys are sent, the unused one with an empty string, and uid goes out as "friend_uid".
    Json ToJson() const { return Json::Object({{"tag", tag}, {"friend_uid", uid}}); }

    std::string tag;
    std::string uid;
};
// A record of one uid under one key.
template <const char* Key>
struct FriendsParams_OneUid {
    // Explicit, so a bare string is not silently taken for one of these records.
    explicit FriendsParams_OneUid(std::string value) : value(std::move(value)) {}
    // The key is part of the type: FriendsParams_Remove("u7") becomes {"remove_uid": "u7"}, and
    // FriendsParams_Accept("u7") becomes {"accept_uid": "u7"}.
    Json ToJson() const { return Json::Object({{Key, value}}); }

    std::string value;
};
// Named arrays are needed because a string literal cannot be a template argument for a const char*
// parameter. Their addresses tell the record types apart.
inline constexpr char kRemoveUidKey[] = "remove_uid";
inline constexpr char kCancelUidKey[] = "cancel_uid";
inline constexpr char kAcceptUidKey[] = "accept_uid";
inline constexpr char kRefuseUidKey[] = "refuse_uid";
inline constexpr char kFriendUidKey[] = "friend_uid";
using FriendsParams_Remove = FriendsParams_OneUid<kRemoveUidKey>;
using FriendsParams_Cancel = FriendsParams_OneUid<kCancelUidKey>;
using FriendsParams_Accept = FriendsParams_OneUid<kAcceptUidKey>;
using FriendsParams_Refuse = FriendsParams_OneUid<kRefuseUidKey>;
// A struct and not an alias: FriendsParams_ClaimGift uses the same key, and two aliases would name
// one type. As structs, a send record cannot be passed where a claim record is expected.
struct FriendsParams_SendGift : FriendsParams_OneUid<kFriendUidKey> {
    using FriendsParams_OneUid::FriendsParams_OneUid;
};
struct FriendsParams_ClaimGift : FriendsParams_OneUid<kFriendUidKey> {
    using FriendsParams_OneUid::FriendsParams_OneUid;
};

// Callbacks do not take part in deducing a call's types, so that a lambda can be given.
template <class FD>
using FriendsDataCallback = std::type_identity_t<Action<const FD&>>;
using FriendsErrorCallback = Action<const std::string&>;

// A stateless sender apart from its events and the listener flag. Calls can overlap, since each
// reply lambda carries its own callbacks.
class FriendsSystem : public SingletonClass<FriendsSystem> {
public:
    // Function names sent to the backend as they stand, one per operation below.
    static constexpr const char* CloudFunctionKey_GetTag = "friends-get_tag";
    static constexpr const char* CloudFunctionKey_Init = "friends-init";
    static constexpr const char* CloudFunctionKey_Get = "friends-get";
    static constexpr const char* CloudFunctionKey_Update = "friends-update";
    static constexpr const char* CloudFunctionKey_Add = "friends-add";
    static constexpr const char* CloudFunctionKey_Remove = "friends-remove";
    static constexpr const char* CloudFunctionKey_Cancel = "friends-cancel";
    static constexpr const char* CloudFunctionKey_Accept = "friends-accept";
    static constexpr const char* CloudFunctionKey_Refuse = "friends-refuse";
    static constexpr const char* CloudFunctionKey_SendGift = "friends-send_gift";
    static constexpr const char* CloudFunctionKey_ClaimGift = "friends-claim_gift";

    // Keys under which RegisterListeners subscribes to pushes. Each is paired there with one of
    // the events, so a new key needs a new pair as well.
    static constexpr const char* SnapMessageKey_Add = "friends_add";
    static constexpr const char* SnapMessageKey_Remove = "friends_remove";
    static constexpr const char* SnapMessageKey_Cancel = "friends_cancel";
    static constexpr const char* SnapMessageKey_Accept = "friends_accept";
    static constexpr const char* SnapMessageKey_Refuse = "friends_refuse";
    static constexpr const char* SnapMessageKey_Gift = "friends_gift";

    // Covers a failed reading of the data or of its contents in the tag call and in the calls that
    // go through HandleFriendsReply.
    static constexpr const char* kParseError = "parse_json_error";
    // ClaimGiftAsync reports this when the claim part of the reply cannot be read, and
    // kClaimPlayerError when the claim was read but the player document was not.
    static constexpr const char* kClaimParseError = "parse_json_error2";
    static constexpr const char* kClaimPlayerError = "parse_json_error3";

    // Set once the push listeners are registered, after the first successful initialisation of the run.
    static inline bool AddSnapMessageListener = false;

    // Raised by backend pushes, without arguments. A subscriber that needs the new state has to
    // fetch it, for example with GetAsync.
    Event<> AddEvent;
    Event<> RemoveEvent;
    Event<> CancelEvent;
    Event<> AcceptEvent;
    Event<> RefuseEvent;
    Event<> ReceiveGiftEvent;

    void GetTagAsync(Action<const std::string&> completedCallBack, FriendsErrorCallback errorCallBack);

    template <class I = FriendsParams_Init, class FD = FriendsData<>, class FP = FriendsProfile>
    void InitAsync(const Shared<I>& initParams, FriendsDataCallback<FD> completedCallBack,
                   FriendsErrorCallback errorCallBack) {
        // A null record ends the call quietly: nothing is sent and neither callback runs.
        if (!initParams)
            return;
        Social::SendCloudFunction(
            CloudFunctionKey_Init, initParams->ToJson(),
            [completedCallBack, errorCallBack](const std::string& json) {
                // The completed callback runs first and the listeners are registered after it. A
                // failed reply registers nothing, so a later successful call can still do it.
                if (HandleFriendsReply<FD, FP>(json, completedCallBack, errorCallBack))
                    Instance()->RegisterListeners();
            },
            errorCallBack);
    }
    // Needs no record, so it goes straight to Send with an empty object.
    template <class FD = FriendsData<>, class FP = FriendsProfile>
    void GetAsync(FriendsDataCallback<FD> completedCallBack, FriendsErrorCallback errorCallBack) {
        Send<FD, FP>(CloudFunctionKey_Get, Json::Object(), completedCallBack, errorCallBack);
    }
    // U is deduced from the record, while FD and FP fall back to the defaults. Because U comes
    // first in the list, naming another FD means naming U too; the calls below follow the same
    // order.
    template <class U = FriendsParams_Update, class FD = FriendsData<>, class FP = FriendsProfile>
    void UpdateAsync(const Shared<U>& updateParams, FriendsDataCallback<FD> completed, FriendsErrorCallback error) {
        SendRecord<FD, FP>(CloudFunctionKey_Update, updateParams, completed, error);
    }
    template <class FA = FriendsParams_Add, class FD = FriendsData<>, class FP = FriendsProfile>
    void AddAsync(const Shared<FA>& addParams, FriendsDataCallback<FD> completed, FriendsErrorCallback error) {
        SendRecord<FD, FP>(CloudFunctionKey_Add, addParams, completed, error);
    }
    template <class FR = FriendsParams_Remove, class FD = FriendsData<>, class FP = FriendsProfile>
    void RemoveAsync(const Shared<FR>& removeParams, FriendsDataCallback<FD> completed, FriendsErrorCallback error) {
        SendRecord<FD, FP>(CloudFunctionKey_Remove, removeParams, completed, error);
    }
    template <class C = FriendsParams_Cancel, class FD = FriendsData<>, class FP = FriendsProfile>
    void CancelAsync(const Shared<C>& cancelParams, FriendsDataCallback<FD> completed, FriendsErrorCallback error) {
        SendRecord<FD, FP>(CloudFunctionKey_Cancel, cancelParams, completed, error);
    }
    template <class A = FriendsParams_Accept, class FD = FriendsData<>, class FP = FriendsProfile>
    void AcceptAsync(const Shared<A>& acceptParams, FriendsDataCallback<FD> completed, FriendsErrorCallback error) {
        SendRecord<FD, FP>(CloudFunctionKey_Accept, acceptParams, completed, error);
    }
    template <class R = FriendsParams_Refuse, class FD = FriendsData<>, class FP = FriendsProfile>
    void RefuseAsync(const Shared<R>& refuseParams, FriendsDataCallback<FD> completed, FriendsErrorCallback error) {
        SendRecord<FD, FP>(CloudFunctionKey_Refuse, refuseParams, completed, error);
    }
    template <class R = FriendsParams_SendGift, class FD = FriendsData<>, class FP = FriendsProfile>
    void SendGiftAsync(const Shared<R>& giftParams, FriendsDataCallback<FD> completed, FriendsErrorCallback error) {
        SendRecord<FD, FP>(CloudFunctionKey_SendGift, giftParams, completed, error);
    }
    // Does not use HandleFriendsReply because the reply holds two things: the claim outcome beside
    // "data" and the player document inside it. Running completed means that both were read, not
    // that a gift was claimed, so the caller must check claimState.
    template <class C = FriendsParams_ClaimGift, class FD = FriendsData<>, class FP = FriendsProfile>
    void ClaimGiftAsync(const Shared<C>& claimGiftParams,
                        std::type_identity_t<Action<const ClaimGiftResult<FP>&, const FD&>> completed,
                        FriendsErrorCallback error) {
        if (!claimGiftParams)
            return;
        Social::SendCloudFunction(
            CloudFunctionKey_ClaimGift, claimGiftParams->ToJson(),
            [completed, error](const std::string& json) {
                Json data;
                ClaimGiftResult<FP> result;
                // Must come before the player is parsed, since it is what fills data with the
                // reply's "data" object.
                if (!TryParseClaimGiftReward<FP>(json, data, result))
                    return error(kClaimParseError);
                FD player;
                if (!TryParseFriendsData<FD, FP>(data, player))
                    return error(kClaimPlayerError);
                // Both references point to locals of this lambda and end with it, so the callback
                // copies what it wants to keep.
                completed(result, player);
            },
            error);
    }

    // Hands a non-empty tag to the SDK's invite-players operation.
    void ShareTag(const std::string& tag);

    static bool TryParseResultDataJson(const std::string& json, Json& dataJObj) {
        return Social::TryParseResultDataJson(json, dataJObj);
    }
    static bool TryParseMessageJson(const std::string& json, std::string& message) {
        return Social::TryParseMessageJson(json, message);
    }
    static bool TryParseTag(const Json& jObj, std::string& tagData);
    // Expects the data object of a reply and reads its "player" member. A missing member or a
    // std::exception from ID::FromJson gives false.
    template <class ID = FriendsData<>, class PF = FriendsProfile>
    static bool TryParseFriendsData(const Json& jObj, ID& playerData) {
        try {
            if (!jObj.Has("player"))
                return false;
            // The assignment happens after FromJson has returned, so an exception there leaves
            // playerData as it was.
            playerData = ID::FromJson(jObj["player"]);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // Fills the result from the reply's "message" and "claim"; false unless "result" is "ok" and "data" an object.
    template <class FP = FriendsProfile>
    static bool TryParseClaimGiftReward(const std::string& json, Json& dataJO, ClaimGiftResult<FP>& resultData) {
        try {
            const std::optional<Json> reply = Json::TryParse(json);
            // Stops here unless the text is a JSON object with "result" equal to "ok"; the later
            // lookups rely on reply being an object.
            if (!reply || !reply->IsObject() || (*reply)["result"].ToString() != "ok")
                return false;
            // Collected in a local so that resultData changes only once the whole reply has been
            // accepted.
            ClaimGiftResult<FP> result;
            if (reply->Has("message")) {
                const std::string message = (*reply)["message"].ToString();
                // The comparison is exact. For example, "no_gift" yields NoGift and the method can
                // still return true, as having nothing to claim is a valid answer.
                result.claimState = message == "success"   ? ClaimGiftState::Success
                                    : message == "no_gift" ? ClaimGiftState::NoGift
                                                           : ClaimGiftState::Error;
            }
            // A missing or null "claim" leaves claimData empty and is not a failure. A claim that
            // is present but throws while being read makes the whole method return false.
            if (reply->Has("claim") && !(*reply)["claim"].IsNull())
                result.claimData = FriendDataCore<FP>::FromJson((*reply)["claim"]);
            if (!(*reply)["data"].IsObject())
                return false;
            // Both outputs are written after the last check, so a false return by an earlier check
            // leaves them unchanged.
            dataJO = (*reply)["data"];
            resultData = std::move(result);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

private:
    // The shared end of the calls that answer with a player document. It runs one of the callbacks
    // and returns whether it was completed, which InitAsync uses to decide on registering
    // listeners.
    template <class FD, class FP>
    static bool HandleFriendsReply(const std::string& json, const FriendsDataCallback<FD>& completed,
                                   const FriendsErrorCallback& error) {
        Json data;
        FD player;
        // The order matters: the second parser reads the data that the first one fills, and &&
        // skips it when the first fails.
        if (TryParseResultDataJson(json, data) && TryParseFriendsData<FD, FP>(data, player)) {
            completed(player);
            return true;
        }
        error(kParseError);
        return false;
    }
    // FD and FP have to be named by the caller, because FriendsDataCallback blocks deduction. The
    // error callback is passed twice: inside the lambda for unreadable replies, and to
    // SendCloudFunction itself.
    template <class FD, class FP>
    void Send(const char* function, const Json& parameters, FriendsDataCallback<FD> completed,
              FriendsErrorCallback error) {
        Social::SendCloudFunction(
            function, parameters,
            [completed, error](const std::string& json) { HandleFriendsReply<FD, FP>(json, completed, error); }, error);
    }
    // Record comes last in the list so that it can be deduced while callers name FD and FP.
    template <class FD, class FP, class Record>
    void SendRecord(const char* function, const Shared<Record>& record, FriendsDataCallback<FD> completed,
                    FriendsErrorCallback error) {
        // Without parameters from RecordParameters nothing is sent, and neither callback is run
        // from here.
        if (const std::optional<Json> parameters = Social::RecordParameters(function, record))
            Send<FD, FP>(function, *parameters, completed, error);
    }
    // Private because InitAsync decides when listening starts; repeated calls do nothing after the
    // first.
    void RegisterListeners();
};

} // namespace Oxa::Friends
