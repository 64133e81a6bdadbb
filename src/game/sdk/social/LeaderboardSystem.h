/*
 * Sends typed requests to the backend's cloud functions and turns the JSON replies into typed rows
 * and groups. A public call wraps its callbacks in a reply handler, picks a function name and goes
 * through Send, which checks the event and writes the record; the reply must then pass the status
 * check before a player or group is parsed. LeaderboardData indexes a group's rows by uid and
 * ranks them locally. The function prefix and the debug switch are static, so a change reaches
 * every later request. A successful join also turns on pushed rank changes, and GroupRankChanged
 * stays silent before one.
 */
#pragma once

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/patterns/Singleton.h"

// The SDK's client of the backend's event leaderboards: joining an event's group, the player's profile and score,
// the group, friends, league, global and regional lists, and the group reward. A game derives its own player and
// member records from the bases below to read more of each row.
namespace Oxa::Leaderboard {

// The device's region as a display name, such as "United States"; empty when the locale names none.
std::string CurrentRegionName();

// Names the event that a request is about; Send drops a record whose type or id is empty. ToJson
// is virtual so that a derived record's fields are sent even through a pointer to its base, which
// is how the sample's "level" reaches the backend.
class CloudFuncParamsCore {
public:
    CloudFuncParamsCore() = default;
    CloudFuncParamsCore(std::string eventType, std::string eventID);
    virtual ~CloudFuncParamsCore() = default;

    virtual Json ToJson() const;

    std::string eventType;
    std::string eventID;
};

class CloudFuncParams_Init : public CloudFuncParamsCore {
public:
    CloudFuncParams_Init() = default;
    CloudFuncParams_Init(std::string eventType, std::string eventID, int score, std::string playerName,
                         std::optional<std::string> playerAvatar);
    CloudFuncParams_Init(std::string eventType, std::string eventID, int score, std::string playerName,
                         std::optional<std::string> playerAvatar, int userLayer, int membersCount);

    Json ToJson() const override;

    int score = 0;
    std::string playerName;
    // Left out of the request when none.
    std::optional<std::string> playerAvatar;
    // Filled from the locale by both constructors that take values; a default-built record sends
    // it empty until the caller sets it.
    std::string region;
    int membersCount = 0;
    int userLayer = 0;
};

class CloudFuncParams_Refresh : public CloudFuncParamsCore {
public:
    CloudFuncParams_Refresh() = default;
    CloudFuncParams_Refresh(std::string eventType, std::string eventID, std::string playerName,
                            std::optional<std::string> playerAvatar);

    Json ToJson() const override;

    std::string playerName;
    // Sent as null when none, which clears the picture.
    std::optional<std::string> playerAvatar;
};

class CloudFuncParams_Update : public CloudFuncParamsCore {
public:
    CloudFuncParams_Update() = default;
    CloudFuncParams_Update(std::string eventType, std::string eventID, int score);

    Json ToJson() const override;

    int score = 0;
};

class CloudFuncParams_Global : public CloudFuncParamsCore {
public:
    CloudFuncParams_Global() = default;
    CloudFuncParams_Global(std::string eventType, std::string eventID, int membersCount);

    Json ToJson() const override;

    int membersCount = 0;
    // No constructor fills this, so it goes out as empty text unless the caller sets it; the key
    // is written either way.
    std::string region;
};

class CloudFuncParams_Region : public CloudFuncParamsCore {
public:
    CloudFuncParams_Region() = default;
    CloudFuncParams_Region(std::string eventType, std::string eventID, int membersCount);

    Json ToJson() const override;

    int membersCount = 0;
    std::string region;
};

// One row of a leaderboard. Reading throws for a value that is not an object or a member of the wrong shape.
class LeaderboardMemberCore {
public:
    virtual ~LeaderboardMemberCore() = default;

    // Reads straight into the fields, so an exception midway leaves some of them changed. The
    // callers here therefore read into a fresh record and hand it on only when the read succeeds.
    virtual void ReadJson(const Json& json);
    virtual Json ToJson() const;

    // A row needs this to enter a group, where it is also the key of the map.
    std::optional<std::string> FirebaseID;
    std::optional<std::string> PlayerName;
    std::optional<std::string> PlayerAvatar;
    int Score = 0;
    DateTimeOffset RefreshTime;
};

class LeaderboardMemberDataBase : public LeaderboardMemberCore {
public:
    void ReadJson(const Json& json) override;
    Json ToJson() const override;

