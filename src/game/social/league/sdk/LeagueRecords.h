#pragma once

// The records of the SDK's own league module, apart from the game's clubs: members, the calling player's league
// state and the leagues it asked to join or was invited to, each read and written under fixed JSON keys.
namespace Oxa::League {

NAMED_ENUM(LeaguePlayerState, NoLeague = 0, WaitForJoin = 1, InLeague = 2)
NAMED_ENUM(AcceptResultState, None = 0, Wait = 1, Accept = 2, Reject = 3)

// "wait", "accept" and "reject", compared exactly; anything else is no answer.
AcceptResultState AcceptStateOf(const std::optional<std::string>& joinResult);

// Reading helpers of the field-mapped records. A value of the wrong shape throws, which fails the record's read.
namespace Fields {
std::optional<std::string> Text(const Json& object, std::string_view key);
int Int(const Json& object, std::string_view key);
DateTimeOffset MsDate(const Json& object, std::string_view key);
void PutText(Json& object, std::string_view key, const std::optional<std::string>& value, bool omitEmpty);
void PutMsDate(Json& object, std::string_view key, DateTimeOffset value, bool omitDefault);
// A ban holds while its end lies after the SDK clock's now; the smallest date is no ban.
bool BannedNow(DateTimeOffset until);
} // namespace Fields

// What every member record holds.
struct LeagueMemberCore {
    virtual ~LeagueMemberCore() = default;

    std::optional<std::string> FirebaseID;
    std::optional<std::string> PlayerName;
    std::optional<std::string> PlayerAvatar;
    int Score = 0;
    int HelpsCount = 0;
    DateTimeOffset RefreshDate = DateTimeOffset::MinValue();
    DateTimeOffset battlePassEndDate = DateTimeOffset::MinValue();

    virtual void ReadFields(const Json& object);
    virtual void WriteFields(Json& object) const;
    Json ToJson() const;
    static LeagueMemberCore FromJson(const Json& object);
};

// One member of a league; its place and leadership come from the league's member order.
struct LeagueMemberData : LeagueMemberCore {
    int Post = 0;
    bool IsLeader = false;
    int OrderIndex = 0;

    void ReadFields(const Json& object) override;
    void WriteFields(Json& object) const override;
    static LeagueMemberData FromJson(const Json& object);
};

// A league that the player asked to join or was invited to.
struct JoinLeagueInfo {
    std::optional<std::string> LeagueID;
    std::optional<std::string> LeagueName;
    std::optional<std::string> LeagueFlag;
    DateTimeOffset RefreshDate = DateTimeOffset::MinValue();
    std::optional<std::string> JoinResult;
    std::optional<std::string> inviter_uid;

    AcceptResultState AcceptState() const { return AcceptStateOf(JoinResult); }
    Json ToJson() const;
    static JoinLeagueInfo FromJson(const Json& object);
};

// A player whom the league invited.
struct InvitePlayerInfo : LeagueMemberCore {
    std::optional<std::string> inviter_uid;
    std::optional<std::string> JoinResult;

    AcceptResultState AcceptState() const { return AcceptStateOf(JoinResult); }
    void ReadFields(const Json& object) override;
    void WriteFields(Json& object) const override;
    static InvitePlayerInfo FromJson(const Json& object);
};

// The calling player's own league state.
struct LeaguePlayerData : LeagueMemberCore {
    std::optional<std::string> LeagueID;
    DateTimeOffset ChangeDate = DateTimeOffset::MinValue();
    DateTimeOffset BannedDate_Chat = DateTimeOffset::MinValue();
    DateTimeOffset BannedDate_All = DateTimeOffset::MinValue();
    std::optional<std::string> JoinLeagueID;
    std::optional<std::string> JoinResult;
    std::optional<OrderedMap<std::string, JoinLeagueInfo>> JoinLeagueIDDict;
    std::optional<OrderedMap<std::string, JoinLeagueInfo>> WaitLeagueIDDict;
    std::optional<OrderedMap<std::string, InvitePlayerInfo>> InvitePlayerDict;

    bool IsBanned_Chat() const;
    bool IsBanned_All() const;
    AcceptResultState AcceptState() const { return AcceptStateOf(JoinResult); }
    LeaguePlayerState JoinState() const;

    void ReadFields(const Json& object) override;
    void WriteFields(Json& object) const override;
    static LeaguePlayerData FromJson(const Json& object);
};

// A map of records by key, as the field-mapped reader reads it; JSON null gives no map.
template <class T>
std::optional<OrderedMap<std::string, T>> ReadMap(const Json& value) {
    if (value.IsNull())
        return std::nullopt;
    if (!value.IsObject())
        throw Error("a map of records must be an object");
    OrderedMap<std::string, T> map;
    for (const auto& [key, item] : value.Members())
        map.Set(key, T::FromJson(item));
    return map;
}

template <class T>
Json WriteMap(const OrderedMap<std::string, T>& map) {
    Json object = Json::Object();
    for (const auto& [key, item] : map)
        object.Set(key, item.ToJson());
    return object;
}

} // namespace Oxa::League
