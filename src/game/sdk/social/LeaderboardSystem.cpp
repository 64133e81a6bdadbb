/*
 * Turns the request records into the JSON that the backend functions receive, reads rows and
 * replies back, and relays pushed rank changes. A derived record runs its base's ToJson or
 * ReadJson before its own fields, so it handles only what it adds. The reply parsers return false
 * on failure and set their output even then, while the row readers throw; the header's templates
 * bring the two together. A successful join turns on the rank listener, which raises
 * GroupRankChanged on the current system.
 */
#include "game/sdk/social/LeaderboardSystem.h"

#include "game/backend/Snap_Message.h"
#include "game/core/data/JsonUtil.h"
#include "game/sdk/social/RecordFields.h"

namespace Oxa::Leaderboard {

using namespace RecordFields;

std::string CurrentRegionName() {
    return Text::RegionDisplayName(Application::SystemLocale());
}

CloudFuncParamsCore::CloudFuncParamsCore(std::string eventType, std::string eventID)
    : eventType(std::move(eventType)), eventID(std::move(eventID)) {}

Json CloudFuncParamsCore::ToJson() const {
    return Json::Object({{"event_type", eventType}, {"event_id", eventID}});
}

CloudFuncParams_Init::CloudFuncParams_Init(std::string eventType, std::string eventID, int score,
                                           std::string playerName, std::optional<std::string> playerAvatar)
    : CloudFuncParams_Init(std::move(eventType), std::move(eventID), score, std::move(playerName),
                           std::move(playerAvatar), 0, 0) {}

// The region is read once, when the record is made, so a later change of locale does not alter a
// request already built.
CloudFuncParams_Init::CloudFuncParams_Init(std::string eventType, std::string eventID, int score,
                                           std::string playerName, std::optional<std::string> playerAvatar,
                                           int userLayer, int membersCount)
    : CloudFuncParamsCore(std::move(eventType), std::move(eventID)),
      score(score),
      playerName(std::move(playerName)),
      playerAvatar(std::move(playerAvatar)),
      region(CurrentRegionName()),
      membersCount(membersCount),
      userLayer(userLayer) {}

Json CloudFuncParams_Init::ToJson() const {
    Json json = CloudFuncParamsCore::ToJson();
    json.Set("score", score).Set("name", playerName);
    WriteIfPresent(json, "avatar", playerAvatar);
    return json.Set("region", region).Set("members_count", membersCount).Set("user_layer", userLayer);
}

CloudFuncParams_Refresh::CloudFuncParams_Refresh(std::string eventType, std::string eventID, std::string playerName,
                                                 std::optional<std::string> playerAvatar)
    : CloudFuncParamsCore(std::move(eventType), std::move(eventID)),
      playerName(std::move(playerName)),
      playerAvatar(std::move(playerAvatar)) {}

Json CloudFuncParams_Refresh::ToJson() const {
    return CloudFuncParamsCore::ToJson().Set("name", playerName).Set("avatar", TextOrNull(playerAvatar));
}

CloudFuncParams_Update::CloudFuncParams_Update(std::string eventType, std::string eventID, int score)
    : CloudFuncParamsCore(std::move(eventType), std::move(eventID)), score(score) {}

Json CloudFuncParams_Update::ToJson() const {
    return CloudFuncParamsCore::ToJson().Set("score", score);
}

CloudFuncParams_Global::CloudFuncParams_Global(std::string eventType, std::string eventID, int membersCount)
    : CloudFuncParamsCore(std::move(eventType), std::move(eventID)), membersCount(membersCount) {}

Json CloudFuncParams_Global::ToJson() const {
    return CloudFuncParamsCore::ToJson().Set("members_count", membersCount).Set("region", region);
}

CloudFuncParams_Region::CloudFuncParams_Region(std::string eventType, std::string eventID, int membersCount)
    : CloudFuncParamsCore(std::move(eventType), std::move(eventID)),
      membersCount(membersCount),
      region(CurrentRegionName()) {}

Json CloudFuncParams_Region::ToJson() const {
    return CloudFuncParamsCore::ToJson().Set("members_count", membersCount).Set("region", region);
}

// The object check comes first, so a row that is a number or an array throws before a field is
// touched. LeaderboardData::FromJObject then drops that row, and TryParsePlayerData reports
// failure.
void LeaderboardMemberCore::ReadJson(const Json& json) {
    RequireObject(json);
    ReadText(json, "uid", FirebaseID);
    ReadText(json, "name", PlayerName);
    ReadText(json, "avatar", PlayerAvatar);
    ReadInt(json, "score", Score);
    if (json.Has("refresh"))
        RefreshTime = DateTimeOffsetStringJsonConverter::Read(json["refresh"]);
}

// An absent id or name is written as null, but an absent avatar leaves its key out, so such a row
// has just uid, name, score and refresh.
Json LeaderboardMemberCore::ToJson() const {
    Json json = Json::Object({{"uid", TextOrNull(FirebaseID)}, {"name", TextOrNull(PlayerName)}});
    WriteIfPresent(json, "avatar", PlayerAvatar);
    return json.Set("score", Score).Set("refresh", DateTimeOffsetStringJsonConverter::Write(RefreshTime));
}

void LeaderboardMemberDataBase::ReadJson(const Json& json) {
    LeaderboardMemberCore::ReadJson(json);
    // This value lasts only until the row joins a group: SortMembers replaces it with the position
    // it works out.
    ReadInt(json, "rank", Rank);
}

Json LeaderboardMemberDataBase::ToJson() const {
    return LeaderboardMemberCore::ToJson().Set("rank", Rank);
}

void LeaderboardPlayerDataBase::ReadJson(const Json& json) {
    LeaderboardMemberCore::ReadJson(json);
    ReadBool(json, "claim", HasClaimed);
    ReadInt(json, "dan", dan);
}

Json LeaderboardPlayerDataBase::ToJson() const {
    return LeaderboardMemberCore::ToJson().Set("claim", HasClaimed).Set("dan", dan);
}

// A negative result puts a first. Scores 90 and 70 give -1 whatever the times are; with both at
// 90, a refresh at 12:00 goes before one at 11:00. After that, the first text that both rows have
// decides alone, so two rows without ids are compared by name.
int CompareMembers(const LeaderboardMemberDataBase& a, const LeaderboardMemberDataBase& b) {
    if (a.Score != b.Score)
        return a.Score > b.Score ? -1 : 1;
    if (a.RefreshTime != b.RefreshTime)
        return a.RefreshTime > b.RefreshTime ? -1 : 1;
    // The larger text first: b compared with a.
    if (a.FirebaseID && b.FirebaseID)
        return Text::CompareCulture(*b.FirebaseID, *a.FirebaseID);
    if (a.PlayerName && b.PlayerName)
        return Text::CompareCulture(*b.PlayerName, *a.PlayerName);
    if (a.PlayerAvatar && b.PlayerAvatar)
        return Text::CompareCulture(*b.PlayerAvatar, *a.PlayerAvatar);
    return 0;
}

bool LeaderboardSystem::TryParseResultJson(const std::string& json, Json& data) {
    // Cleared first, so that a failed parse cannot leave an earlier reply's data with the caller.
    data = Json();
    const std::optional<Json> reply = Json::TryParse(json);
    // The tests run from left to right, and the object test must come before the member lookups. A
    // reply of {"result":"ok","data":[]} fails on the last one, as an array is no object.
    if (!reply || !reply->IsObject() || !(*reply)["result"].IsString() || (*reply)["result"].AsString() != "ok" ||
        !(*reply)["data"].IsObject())
        return false;
    data = (*reply)["data"];
    return true;
}

bool LeaderboardSystem::TryParseMessage(const std::string& json, std::string& msg) {
    msg.clear();
    const std::optional<Json> reply = Json::TryParse(json);
    // Text, numbers and booleans pass as their text; null, objects and arrays do not, and the
    // claim call then falls back to "parse_json_error".
    if (!reply || !reply->IsObject() || !reply->Has("message") || (*reply)["message"].IsNull() ||
        (*reply)["message"].IsObject() || (*reply)["message"].IsArray())
        return false;
    msg = (*reply)["message"].ToString();
    return true;
}

// Both "success" and "claimed" return true, so a reward taken earlier still reaches the completion
// callback, with its own result. A missing value, one that is not text or another word gives Error
// and false.
bool LeaderboardSystem::TryParseClaimResult(const Json& data, ClaimResult& claim) {
    const std::string text = data["claim"].IsString() ? data["claim"].AsString() : "";
    claim =
        text == "success" ? ClaimResult::Success : (text == "claimed" ? ClaimResult::HasClaimed : ClaimResult::Error);
    return claim != ClaimResult::Error;
}

void LeaderboardSystem::ListenToRankChanges() {
    // Set on each call, whereas the listener below is added once. A system made later starts with
    // false and raises nothing until a join succeeds on it.
    m_listensToRankChanges = true;
    // The server's messages are routed for the whole run, so one listener serves the system of each world. It stands
    // beside any handler of the key, so that neither replaces the other.
    static const bool added = (Snap_Message::AddListener(SnapMessage_Leaderboard,
                                                         [](const std::string& value) {
                                                             if (!Instance()->m_listensToRankChanges)
                                                                 return;
                                                             try {
                                                                 const Json changes = Json::Parse(value);
                                                                 std::map<std::string, int> ranks;
                                                                 // Each member is a group with its new rank, so
                                                                 // {"g1":3,"g2":7} raises one event that holds both
                                                                 // entries.
                                                                 for (const auto& [group, rank] : changes.Members()) {
                                                                     int read = 0;
                                                                     ReadInt(changes, group, read);
                                                                     ranks[group] = read;
                                                                 }
                                                                 // Raised only after the whole object has been read,
                                                                 // so one entry that throws drops the entire message.
                                                                 // An empty object raises nothing.
                                                                 if (!ranks.empty())
                                                                     Instance()->GroupRankChanged.Raise(ranks);
                                                             } catch (const std::exception&) {
                                                             }
                                                         }),
                               true);
    (void)added;
}

} // namespace Oxa::Leaderboard