    int Rank = 0;
};

// The player's own record has no rank; the position comes from the group, through
// LeaderboardData::TryGetPlayerRank.
class LeaderboardPlayerDataBase : public LeaderboardMemberCore {
public:
    void ReadJson(const Json& json) override;
    Json ToJson() const override;

    bool HasClaimed = false;
    int dan = 0;
};

// Below 0 when a ranks above b: higher score, then the later refresh, then the larger id, name or avatar.
int CompareMembers(const LeaderboardMemberDataBase& a, const LeaderboardMemberDataBase& b);

// One leaderboard group, its members keyed by their own user id and listed in rank order.
template <class T>
class LeaderboardData {
    static_assert(std::is_base_of_v<LeaderboardMemberDataBase, T>, "a member record derives from the member base");

public:
    virtual ~LeaderboardData() = default;

    // Ranks the members from 1 in the order of `CompareMembers`.
    virtual void SortMembers() {
        if (!Members)
            return;
        // A new list is built and then assigned, so code that holds the earlier list keeps its
        // order. The rows themselves are shared, though, and show the new ranks there too.
        auto inOrder = std::make_shared<std::vector<Shared<T>>>();
        for (const auto& [uid, member] : *Members)
            inOrder->push_back(member);
        std::stable_sort(inOrder->begin(), inOrder->end(),
                         [](const Shared<T>& a, const Shared<T>& b) { return CompareMembers(*a, *b) < 0; });
        // Scores 100, 300 and 200 become ranks 3, 1 and 2. Ranks are not shared: rows that compare
        // equal take successive numbers in the map's order, and a rank read from the backend is
        // overwritten.
        for (int index = 0; index < Lists::Count(*inOrder); ++index)
            (*inOrder)[index]->Rank = index + 1;
        Members_InOrder = inOrder;
        Members_BySort = inOrder;
    }

    // False when the object is absent or lacks "event_type", "event_id" or "members"; what was read stays set.
    bool FromJObject(const Json& jo) {
        if (!jo.IsObject())
            return false;
        if (!jo.Has("event_type"))
            return false;
        EventType = jo["event_type"].ToString();
        if (!jo.Has("event_id"))
            return false;
        EventID = jo["event_id"].ToString();
        LeaderboardID = jo.Has("leaderboard_id") ? jo["leaderboard_id"].ToString() : "";
        if (!jo.Has("members"))
            return false;
        // A fresh map replaces the old one, so reading again does not merge with the rows of an
        // earlier reply.
        Members = std::make_shared<OrderedMap<std::string, Shared<T>>>();
        // The outer key is ignored in favour of the row's own uid: {"a":{"uid":"u1"}} is stored
        // under "u1".
        for (const auto& [key, value] : jo["members"].Members()) {
            if (value.IsNull())
                continue;
            // A member that does not read, or lacks a uid of its own, is left out; the others are kept.
            try {
                const Shared<T> member = MakeShared<T>();
                member->ReadJson(value);
                // The first row with a uid wins and a later one with the same uid is dropped, so
                // the ranking counts each user once.
                if (member->FirebaseID && !Members->Find(*member->FirebaseID))
                    Members->Set(*member->FirebaseID, member);
            } catch (const std::exception&) {
            }
        }
        // Sorting must follow the last insertion, since it builds the ordered lists and the ranks
        // from the whole map. Later edits to Members need another call.
        SortMembers();
        return true;
    }

    bool TryGetPlayerRank(const std::optional<std::string>& firebaseID, int& rank) const {
        // On failure the rank stays 0, which no sorted row has, as ranks start at 1. On success it
        // is the rank that the last sort assigned, so it can lag behind a score changed since.
        rank = 0;
        if (!firebaseID || !Members || firebaseID->empty())
            return false;
        const Shared<T>* member = Members->Find(*firebaseID);
        if (!member)
            return false;
        rank = (*member)->Rank;
        return true;
    }

    // None when there are no members to write.
    std::optional<Json> ToJObject() const {
        if (!Members)
            return std::nullopt;
        Json members = Json::Object();
        // Rows are written under their uid, in a shape that FromJObject reads back. The ordered
        // lists are not written, as that call rebuilds them by sorting.
        for (const auto& [uid, member] : *Members)
            members.Set(uid, member->ToJson());
        return Json::Object({{"event_type", EventType},
                             {"event_id", EventID},
                             {"leaderboard_id", LeaderboardID},
                             {"members", members}});
    }

