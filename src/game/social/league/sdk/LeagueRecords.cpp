/*
 * Turns the league module's member, invite, join and player records into JSON and back under fixed
 * keys. The `Fields` helpers set the common rules: a missing text or number gives an unset text or
 * 0, and a value of the wrong shape throws. Each derived member record calls its base's
 * `ReadFields` or `WriteFields` first and then handles its own keys. `FromJson` fills a fresh
 * record, so an error reaches the caller instead of a half-read record. The ban and join state
 * checks work on the fields as they were read.
 */
#include "game/social/league/sdk/LeagueRecords.h"

#include "game/core/data/JsonUtil.h"
#include "game/core/time/TimerSystem.h"

namespace Oxa::League {

AcceptResultState AcceptStateOf(const std::optional<std::string>& joinResult) {
    if (!joinResult)
        return AcceptResultState::None;
    if (*joinResult == "wait")
        return AcceptResultState::Wait;
    if (*joinResult == "accept")
        return AcceptResultState::Accept;
    if (*joinResult == "reject")
        return AcceptResultState::Reject;
    // An unknown word is not an error. "Wait" with a capital ends here too, because the comparison
    // is exact.
    return AcceptResultState::None;
}

namespace Fields {

// A missing key and a JSON null both give no value, which stays distinct from an empty string.
std::optional<std::string> Text(const Json& object, std::string_view key) {
    if (!object.Has(key) || object[key].IsNull())
        return std::nullopt;
    const Json& value = object[key];
    if (value.IsString())
        return value.AsString();
    // Numbers and booleans are accepted as text, so an id sent as 123 reads as "123". Lists and
    // objects throw.
    if (value.IsNumber() || value.IsBool())
        return value.Dump();
    throw Error(Concat("\"", key, "\" is not a text"));
}

// A missing key or null gives 0, and both 12 and "12" give 12. A fraction such as 1.5 or a word
// such as "abc" throws, where `IntOf` in the league record would settle for 0.
int Int(const Json& object, std::string_view key) {
    if (!object.Has(key) || object[key].IsNull())
        return 0;
    const Json& value = object[key];
    if (value.IsInteger())
        return value.AsInt();
    if (value.IsString()) {
        if (const std::optional<int> number = Parse::Int(value.AsString()))
            return *number;
    }
    throw Error(Concat("\"", key, "\" is not a whole number"));
}

// Only a missing key is handled here; a null under the key goes to the converter like any other
// value.
DateTimeOffset MsDate(const Json& object, std::string_view key) {
    return object.Has(key) ? DateTimeOffsetStringJsonConverter::Read(object[key]) : DateTimeOffset::MinValue();
}

// With `omitEmpty` an unset value leaves the key out, otherwise it is written as JSON null. The
// flag concerns unset values only: an empty string that is set is written either way.
void PutText(Json& object, std::string_view key, const std::optional<std::string>& value, bool omitEmpty) {
    if (value)
        object.Set(key, *value);
    else if (!omitEmpty)
        object.Set(key, Json());
}

// The smallest date stands for no date, and `omitDefault` decides whether it leaves the key out or
// is written like any other date.
void PutMsDate(Json& object, std::string_view key, DateTimeOffset value, bool omitDefault) {
    if (!omitDefault || value != DateTimeOffset::MinValue())
        object.Set(key, DateTimeOffsetStringJsonConverter::Write(value));
}

bool BannedNow(DateTimeOffset until) {
    // The comparison is strict, so a ban that ends at 12:00:00 no longer holds at 12:00:00.
    return until != DateTimeOffset::MinValue() && until > Oxa::TimerSystem::ServerUtcNow();
}

} // namespace Fields

// --- Members ---

void LeagueMemberCore::ReadFields(const Json& object) {
    // The derived member records pass through here before they read their own keys, so this check
    // covers them as well. A null entry in a map of invites throws here and fails the whole
    // `ReadMap`.
    if (!object.IsObject())
        throw Error("a member must be an object");
    FirebaseID = Fields::Text(object, "uid");
    PlayerName = Fields::Text(object, "name");
    PlayerAvatar = Fields::Text(object, "avatar");
    Score = Fields::Int(object, "score");
    HelpsCount = Fields::Int(object, "helps");
    RefreshDate = Fields::MsDate(object, "refresh");
    battlePassEndDate = Fields::MsDate(object, "bp");
}

void LeagueMemberCore::WriteFields(Json& object) const {
    // The uid and the name are always present, as null when unset, while an unset avatar leaves no
    // key.
    Fields::PutText(object, "uid", FirebaseID, false);
    Fields::PutText(object, "name", PlayerName, false);
    Fields::PutText(object, "avatar", PlayerAvatar, true);
    object.Set("score", Score);
    // Zero helps are left out without loss, because `Fields::Int` reads the missing key as 0
    // again.
    if (HelpsCount != 0)
        object.Set("helps", HelpsCount);
    Fields::PutMsDate(object, "refresh", RefreshDate, false);
    Fields::PutMsDate(object, "bp", battlePassEndDate, true);
}

// Not virtual itself, but it calls the virtual `WriteFields`, so the same method writes the
// additional keys of a derived record. `WriteMap` relies on this.
Json LeagueMemberCore::ToJson() const {
    Json object = Json::Object();
    WriteFields(object);
    return object;
}

// Static, so the type named by the caller decides what is read: this one ignores "post" even when
// the object has it. Each derived record therefore has its own `FromJson`, which `ReadMap` picks
// by its type argument.
LeagueMemberCore LeagueMemberCore::FromJson(const Json& object) {
    LeagueMemberCore member;
    member.ReadFields(object);
    return member;
}

void LeagueMemberData::ReadFields(const Json& object) {
    LeagueMemberCore::ReadFields(object);
    // Only the post is read in addition. `IsLeader` and `OrderIndex` keep their defaults until
    // `LeagueData::SortMembers` sets them.
    Post = Fields::Int(object, "post");
}

void LeagueMemberData::WriteFields(Json& object) const {
    LeagueMemberCore::WriteFields(object);
    // Written even when it is 0, unlike the helps count.
    object.Set("post", Post);
}

LeagueMemberData LeagueMemberData::FromJson(const Json& object) {
    LeagueMemberData member;
    member.ReadFields(object);
    return member;
}

// --- Join and invite ---

Json JoinLeagueInfo::ToJson() const {
    // This record has no member base, so it builds its object itself. `WriteMap` and `ReadMap`
    // need no common base, just a matching `ToJson` and `FromJson`.
    Json object = Json::Object();
    Fields::PutText(object, "league_id", LeagueID, false);
    Fields::PutText(object, "name", LeagueName, false);
    Fields::PutText(object, "flag", LeagueFlag, false);
    Fields::PutMsDate(object, "refresh", RefreshDate, false);
    // These two keys appear only when set, and a missing key reads back as unset.
    Fields::PutText(object, "join_result", JoinResult, true);
    Fields::PutText(object, "inviter_uid", inviter_uid, true);
    return object;
}

JoinLeagueInfo JoinLeagueInfo::FromJson(const Json& object) {
    if (!object.IsObject())
        throw Error("a league to join must be an object");
    JoinLeagueInfo info;
    info.LeagueID = Fields::Text(object, "league_id");
    info.LeagueName = Fields::Text(object, "name");
    info.LeagueFlag = Fields::Text(object, "flag");
    info.RefreshDate = Fields::MsDate(object, "refresh");
    // The answer is kept as the raw text and turned into a state when `AcceptState` is called, so
    // a word unknown here is still written back unchanged.
    info.JoinResult = Fields::Text(object, "join_result");
    info.inviter_uid = Fields::Text(object, "inviter_uid");
    return info;
}

// The base reads the invited player's own fields first; the two keys below describe the
// invitation.
void InvitePlayerInfo::ReadFields(const Json& object) {
    LeagueMemberCore::ReadFields(object);
    inviter_uid = Fields::Text(object, "inviter_uid");
    JoinResult = Fields::Text(object, "join_result");
}

void InvitePlayerInfo::WriteFields(Json& object) const {
    LeagueMemberCore::WriteFields(object);
    Fields::PutText(object, "inviter_uid", inviter_uid, true);
    Fields::PutText(object, "join_result", JoinResult, true);
}

InvitePlayerInfo InvitePlayerInfo::FromJson(const Json& object) {
    InvitePlayerInfo info;
    info.ReadFields(object);
    return info;
}

// --- The player ---

bool LeaguePlayerData::IsBanned_Chat() const {
    return Fields::BannedNow(BannedDate_Chat);
}

bool LeaguePlayerData::IsBanned_All() const {
    return Fields::BannedNow(BannedDate_All);
}

// Membership is tested first and beats an open request: with a league id set, a join result of
// "wait" still gives InLeague. Without one, a join league id with "wait" gives WaitForJoin, and
// the same id with "reject" gives NoLeague. The join and wait maps play no part.
LeaguePlayerState LeaguePlayerData::JoinState() const {
    if (LeagueID && !LeagueID->empty())
        return LeaguePlayerState::InLeague;
    // The result may be unset; comparing an empty optional with "wait" is simply false, so it
    // needs no check of its own.
    if (JoinLeagueID && !JoinLeagueID->empty() && JoinResult == "wait")
        return LeaguePlayerState::WaitForJoin;
    return LeaguePlayerState::NoLeague;
}

void LeaguePlayerData::ReadFields(const Json& object) {
    LeagueMemberCore::ReadFields(object);
    LeagueID = Fields::Text(object, "league_id");
    ChangeDate = Fields::MsDate(object, "change");
    BannedDate_Chat = Fields::MsDate(object, "banned_chat");
    BannedDate_All = Fields::MsDate(object, "banned_all");
    JoinLeagueID = Fields::Text(object, "join_league_id");
    JoinResult = Fields::Text(object, "join_result");
    // For these three maps a missing key and a null both give no map, whereas
    // `LeagueData::FromJObject` makes an empty map for a missing key.
    JoinLeagueIDDict = object.Has("join_dict") ? ReadMap<JoinLeagueInfo>(object["join_dict"]) : std::nullopt;
    WaitLeagueIDDict = object.Has("wait_dict") ? ReadMap<JoinLeagueInfo>(object["wait_dict"]) : std::nullopt;
    InvitePlayerDict = object.Has("invite_dict") ? ReadMap<InvitePlayerInfo>(object["invite_dict"]) : std::nullopt;
}

void LeaguePlayerData::WriteFields(Json& object) const {
    LeagueMemberCore::WriteFields(object);
    Fields::PutText(object, "league_id", LeagueID, false);
    Fields::PutMsDate(object, "change", ChangeDate, false);
    Fields::PutMsDate(object, "banned_chat", BannedDate_Chat, true);
    Fields::PutMsDate(object, "banned_all", BannedDate_All, true);
    Fields::PutText(object, "join_league_id", JoinLeagueID, true);
    Fields::PutText(object, "join_result", JoinResult, true);
    // A map that is present is written even when empty, as {}, and reads back as an empty map.
    // Only an unset map leaves its key out.
    if (JoinLeagueIDDict)
        object.Set("join_dict", WriteMap(*JoinLeagueIDDict));
    if (WaitLeagueIDDict)
        object.Set("wait_dict", WriteMap(*WaitLeagueIDDict));
    if (InvitePlayerDict)
        object.Set("invite_dict", WriteMap(*InvitePlayerDict));
}

LeaguePlayerData LeaguePlayerData::FromJson(const Json& object) {
    LeaguePlayerData player;
    player.ReadFields(object);
    return player;
}

} // namespace Oxa::League
