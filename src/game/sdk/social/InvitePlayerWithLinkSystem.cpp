#include "game/sdk/social/InvitePlayerWithLinkSystem.h"

#include "game/core/patterns/SystemMonoEvent.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace Oxa::InvitePlayerWithLink {
namespace {

using Oxa::SaveData::SaveUtils;

// A POST of the body as JSON; an empty address fails on the next frame without sending.
Shared<HttpResponse> InviteLinkPost(const std::string& url, const Json& body) {
    if (url.empty()) {
        const Shared<HttpResponse> failed = MakeShared<HttpResponse>();
        failed->isDone = true;
        failed->error = "no address";
        return failed;
    }
    return Http::Send(
        {.method = "POST", .url = url, .headers = {{"Content-Type", "application/json"}}, .body = body.Dump()});
}

bool InviteLinkSucceeded(const HttpResponse& response) {
    return response.IsOk() && response.status > 0 && response.status < 400;
}

} // namespace

std::string InvitePlayerWithLinkSystem::AppToken() {
    return kAppTokenPrefix + ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_APP_ID);
}

void InvitePlayerWithLinkSystem::InvitePlayer() {
    SaveUtils::SetInt(kShareKey, 1);
    ZentaSdk::Instance()->InvitePlayers("");
}

void InvitePlayerWithLinkSystem::GetInviteDataAsync(InviteDataAction action, bool checkInvite) {
    if (!action)
        return;
    if (checkInvite && SaveUtils::GetInt(kShareKey, 0) != 1)
        return action(InviteData());
    SystemMonoEvent::Instance()->StartRoutine(InviteDataRoutine(action));
    // The notice stays while its retry is in flight: a kill before the answer leaves it for the next.
    if (SaveUtils::HasKey(kLastJsonKey))
        NotifyInviter(SaveUtils::GetString(kLastJsonKey, ""));
}

void InvitePlayerWithLinkSystem::NotifyInviter(const std::string& json) {
    if (!json.empty())
        SystemMonoEvent::Instance()->StartRoutine(NotifyRoutine(json));
}

void InvitePlayerWithLinkSystem::ParseInviteData(const std::string& json, const InviteDataAction& action) {
    const std::optional<Json> reply = Json::TryParse(json);
    if (!reply || !reply->IsObject())
        return;
    const Json& data = (*reply)["data"];
    InviteData result;
    if ((*reply)["result"].ToString() == "ok" && !data.IsNull()) {
        if (!data.IsObject())
            return;
        for (const auto& [key, value] : data.Members())
            result.Set(key, value.ToString());
    }
    action(result);
}

Routine InvitePlayerWithLinkSystem::InviteDataRoutine(InviteDataAction action) {
    const Json body =
        Json::Object({{"app_token", AppToken()}, {"uid", ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_UUID)}});
    const Shared<HttpResponse> response = InviteLinkPost(URL_GET_NOTIFY_INVITE_DATA, body);
    co_await Until([response] { return response->isDone; });
    if (InviteLinkSucceeded(*response))
        ParseInviteData(response->body, action);
}

Routine InvitePlayerWithLinkSystem::NotifyRoutine(std::string json) {
    const std::string conversion = SaveUtils::GetString(kConversionKey, "");
    if (conversion.empty())
        co_return;
    const Json body = Json::Object({{"app_token", AppToken()},
                                    {"data", json},
                                    {"uid", ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_UUID)},
                                    {"target", conversion}});
    const Shared<HttpResponse> response = InviteLinkPost(URL_NOTIFY_INVITE, body);
    co_await Until([response] { return response->isDone; });
    // A notice that reached the inviter ends the one that waits, if that is this notice, with the next save.
    if (InviteLinkSucceeded(*response))
        StoreGate::DeleteOrderWithSave(kLastJsonKey, json);
    else
        // The key holds one notice: a newer one tells the inviter of the player as the older did, and replaces it.
        StoreGate::WriteOrder(kLastJsonKey, json, [](const std::string&, const std::string& next) { return next; });
}

} // namespace Oxa::InvitePlayerWithLink