    std::string EventType;
    std::string EventID;
    std::string LeaderboardID;
    // Null until a read reaches "members". The ordered lists point to the same row objects, not to
    // copies.
    std::shared_ptr<OrderedMap<std::string, Shared<T>>> Members;
    std::shared_ptr<std::vector<Shared<T>>> Members_InOrder;
    // The same list as `Members_InOrder`.
    std::shared_ptr<std::vector<Shared<T>>> Members_BySort;
};

// In the request calls, completed runs for a reply that passes its checks and error for one that
// does not; the same error callback is also handed to the Firebase call. A request that Send
// refuses, or that throws a standard exception there, runs neither, so a caller must not rely on a
// callback to learn that the call has ended.
class LeaderboardSystem : public SingletonClass<LeaderboardSystem> {
public:
    // Error stays on the parser's side: a claim that reads as Error goes to the error callback, so
    // the completion callback sees only the first two values.
    enum class ClaimResult : int { Success = 0, HasClaimed = 1, Error = 2 };

    using ErrorCallback = Action<const std::string&>;

    // The key of the pushed messages; it stays the same when OverrideFunctionPrefix changes the
    // function names.
    static constexpr const char* SnapMessage_Leaderboard = "leaderboard";
    // Read each time a name is built: the default gives "leaderboard-init", and after an override
    // with "test" the next join calls "test-init". Requests already sent are unaffected.
    static inline std::string cloudFuncPrefix = "leaderboard";
    // While true, the join, update, claim and group requests log their JSON in both directions.
    static inline bool isDebug = true;

    static std::string CloudFunc_Learderboard_Init() { return cloudFuncPrefix + "-init"; }
    static std::string CloudFunc_Learderboard_Refresh() { return cloudFuncPrefix + "-refresh"; }
    static std::string CloudFunc_Learderboard_Get() { return cloudFuncPrefix + "-get"; }
    static std::string CloudFunc_Learderboard_Update() { return cloudFuncPrefix + "-update"; }
    static std::string CloudFunc_Learderboard_Claim() { return cloudFuncPrefix + "-claim"; }
    static std::string CloudFunc_Learderboard_Friends() { return cloudFuncPrefix + "-friends"; }
    static std::string CloudFunc_Learderboard_League() { return cloudFuncPrefix + "-league"; }
    static std::string CloudFunc_Learderboard_Global() { return cloudFuncPrefix + "-global"; }

    static void OverrideFunctionPrefix(const std::string& func) { cloudFuncPrefix = func; }

    // The rank changes that the server pushes, by group, from the first init that succeeded on.
    Event<const std::map<std::string, int>&> GroupRankChanged;
    bool ListensToRankChanges() const { return m_listensToRankChanges; }

    template <class TParams, class P, class M>
    void InitLeaderboardAsync(Shared<TParams> parameters, Action<Shared<P>, Shared<LeaderboardData<M>>> completed,
                              ErrorCallback error) {
        static_assert(std::is_base_of_v<CloudFuncParams_Init, TParams>);
        Debug("-------------- LeaderboardSystem InitLeaderboardAsync 00");
        const auto reply = [this, completed, error](const std::string& json) {
            Debug("--------------LeaderboardSystem InitLeaderboardAsync ExecuteCloudFunctionAsync json:" + json);
            Shared<P> player;
            Shared<LeaderboardData<M>> leaderboard;
            Json data;
            // The status is checked first because that step fills data for the other two. A
            // missing player is an error but a missing leaderboard is not, so completed can
            // receive a null group.
            if (!TryParseResultJson(json, data) || !TryParsePlayerData(data, player) ||
                !TryParseLeaderboardData(data, leaderboard))
                return error("parse_json_error");
            completed(player, leaderboard);
            // Runs after completed, so a handler that asks ListensToRankChanges during the first
            // successful join still sees false.
            ListenToRankChanges();
        };
        Send(parameters, CloudFunc_Learderboard_Init(),
             "--------------LeaderboardSystem InitLeaderboardAsync enter:", reply, error);
    }

