/*
 * Declares one record per shape of request: a constructor takes the values, public fields hold
 * them, and the virtual ToJson writes them out. Code that holds any record as a CloudFuncParams
 * can thus serialise it without knowing its type. Requests that need the same fields share a base
 * and differ only in type. The names of fields and JSON keys differ in places, so the key is to be
 * looked up in ToJson.
 */
#pragma once

// The parameters of the SDK league module's cloud functions, each written under the keys that the server reads. A
// host's record derived from one of them adds its own fields by overriding `ToJson` and calling its base first.
namespace Oxa::League {

// The root of the records, which writes an empty object. Pass records by reference or pointer:
// copying one into a plain CloudFuncParams drops the derived fields and ToJson then returns {}.
// The virtual destructor lets a record be deleted through this type.
struct CloudFuncParams {
    virtual ~CloudFuncParams() = default;
    virtual Json ToJson() const { return Json::Object(); }
};

// PlayerJson is shared with UpdateCloudFuncParams, so a field added there reaches both requests.
struct InitCloudFuncParams : CloudFuncParams {
    InitCloudFuncParams(std::optional<std::string> name, std::optional<std::string> avatar, int score,
                        DateTimeOffset battlePassEnd = DateTimeOffset::MinValue())
        : playerName(std::move(name)),
          playerAvatar(std::move(avatar)),
          score(score),
          battlePassEndDate(battlePassEnd) {}
    Json ToJson() const override;

    // Its key is written even when there is no name, unlike the avatar's.
    std::optional<std::string> playerName;
    std::optional<std::string> playerAvatar;
    int score = 0;
    // Sent under "bp"; DateTimeOffset::MinValue() is the default when the caller gives no date.
    DateTimeOffset battlePassEndDate;

protected:
    // The fields under their keys; an empty avatar is left out when `omitEmptyAvatar`.
    Json PlayerJson(bool omitEmptyAvatar) const;
};

// The same fields, but the avatar is always sent, as null when there is none.
struct UpdateCloudFuncParams : InitCloudFuncParams {
    using InitCloudFuncParams::InitCloudFuncParams;
    Json ToJson() const override;
};

struct SearchCloudFuncParams : CloudFuncParams {
    SearchCloudFuncParams(std::optional<std::string> name, int count) : leagueName(std::move(name)), maxCount(count) {}
    Json ToJson() const override;
    // No name is sent as null.
    std::optional<std::string> leagueName;
    // Sent as "count", the key that RecommendCloudFuncParams and CreateCloudFuncParams use as
    // well.
    int maxCount = 0;
};

struct RecommendCloudFuncParams : CloudFuncParams {
    explicit RecommendCloudFuncParams(int count) : recommend_count(count) {}
    Json ToJson() const override;
    int recommend_count = 0;
};

// Name, type, description and both numbers are written whatever they hold, even when empty or
// zero; only the flag and the language can be left out.
struct CreateCloudFuncParams : CloudFuncParams {
    // Five texts stand in a row here, and the compiler accepts them in a wrong order, so check
    // each call against this list.
    CreateCloudFuncParams(std::string name, std::optional<std::string> flag, std::optional<std::string> language,
                          std::string type, std::string description, int count, int limit)
        : leagueName(std::move(name)),
          leagueFlag(std::move(flag)),
          leagueLanguage(std::move(language)),
          leagueType(std::move(type)),
          leagueDescription(std::move(description)),
          maxCount(count),
          limitCount(limit) {}
    Json ToJson() const override;

