/*
 * Sends invite requests to the backend and turns each readable reply into a typed record for the
 * caller. A public request method passes its parameter record to Send, which makes JSON of it, or
 * goes straight to SendJson when it has no parameters. SendJson hands the call to the social layer
 * and, on the reply, parses the data, builds a fresh record and runs `completed`, or runs `error`
 * if either parse fails. A successful InitAsync also adds the push listeners, so the three events
 * stay silent until then.
 */
#pragma once

#include "game/core/data/RewardPack.h"
#include "game/core/patterns/Singleton.h"
#include "game/sdk/social/SocialReplies.h"

// The SDK's invite module: the client of the backend's "invite-" functions. Every reply carries the player's whole
// invite record, which the caller keeps; the module keeps no game state. Records are generic over a profile type
// that derives from `InvitePlayerProfile`, so that a game can add fields.
namespace Oxa::InvitePlayer {

namespace Rewards {
// A JSON array of rewards; missing or null is an empty container, any other value throws.
RewardPackContainer Read(const Json& object, std::string_view key);
// Returns the bare array without a key, so the caller sets it under a key of its own, where Read
// can find it again.
Json Write(const RewardPackContainer& rewards);
} // namespace Rewards

// A derived profile adds its fields by overriding both methods and calling the base versions,
// which handle the four members here. The default join date, MinValue, stands for a profile that
// was never read.
struct InvitePlayerProfile {
    virtual ~InvitePlayerProfile() = default;

    DateTimeOffset joinDate = DateTimeOffset::MinValue();
    std::string name;
    std::string avatar;
    int level = 0;

    virtual void ReadFields(const Json& json);
    virtual void WriteFields(Json& json) const;
};

// Null gives a default profile, so a player without an inviter still has a usable
// `inviterProfile`. PF must be default constructible, and its own ReadFields does the reading,
// which is how added fields get filled.
template <class PF>
PF ReadProfile(const Json& json) {
    if (!json.IsNull() && !json.IsObject())
        throw Error("a profile is an object");
    PF profile;
    if (json.IsObject())
        profile.ReadFields(json);
    return profile;
}

// ToJson writes the same two keys that FromJson reads, so a pack can go out and come back.
struct ItemPack {
    std::string name;
    float num = 0;

    static ItemPack FromJson(const Json& json);
    Json ToJson() const { return Json::Object({{"name", name}, {"num", num}}); }
};

// One donation tree with two sides, each with its own donor, claim flag, task and rewards.
// `inviter_uid` and `invitee_uid` name the pair, while the `donate_` uids name the recorded
// donors; CanClaimDonateReward compares the two sets, so they must not be merged. `progress` is
// shared by both sides, and each side's claim flag blocks only that side.
struct InvitePlayerTreeDonate {
    std::string inviter_uid;
    std::string invitee_uid;
    std::string donate_inviter_uid;
    std::string donate_invitee_uid;
    float progress = 0;
    bool claim_inviter = false;
    bool claim_invitee = false;
    ItemPack task_Inviter;
    ItemPack task_Invitee;
    std::vector<ItemPack> reward_Inviter;
    std::vector<ItemPack> reward_Invitee;
    int streak = 0;
    std::string lastDonate_uid;
    DateTimeOffset streakEnd = DateTimeOffset::MinValue();

    static InvitePlayerTreeDonate FromJson(const Json& json);
};

// The rewards are read strictly: a value that is no list throws and fails the whole invite record,
// not just this level.
struct LevelProgressReward {
    int level = 0;
    RewardPackContainer rewards;

    static LevelProgressReward FromJson(const Json& json);
};

// When the reply has no fruit, the record keeps these defaults: both counts 0 and the date at
// MinValue.
struct InvitePlayerFruit {
    int total_count = 0;
    int claim_count = 0;
    DateTimeOffset lastClaimDate = DateTimeOffset::MinValue();

    static InvitePlayerFruit FromJson(const Json& json);
};

// The JSON keys are "claim" and "tip", not the member names.
struct ClaimLevelState {
    bool HasClaimed = false;
    bool ShowTip = false;