    template <class TParams, class P>
    void RefreshPlayerProfileAsync(Shared<TParams> parameters, Action<Shared<P>> completed, ErrorCallback error) {
        static_assert(std::is_base_of_v<CloudFuncParams_Refresh, TParams>);
        const auto reply = [completed, error](const std::string& json) {
            Shared<P> player;
            Json data;
            if (TryParseResultJson(json, data) && TryParsePlayerData(data, player))
                completed(player);
            else
                error("parse_json_error");
        };
        Send(parameters, CloudFunc_Learderboard_Refresh(), "", reply, error);
    }

    template <class TParams>
    void UpdateLeaderboardAsync(Shared<TParams> parameters, Action<> completed, ErrorCallback error) {
        static_assert(std::is_base_of_v<CloudFuncParams_Update, TParams>);
        Debug("-------------LeaderboardSystem UpdateLeaderboardAsync 00 ");
        // A negative score ends the call with no request and no callback, while 0 is sent. A null
        // record passes this test and is refused by Send.
        if (parameters && parameters->score < 0)
            return;
        const auto reply = [completed, error](const std::string& json) {
            Debug("-------------LeaderboardSystem UpdateLeaderboardAsync json " + json);
            Json data;
            // Nothing is read from "data", yet the status check still requires it to be an object,
            // so {"result":"ok"} alone is reported as an error.
            if (TryParseResultJson(json, data))
                completed();
            else
                error("parse_json_error");
        };
        Send(parameters, CloudFunc_Learderboard_Update(),
             "-------------LeaderboardSystem UpdateLeaderboardAsync enter ", reply, error);
    }

    template <class TParams, class P, class M>
    void ClaimLeaderboardAsync_Group(Shared<TParams> parameters,
                                     Action<ClaimResult, Shared<P>, Shared<LeaderboardData<M>>> completed,
                                     ErrorCallback error) {
        static_assert(std::is_base_of_v<CloudFuncParamsCore, TParams>);
        Debug("-------------LeaderboardSystem ClaimLeaderboardAsync_Group   00");
        const auto reply = [completed, error](const std::string& json) {
            Debug("-------------LeaderboardSystem ClaimLeaderboardAsync_Group   ExecuteCloudFunctionAsync json: " +
                  json);
            Json data;
            ClaimResult claim = ClaimResult::Error;
            Shared<P> player;
            Shared<LeaderboardData<M>> leaderboard;
            // The order matters: the status check fills data, and a refused claim stops before a
            // player or group is built.
            if (TryParseResultJson(json, data) && TryParseClaimResult(data, claim) &&
                TryParsePlayerData(data, player) && TryParseLeaderboardData(data, leaderboard))
                return completed(claim, player, leaderboard);
            std::string message;
            // The backend's own text wins when there is one: {"result":"fail","message":"not
            // finished"} reports "not finished", and a reply that is not JSON reports
            // "parse_json_error". The message is looked for at the top of the reply, not inside
            // "data".
            error(TryParseMessage(json, message) ? message : "parse_json_error");
        };
        Send(parameters, CloudFunc_Learderboard_Claim(),
             "-------------LeaderboardSystem ClaimLeaderboardAsync_Group   enter ", reply, error);
    }

    template <class TParams, class M>
    void RequestLeaderboardAsync_Group(Shared<TParams> parameters, Action<Shared<LeaderboardData<M>>> completed,
                                       ErrorCallback error) {
        static_assert(std::is_base_of_v<CloudFuncParamsCore, TParams>);
        Debug("-------------LeaderboardSystem RequestLeaderboardAsync_Group 00 ");
        RequestList<TParams, M>(
            parameters, CloudFunc_Learderboard_Get(),
            "-------------LeaderboardSystem RequestLeaderboardAsync_Group enter  ",
            "-------------LeaderboardSystem RequestLeaderboardAsync_Group ExecuteCloudFunctionAsync  json:", completed,
            error);
    }

    template <class TParams, class M>
    void RequestLeaderboardAsync_Friends(Shared<TParams> parameters, Action<Shared<LeaderboardData<M>>> completed,
                                         ErrorCallback error) {
        static_assert(std::is_base_of_v<CloudFuncParamsCore, TParams>);
        RequestList<TParams, M>(parameters, CloudFunc_Learderboard_Friends(), "", "", completed, error);
    }

    template <class TParams, class M>
    void RequestLeaderboardAsync_League(Shared<TParams> parameters, Action<Shared<LeaderboardData<M>>> completed,
                                        ErrorCallback error) {
        static_assert(std::is_base_of_v<CloudFuncParamsCore, TParams>);
        RequestList<TParams, M>(parameters, CloudFunc_Learderboard_League(), "", "", completed, error);
    }

