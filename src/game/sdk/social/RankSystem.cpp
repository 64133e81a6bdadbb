/*
 * Builds the parameters for a ranking service, posts them as a form and reads and orders the rows
 * that come back. The typed calls in the header turn their parameters into JSON and hand them to
 * Post, which encodes the members and starts PostForm as a routine. The answer therefore arrives
 * later through one of the two callbacks, but input that is refused before sending triggers
 * neither.
 */
#include "game/sdk/social/RankSystem.h"

#include "game/core/data/JsonUtil.h"
#include "game/core/patterns/SystemMonoEvent.h"
#include "game/sdk/social/RecordFields.h"

namespace Oxa::Rank {

FuncParams_SetScore::FuncParams_SetScore(std::string uid, std::string rank_id, int64_t score,
                                         std::optional<std::string> username, std::optional<std::string> avatar,
                                         int level)
    : uid(std::move(uid)),
      rank_id(std::move(rank_id)),
      score(score),
      username(std::move(username)),
      avatar(std::move(avatar)),
      level(level) {}

Json FuncParams_SetScore::ToJson() const {
    Json json = Json::Object({{"uid", uid}, {"rank_id", rank_id}, {"score", std::to_string(score)}});
    // The user name goes out as "name", the key under which RankMemberData reads it back.
    RecordFields::WriteIfPresent(json, "name", username);
    RecordFields::WriteIfPresent(json, "avatar", avatar);
    return json.Set("level", level);
}

FuncParams_GetRank::FuncParams_GetRank(std::string uid, std::string rank_id, int start, int length)
    : uid(std::move(uid)), rank_id(std::move(rank_id)), start(start), length(length) {}

Json FuncParams_GetRank::ToJson() const {
    return Json::Object({{"uid", uid}, {"rank_id", rank_id}, {"start", start}, {"length", length}});
}

// An exception here has different reach in TryParseRankData: a bad "my" row only leaves MyData
// null, while a bad row in "data" rejects the whole page.
void RankMemberData::ReadJson(const Json& json) {
    RecordFields::RequireObject(json);
    RecordFields::ReadText(json, "uid", UID);
    RecordFields::ReadText(json, "name", PlayerName);
    RecordFields::ReadText(json, "avatar", PlayerAvatar);
    RecordFields::ReadInt(json, "level", PlayerLevel);
    if (json.Has("score"))
        Score = LongStringJsonConverter::Read(json["score"]);
    RecordFields::ReadInt(json, "rank", Rank);
}

int CompareRows(const RankMemberData& a, const RankMemberData& b) {
    if (a.Rank != b.Rank)
        return a.Rank < b.Rank ? -1 : 1;
    // Scores are compared and not subtracted, since a 64-bit difference may not fit the int
    // result. At equal rank, 80 comes before 50.
    if (a.Score != b.Score)
        return a.Score > b.Score ? -1 : 1;
    if (a.PlayerLevel != b.PlayerLevel)
        return a.PlayerLevel > b.PlayerLevel ? -1 : 1;
    if (a.UID && b.UID)
        return Text::CompareCulture(*b.UID, *a.UID);
    return 0;
}

void RankSystem::GetRankAsync(const std::string& url, const std::string& paramsJson, TextCallback completed,
                              TextCallback error) {
    const std::optional<Json> parameters = Json::TryParse(paramsJson);
    if (!parameters || !parameters->IsObject())
        return;
    Post(url, *parameters, completed, error);
}

void RankSystem::Post(const std::string& postUrl, const Json& keyValuePairs, TextCallback completed,
                      TextCallback error) {
    std::vector<std::string> fields;
    // Encoding keeps separators inside a value apart from those of the form:
    // {"uid":"a&b","start":0} becomes uid=a%26b&start=0.
    if (keyValuePairs.IsObject())
        for (const auto& [key, value] : keyValuePairs.Members())
            fields.push_back(Text::UrlEncode(key) + '=' + Text::UrlEncode(value.ToString()));
    SystemMonoEvent::Instance()->StartRoutine(PostForm(postUrl, Text::Join("&", fields), completed, error));
}

// The text parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the wait.
Routine RankSystem::PostForm(std::string url, std::string body, TextCallback completed, TextCallback error) {
    if (url.empty())
        co_return;
    HttpRequest request{.method = "POST", .url = url, .body = std::move(body), .timeoutSeconds = 0};
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded; charset=utf-8");
    const Shared<HttpResponse> response = Http::Send(request);
    co_await Until([response] { return response->isDone; });
    // An empty body counts as a failure even with a good status, so a 200 without content and
    // without an error text reports "HTTP 200".
    if (response->IsOk() && response->status < 400 && !response->body.empty())
        completed(response->body);
    else
        error(response->error.empty() ? Format("HTTP {0}", response->status) : response->error);
}

// Text that is no JSON, a missing result and any result but "ok" all give false, which
// SetScoreAsync passes on as an error.
bool RankSystem::TryParseResult(const std::string& json) {
    const std::optional<Json> reply = Json::TryParse(json);
    return reply && reply->IsObject() && reply->Has("result") && (*reply)["result"].ToString() == "ok";
}

} // namespace Oxa::Rank