    static ClaimLevelState FromJson(const Json& json);
};

// One invitee of the player.
template <class PF = InvitePlayerProfile>
struct InvitePlayerFriends {
    std::string uid;
    PF profile;
    bool ShowJoinTip = false;
    std::string assignnedPosition;
    bool hasAssignned = false;
    // Keyed by the JSON member names, which are texts, while the ShowProgress and ClaimProgress
    // parameters carry the level as a number, so a caller has to convert between the two.
    OrderedMap<std::string, ClaimLevelState> claimedLevel;

    static InvitePlayerFriends FromJson(const Json& json) {
        // Stricter than the donation tree: a null invitee throws here instead of reading as an
        // empty one.
        if (!json.IsObject())
            throw Error("an invitee is an object");
        InvitePlayerFriends invitee;
        invitee.uid = Social::Fields::Text(json, "uid");
        invitee.profile = ReadProfile<PF>(json["profile"]);
        invitee.ShowJoinTip = Social::Fields::Bool(json, "join_tip");
        invitee.assignnedPosition = Social::Fields::Text(json, "assign_pos");
        invitee.hasAssignned = Social::Fields::Bool(json, "assign");
        for (const auto& [level, state] : Social::Fields::ObjectOf(json, "level").Members())
            invitee.claimedLevel.Set(level, ClaimLevelState::FromJson(state));
        return invitee;
    }
};

// The calling player's whole invite record.
template <class PF = InvitePlayerProfile>
struct InvitePlayerData {
    virtual ~InvitePlayerData() = default;

    PF profile;
    std::string tag;
    std::string inviter_uid;
    PF inviterProfile;
    // Empty when the reply has no "inviter_donate"; test it, or call HasAssignedByInviter, before
    // use.
    std::optional<InvitePlayerTreeDonate> inviterDonate;
    OrderedMap<std::string, InvitePlayerTreeDonate> donate;
    RewardPackContainer assign_reward;
    std::vector<LevelProgressReward> levelProgressRewards;
    int donate_max = 0;
    RewardPackContainer donate_max_reward;
    InvitePlayerFruit fruitInfo;
    OrderedMap<std::string, InvitePlayerFriends<PF>> friends;

    bool HasAssignedByInviter() const { return inviterDonate.has_value(); }

    // Throws for a field of the wrong shape.
    virtual void ReadFields(const Json& json) {
        // Expects a freshly built record. The maps and `levelProgressRewards` are added to and not
        // cleared, so reading a reply with 3 level rewards twice into one record would leave 6. An
        // exception can also leave the record half filled, which is why TryParseInvitePlayerData
        // reads into a local.
        if (!json.IsObject())
            throw Error("an invite record is an object");
        profile = ReadProfile<PF>(json["profile"]);
        tag = Social::Fields::Text(json, "tag");
        inviter_uid = Social::Fields::Text(json, "inviter_uid");
        inviterProfile = ReadProfile<PF>(json["inviter_profile"]);
        // The null check matters: FromJson would turn null into a blank tree, and
        // HasAssignedByInviter would then answer true for a player whose inviter has no tree for
        // them.
        if (!json["inviter_donate"].IsNull())
            inviterDonate = InvitePlayerTreeDonate::FromJson(json["inviter_donate"]);
        for (const auto& [key, tree] : Social::Fields::ObjectOf(json, "donate").Members())
            donate.Set(key, InvitePlayerTreeDonate::FromJson(tree));
        // A missing list gives an empty container, but a malformed one throws and discards the
        // record.
        assign_reward = Rewards::Read(json, "assign_reward");
        for (const Json& level : Social::Fields::ArrayOf(json, "level_progress_reward").Items())
            levelProgressRewards.push_back(LevelProgressReward::FromJson(level));
        donate_max = Social::Fields::Int(json, "donate_max");
        donate_max_reward = Rewards::Read(json, "donate_max_reward");
        if (!json["fruit"].IsNull())
            fruitInfo = InvitePlayerFruit::FromJson(json["fruit"]);
        for (const auto& [key, invitee] : Social::Fields::ObjectOf(json, "friends").Members())
            friends.Set(key, InvitePlayerFriends<PF>::FromJson(invitee));
    }
};

// The parameter records.
struct InvitePlayerParams_Init {
    // The arguments are taken by value and moved into the members; inside the parentheses each
    // name means the parameter, not the member.
    InvitePlayerParams_Init(DateTimeOffset join, std::string name, std::optional<std::string> avatar, int level)
        : join(join), name(std::move(name)), avatar(std::move(avatar)), level(level) {}
    Json ToJson() const;