    template <class TParams, class M>
    void RequestLeaderboardAsync_Global(Shared<TParams> parameters, Action<Shared<LeaderboardData<M>>> completed,
                                        ErrorCallback error) {
        static_assert(std::is_base_of_v<CloudFuncParams_Global, TParams>);
        RequestList<TParams, M>(parameters, CloudFunc_Learderboard_Global(), "", "", completed, error);
    }

    // The same function as the global list; only "region" differs.
    template <class TParams, class M>
    void RequestLeaderboardAsync_Region(Shared<TParams> parameters, Action<Shared<LeaderboardData<M>>> completed,
                                        ErrorCallback error) {
        // The record type matters here because its three-argument constructor fills the region,
        // which the global record's constructor leaves empty.
        static_assert(std::is_base_of_v<CloudFuncParams_Region, TParams>);
        RequestList<TParams, M>(parameters, CloudFunc_Learderboard_Global(), "", "", completed, error);
    }

    // True for {"result":"ok"} whose "data" is an object, which `data` then holds.
    static bool TryParseResultJson(const std::string& json, Json& data);
    static bool TryParseMessage(const std::string& json, std::string& msg);
    static bool TryParseClaimResult(const Json& data, ClaimResult& claim);

    template <class P>
    static bool TryParsePlayerData(const Json& data, Shared<P>& player) {
        static_assert(std::is_base_of_v<LeaderboardPlayerDataBase, P>, "a player record derives from the player base");
        player = nullptr;
        const Json& value = data["player"];
        if (value.IsNull())
            return false;
        try {
            const Shared<P> read = MakeShared<P>();
            read->ReadJson(value);
            // Assigned only after a full read, so a failure leaves the caller with null and not a
            // half-filled record.
            player = read;
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // True with no leaderboard when the data has none; false only for a "leaderboard" that is no object.
    template <class T>
    static bool TryParseLeaderboardData(const Json& data, Shared<LeaderboardData<T>>& leaderboard) {
        leaderboard = nullptr;
        const Json& value = data["leaderboard"];
        if (value.IsNull())
            return true;
        if (!value.IsObject())
            return false;
        // An empty object is treated like an absent group: the result is true with a null
        // leaderboard.
        if (value.Size() > 0) {
            leaderboard = MakeShared<LeaderboardData<T>>();
            leaderboard->FromJObject(value);
        }
        return true;
    }

private:
    static void Debug(const std::string& line) {
        if (isDebug)
            Log::Info(line);
    }

    // The shared path of the group, friends, league, global and region lists, which differ in
    // function name, record type and log lines. The reply handler keeps its own copies of the log
    // line and callbacks, as it can run after this call has returned.
    template <class TParams, class M>
    void RequestList(Shared<TParams> parameters, const std::string& function, const std::string& enterLine,
                     std::string replyLine, Action<Shared<LeaderboardData<M>>> completed, ErrorCallback error) {
        const auto reply = [replyLine, completed, error](const std::string& json) {
            if (!replyLine.empty())
                Debug(replyLine + json);
            Json data;
            Shared<LeaderboardData<M>> leaderboard;
            if (TryParseResultJson(json, data) && TryParseLeaderboardData(data, leaderboard))
                completed(leaderboard);
            else
                error("parse_json_error");
        };
        Send(parameters, function, enterLine, reply, error);
    }

    // Sends nothing for an absent record or one without its event; the event id is the request's id.
    template <class TParams>
    void Send(const Shared<TParams>& parameters, const std::string& function, const std::string& enterLine,
              FirebaseSystem::TextCallback reply, ErrorCallback error) {
        if (!parameters || parameters->eventType.empty() || parameters->eventID.empty())
            return;
        try {
            // Built once through the virtual ToJson, so the logged text and the sent request hold
            // the same data.
            const Json json = parameters->ToJson();
            if (!enterLine.empty())
                Debug(enterLine + json.Dump());
            FirebaseSystem::Instance()->ExecuteCloudFunctionAsync(function, json, reply, error, parameters->eventID);
        } catch (const std::exception&) {
        }
    }

    void ListenToRankChanges();

    // Belongs to this system, while the listener is shared by the whole process and checks this
    // flag for each message. A successful join sets it, and nothing here clears it.
    bool m_listensToRankChanges = false;
};

} // namespace Oxa::Leaderboard