    std::string leagueName;
    std::optional<std::string> leagueFlag;
    std::optional<std::string> leagueLanguage;
    std::string leagueType;
    std::string leagueDescription;
    int maxCount = 0;
    // Sent as "limit", next to maxCount, which goes out as "count".
    int limitCount = 0;
};

// Carries the full set of creation fields plus the league's id, so a change of one field still
// sends the others with the values given here.
struct ChangeLeagueInfoCloudFuncParams : CreateCloudFuncParams {
    ChangeLeagueInfoCloudFuncParams(std::string id, std::string name, std::optional<std::string> flag,
                                    std::optional<std::string> language, std::string type, std::string description,
                                    int count, int limit)
        : CreateCloudFuncParams(std::move(name), std::move(flag), std::move(language), std::move(type),
                                std::move(description), count, limit),
          leagueID(std::move(id)) {}
    Json ToJson() const override;
    std::string leagueID;
};

// Records of one or two plain fields.
struct ChangeLeaderCloudFuncParams : CloudFuncParams {
    // The league comes before the member; both are strings, so a swap would compile and send each
    // id under the other's key.
    ChangeLeaderCloudFuncParams(std::string league, std::string member)
        : leagueID(std::move(league)), firebaseID(std::move(member)) {}
    Json ToJson() const override;
    std::string leagueID;
    // Sent as "member_uid".
    std::string firebaseID;
};

// Names only the member: no league id is sent with it.
struct RemoveMemberCloudFuncParams : CloudFuncParams {
    explicit RemoveMemberCloudFuncParams(std::string member) : firebaseID(std::move(member)) {}
    Json ToJson() const override;
    std::string firebaseID;
};

// The base of the requests that need nothing but a league's id. The types derived from it inherit
// this ToJson and give the same JSON, so the object alone does not tell which request it belongs
// to.
struct LeagueIdParams : CloudFuncParams {
    explicit LeagueIdParams(std::string league) : league_id(std::move(league)) {}
    Json ToJson() const override;
    std::string league_id;
};
struct JoinCloudFuncParams : LeagueIdParams {
    using LeagueIdParams::LeagueIdParams;
};
struct CancelJoinCloudFuncParams : LeagueIdParams {
    using LeagueIdParams::LeagueIdParams;
};
struct ProcessJoinCallBackCFP : LeagueIdParams {
    using LeagueIdParams::LeagueIdParams;
};
struct RequestOtherParams : LeagueIdParams {
    using LeagueIdParams::LeagueIdParams;
};

// The answer to a player's request to join. Acceptance and refusal use the same record and differ
// only in the "accept" value.
struct ProcessJoinCloudFuncParams : CloudFuncParams {
    ProcessJoinCloudFuncParams(bool accept, std::string player, std::string league)
        : acceptJoin(accept), player_id(std::move(player)), league_id(std::move(league)) {}
    Json ToJson() const override;
    bool acceptJoin = false;
    std::string player_id;
    std::string league_id;
};

struct PostCloudFuncParams : CloudFuncParams {
    PostCloudFuncParams(std::string post, std::string player) : post(std::move(post)), player_id(std::move(player)) {}
    Json ToJson() const override;
    std::string post;
    std::string player_id;
};

// The counterpart of LeagueIdParams for requests that name only a player; a field added here would
// go out with the derived types too.
struct PlayerIdParams : CloudFuncParams {
    explicit PlayerIdParams(std::string player) : player_id(std::move(player)) {}
    Json ToJson() const override;
    std::string player_id;
};
struct InviteJoinCloudFuncParams : PlayerIdParams {
    using PlayerIdParams::PlayerIdParams;
};
struct CancelInviteJoinCFP : PlayerIdParams {
    using PlayerIdParams::PlayerIdParams;
};
struct ProcessInviteJoinCallBackCFP : PlayerIdParams {
    using PlayerIdParams::PlayerIdParams;
};

// Answers an invitation, so it names the league and, unlike ProcessJoinCloudFuncParams, no player.
struct ProcessInviteJoinCFP : CloudFuncParams {
    ProcessInviteJoinCFP(bool accept, std::string league) : acceptJoin(accept), league_id(std::move(league)) {}
    Json ToJson() const override;
    bool acceptJoin = false;
    std::string league_id;
};

struct AddHelpsParams : CloudFuncParams {
    AddHelpsParams(int helps, std::string message) : add_helps(helps), message_id(std::move(message)) {}
    Json ToJson() const override;
    int add_helps = 0;
    std::string message_id;
};

// Identifies the message alone; no amount is sent, whereas AddHelpsParams sends one.
struct ClaimHelpsParams : CloudFuncParams {
    explicit ClaimHelpsParams(std::string message) : message_id(std::move(message)) {}
    Json ToJson() const override;
    std::string message_id;
};

} // namespace Oxa::League