    DateTimeOffset join;
    std::string name;
    // Left out when absent.
    std::optional<std::string> avatar;
    int level = 0;
};
// Has the same fields and JSON as the init record. Its own type serves as the default for
// UpdateProfileAsync.
struct InvitePlayerParams_Update : InvitePlayerParams_Init {
    using InvitePlayerParams_Init::InvitePlayerParams_Init;
};
struct InvitePlayerParams_BindInviter {
    explicit InvitePlayerParams_BindInviter(std::string tag) : tag(std::move(tag)) {}
    Json ToJson() const { return Json::Object({{"tag", tag}}); }
    std::string tag;
};
// Shared base of the requests that name just one friend. The derived types add no fields, so their
// JSON is the same and the function name alone tells the backend what to do.
struct InvitePlayerParams_FriendUid {
    explicit InvitePlayerParams_FriendUid(std::string friend_uid) : friend_uid(std::move(friend_uid)) {}
    Json ToJson() const { return Json::Object({{"friend_uid", friend_uid}}); }
    std::string friend_uid;
};
struct InvitePlayerParams_ShowNewInvitee : InvitePlayerParams_FriendUid {
    using InvitePlayerParams_FriendUid::InvitePlayerParams_FriendUid;
};
struct InvitePlayerParams_Donate : InvitePlayerParams_FriendUid {
    using InvitePlayerParams_FriendUid::InvitePlayerParams_FriendUid;
};
struct InvitePlayerParams_ClaimDonate : InvitePlayerParams_FriendUid {
    using InvitePlayerParams_FriendUid::InvitePlayerParams_FriendUid;
};
struct InvitePlayerParams_AssignPos {
    InvitePlayerParams_AssignPos(std::string assign_uid, std::string assign_pos)
        : assign_uid(std::move(assign_uid)), assign_pos(std::move(assign_pos)) {}
    Json ToJson() const { return Json::Object({{"assign_uid", assign_uid}, {"assign_pos", assign_pos}}); }
    std::string assign_uid;
    std::string assign_pos;
};
// Both values are needed because progress is kept per invitee and per level; the backend key is
// "show_level", where the claim record uses "claim_level".
struct InvitePlayerParams_ShowProgress {
    InvitePlayerParams_ShowProgress(std::string friend_uid, int showLevel)
        : friend_uid(std::move(friend_uid)), showLevel(showLevel) {}
    Json ToJson() const { return Json::Object({{"friend_uid", friend_uid}, {"show_level", showLevel}}); }
    std::string friend_uid;
    int showLevel = 0;
};
struct InvitePlayerParams_ClaimProgress {
    InvitePlayerParams_ClaimProgress(std::string friend_uid, int claimLevel)
        : friend_uid(std::move(friend_uid)), claimLevel(claimLevel) {}
    Json ToJson() const { return Json::Object({{"friend_uid", friend_uid}, {"claim_level", claimLevel}}); }
    std::string friend_uid;
    int claimLevel = 0;
};

// Callbacks do not take part in deducing a call's types, so that a lambda can be given.
template <class ID>
using InviteDataCallback = std::type_identity_t<Action<const ID&>>;
using InviteErrorCallback = Action<const std::string&>;

// Each request is independent: nothing here queues, retries or merges calls. What outlasts a
// request is the event subscriptions and the listener flag, so a caller that wants the latest
// record must store what `completed` receives.
class InvitePlayerSystem : public SingletonClass<InvitePlayerSystem> {
public:
    // These texts are the names sent to the backend, so a change here needs the same change there.
    // The name also goes into the log when a parameter record cannot be turned into JSON.
    static constexpr const char* CloudFunctionKey_Init = "invite-init";
    static constexpr const char* CloudFunctionKey_Bind_Inviter = "invite-bind_inviter";
    static constexpr const char* CloudFunctionKey_ShowNewInvitee = "invite-show_new_invitee";
    static constexpr const char* CloudFunctionKey_Get = "invite-get";
    static constexpr const char* CloudFunctionKey_Update = "invite-update";
    static constexpr const char* CloudFunctionKey_AssignPos = "invite-assign_pos";
    static constexpr const char* CloudFunctionKey_Donate = "invite-donate";
    static constexpr const char* CloudFunctionKey_ShowProgress = "invite-show_progress";
    static constexpr const char* CloudFunctionKey_ClaimProgress = "invite-claim_progress";
    static constexpr const char* CloudFunctionKey_ClaimDonate = "invite-claim_donate";
    static constexpr const char* CloudFunctionKey_ClaimFruit = "invite-claim_fruit";
    // RegisterListeners pairs each of these keys with one event; a new push needs a key, an event
    // and a row in that table.
    static constexpr const char* SnapMessageKey_NewPlayerJoin = "invite_player_join";
    static constexpr const char* SnapMessageKey_PlayerAchieveLevel = "invite_achieve_level";
    static constexpr const char* SnapMessageKey_PlayerDonate = "invite_donate";
    // Given to `error` both when the reply's data cannot be parsed and when the "player" record in
    // it cannot be read, so a caller cannot tell these two cases apart.
    static constexpr const char* kParseError = "parse_json_error";

