/*
 * Builds the JSON object for each parameter record. An override starts from the object of a base
 * class and adds its own keys, so fields add up along the inheritance chain. Plain values go in
 * through With, while optional texts go through Fields::PutText, whose last argument decides
 * whether an empty text is left out.
 */
#include "game/social/league/sdk/LeagueCloudFuncParams.h"

#include "game/social/league/sdk/LeagueRecords.h"

namespace Oxa::League {

namespace {

// Takes the object by value, so a temporary or a moved object can be extended and handed on in one
// expression.
Json With(Json json, std::initializer_list<Json::Member> members) {
    for (const auto& [key, value] : members)
        json.Set(key, value);
    return json;
}

} // namespace

// The base is called by its qualified name: a plain ToJson() would dispatch to the override, which
// calls this method again without end.
Json InitCloudFuncParams::PlayerJson(bool omitEmptyAvatar) const {
    Json json = CloudFuncParams::ToJson();
    Fields::PutText(json, "name", playerName, false);
    Fields::PutText(json, "avatar", playerAvatar, omitEmptyAvatar);
    json.Set("score", score);
    Fields::PutMsDate(json, "bp", battlePassEndDate, true);
    return json;
}

Json InitCloudFuncParams::ToJson() const {
    return PlayerJson(true);
}

Json UpdateCloudFuncParams::ToJson() const {
    return PlayerJson(false);
}

// For example, no name and a count of 20 give {"key": null, "count": 20}.
Json SearchCloudFuncParams::ToJson() const {
    Json json = CloudFuncParams::ToJson();
    Fields::PutText(json, "key", leagueName, false);
    json.Set("count", maxCount);
    return json;
}

Json RecommendCloudFuncParams::ToJson() const {
    return With(CloudFuncParams::ToJson(), {{"count", recommend_count}});
}

Json CreateCloudFuncParams::ToJson() const {
    Json json = With(CloudFuncParams::ToJson(), {{"name", leagueName}});
    Fields::PutText(json, "flag", leagueFlag, true);
    Fields::PutText(json, "lang", leagueLanguage, true);
    return With(std::move(json),
                {{"type", leagueType}, {"desc", leagueDescription}, {"count", maxCount}, {"limit", limitCount}});
}

// The id is set first, then the members of the base's object are copied in, so a field added to
// CreateCloudFuncParams is sent here too.
Json ChangeLeagueInfoCloudFuncParams::ToJson() const {
    Json json = Json::Object({{"league_id", leagueID}});
    for (const auto& [key, value] : CreateCloudFuncParams::ToJson().Members())
        json.Set(key, value);
    return json;
}

Json ChangeLeaderCloudFuncParams::ToJson() const {
    return With(CloudFuncParams::ToJson(), {{"league_id", leagueID}, {"member_uid", firebaseID}});
}

Json RemoveMemberCloudFuncParams::ToJson() const {
    return With(CloudFuncParams::ToJson(), {{"member_uid", firebaseID}});
}

Json LeagueIdParams::ToJson() const {
    return With(CloudFuncParams::ToJson(), {{"league_id", league_id}});
}

// The player's id goes out as "join_id" here, not as "player_id" as in the other records.
Json ProcessJoinCloudFuncParams::ToJson() const {
    return With(CloudFuncParams::ToJson(), {{"accept", acceptJoin}, {"join_id", player_id}, {"league_id", league_id}});
}

Json PostCloudFuncParams::ToJson() const {
    return With(CloudFuncParams::ToJson(), {{"post", post}, {"player_id", player_id}});
}

Json PlayerIdParams::ToJson() const {
    return With(CloudFuncParams::ToJson(), {{"player_id", player_id}});
}

Json ProcessInviteJoinCFP::ToJson() const {
    return With(CloudFuncParams::ToJson(), {{"accept", acceptJoin}, {"league_id", league_id}});
}

Json AddHelpsParams::ToJson() const {
    return With(CloudFuncParams::ToJson(), {{"add_helps", add_helps}, {"message_id", message_id}});
}

Json ClaimHelpsParams::ToJson() const {
    return With(CloudFuncParams::ToJson(), {{"message_id", message_id}});
}

} // namespace Oxa::League