    // Static like the key table, and never set back here, so the listeners are added at most once
    // per process. They look up the instance on each message and do not hold on to one.
    static inline bool AddSnapMessageListener = false;

    // The events carry no argument. A subscriber learns only that something happened and calls
    // GetAsync for the new record.
    Event<> NewPlayerJoinEvent;
    Event<> PlayerAchieveLevelEvent;
    Event<> PlayerDonateEvent;

    // ID cannot be deduced from the callback, so a game with its own record type names it after
    // the parameter type, as in InitAsync<Params, Record>(...). Null `params` end the call without
    // a request and without a callback, here and in the other methods that take them.
    template <class P = InvitePlayerParams_Init, class ID = InvitePlayerData<>, class PF = InvitePlayerProfile>
    void InitAsync(const Shared<P>& params, InviteDataCallback<ID> completed, InviteErrorCallback error) {
        if (!params)
            return;
        // The final true is passed by this method alone; it makes a successful reply add the push
        // listeners.
        Send<ID>(CloudFunctionKey_Init, *params, completed, error, true);
    }
    template <class P = InvitePlayerParams_BindInviter, class ID = InvitePlayerData<>, class PF = InvitePlayerProfile>
    void BindInviterAsync(const Shared<P>& params, InviteDataCallback<ID> completed, InviteErrorCallback error) {
        if (params)
            Send<ID>(CloudFunctionKey_Bind_Inviter, *params, completed, error);
    }
    template <class P = InvitePlayerParams_ShowNewInvitee, class ID = InvitePlayerData<>,
              class PF = InvitePlayerProfile>
    void ShowNewInviteeAsync(const Shared<P>& params, InviteDataCallback<ID> completed, InviteErrorCallback error) {
        if (params)
            Send<ID>(CloudFunctionKey_ShowNewInvitee, *params, completed, error);
    }
    // With no parameter type to name, the record type comes first: GetAsync<Record>(...).
    template <class ID = InvitePlayerData<>, class PF = InvitePlayerProfile>
    void GetAsync(InviteDataCallback<ID> completed, InviteErrorCallback error) {
        // Sends an empty object as the parameters and so skips Send, whose only work is building
        // them.
        SendJson<ID>(CloudFunctionKey_Get, Json::Object(), completed, error, false);
    }
    template <class P = InvitePlayerParams_Update, class ID = InvitePlayerData<>, class PF = InvitePlayerProfile>
    void UpdateProfileAsync(const Shared<P>& params, InviteDataCallback<ID> completed, InviteErrorCallback error) {
        if (params)
            Send<ID>(CloudFunctionKey_Update, *params, completed, error);
    }
    template <class P = InvitePlayerParams_AssignPos, class ID = InvitePlayerData<>, class PF = InvitePlayerProfile>
    void AssignToFriendTreeAsync(const Shared<P>& params, InviteDataCallback<ID> completed, InviteErrorCallback error) {
        if (params)
            Send<ID>(CloudFunctionKey_AssignPos, *params, completed, error);
    }
    template <class P = InvitePlayerParams_Donate, class ID = InvitePlayerData<>, class PF = InvitePlayerProfile>
    void DonateAsync(const Shared<P>& params, InviteDataCallback<ID> completed, InviteErrorCallback error) {
        if (params)
            Send<ID>(CloudFunctionKey_Donate, *params, completed, error);
    }
    template <class P = InvitePlayerParams_ClaimDonate, class ID = InvitePlayerData<>, class PF = InvitePlayerProfile>
    void ClaimDonateAsync(const Shared<P>& params, InviteDataCallback<ID> completed, InviteErrorCallback error) {
        if (params)
            Send<ID>(CloudFunctionKey_ClaimDonate, *params, completed, error);
    }
    template <class P = InvitePlayerParams_ShowProgress, class ID = InvitePlayerData<>, class PF = InvitePlayerProfile>
    void ShowProgressAsync(const Shared<P>& params, InviteDataCallback<ID> completed, InviteErrorCallback error) {
        if (params)
            Send<ID>(CloudFunctionKey_ShowProgress, *params, completed, error);
    }
    template <class P = InvitePlayerParams_ClaimProgress, class ID = InvitePlayerData<>, class PF = InvitePlayerProfile>
    void ClaimProgressAsync(const Shared<P>& params, InviteDataCallback<ID> completed, InviteErrorCallback error) {
        if (params)
            Send<ID>(CloudFunctionKey_ClaimProgress, *params, completed, error);
    }
    template <class ID = InvitePlayerData<>, class PF = InvitePlayerProfile>
    void ClaimFruitAsync(InviteDataCallback<ID> completed, InviteErrorCallback error) {
        SendJson<ID>(CloudFunctionKey_ClaimFruit, Json::Object(), completed, error, false);
    }

    // Shares an invite link that carries a non-empty tag.
    void Share(const std::string& tag);
    // Whether the player may claim the tree's reward: the tree has reached `donate_max` and the player is its
    // recorded donor on a side that has not claimed yet.
    static bool CanClaimDonateReward(const std::string& uid, int donate_max, const InvitePlayerTreeDonate* donate);

    static bool TryParseResultDataJson(const std::string& json, Json& data) {
        return Social::TryParseResultDataJson(json, data);
    }
    static bool TryParseMessageJson(const std::string& json, std::string& message) {
        return Social::TryParseMessageJson(json, message);
    }
    // Answers false when "player" is missing or when reading it throws a std::exception. ID needs
    // a default constructor, a ReadFields and move assignment.
    template <class ID = InvitePlayerData<>>
    static bool TryParseInvitePlayerData(const Json& data, ID& record) {
        try {
            if (!data.Has("player"))
                return false;
            // Filled apart and moved over only once complete, so on failure the caller's `record`
            // stays as it was.
            ID read;
            read.ReadFields(data["player"]);
            record = std::move(read);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

private:
    // Record is the static type the caller passed, so ToJson needs no virtual: a game's own
    // parameter type is written by its own ToJson.
    template <class ID, class Record>
    void Send(const char* function, const Record& record, InviteDataCallback<ID> completed, InviteErrorCallback error,
              bool registersListeners = false) {
        Json parameters;
        try {
            parameters = record.ToJson();
        } catch (const std::exception& exception) {
            // Nothing has been sent at this point, and neither callback runs; the failure shows
            // only in the log.
            return Log::Exception(exception, function);
        }
        SendJson<ID>(function, parameters, completed, error, registersListeners);
    }
    template <class ID>
    void SendJson(const char* function, const Json& parameters, InviteDataCallback<ID> completed,
                  InviteErrorCallback error, bool registersListeners) {
        // The callbacks are captured by copy, because the parameters of this function are gone if
        // the reply comes after it returns. `error` is handed over twice: inside the reply handler
        // and as the call's own error callback.
        Social::SendCloudFunction(
            function, parameters,
            [completed, error, registersListeners](const std::string& json) {
                Json data;
                ID record;
                // The order matters, since the second parse reads the `data` that the first one
                // fills.
                if (!TryParseResultDataJson(json, data) || !TryParseInvitePlayerData<ID>(data, record))
                    return error(kParseError);
                // `record` lives only for this call, so a callback that wants to keep it must copy
                // it.
                completed(record);
                // Comes after `completed`, so the caller has its first record before any push
                // event can be raised. A reply that fails to parse has already returned, leaving
                // registration to a later InitAsync.
                if (registersListeners)
                    Instance()->RegisterListeners();
            },
            error);
    }
    void RegisterListeners();
};

} // namespace Oxa::InvitePlayer
