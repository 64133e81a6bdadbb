/*
 * Sends developer log calls on to the SDK and fetches a player's cloud game over HTTP to put in
 * place of the local one. GetUserDataFromFirestore starts the request through GetData, and a
 * successful reply reaches ReplaceLocalGame as raw text, which unwraps it and hands it to the
 * server manager's restore. The request's address is put together from environment variables at
 * the time of the call.
 */
#include "game/devtools/DebugSetting.h"

#include "game/app/Game.h"
#include "game/backend/ServerManager.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/live/Event_Active.h"
#include "game/events/live/ZoEventManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// The token is a developer's own, so it comes from their environment and is never part of a build.
std::string UserDataAddress() {
    const auto setting = [](const char* name) {
        const char* value = std::getenv(name);
        // An unset variable throws out of GetData before a request is sent. A variable set to an
        // empty text passes, since only a null pointer counts as unset.
        if (!value)
            throw Error(Format("Set {0} to fetch a player's cloud data", name));
        return std::string(value);
    };
    return Concat(setting("TUMLINS_DEBUG_FUNCTIONS_URL"),
                  "mail-get_json_by_uid?firebase_uid=", Text::UrlEncode(setting("TUMLINS_DEBUG_PLAYER_UID")),
                  "&access_token=", Text::UrlEncode(setting("TUMLINS_DEBUG_ACCESS_TOKEN")));
}

// Nested objects may arrive as their JSON text.
Json AsJsonObject(const Json& value) {
    // Text that does not parse becomes a default Json instead of an error, so callers must check
    // the shape of what they get.
    return value.IsString() ? Json::TryParse(value.AsString()).value_or(Json()) : value;
}

void ReplaceLocalGame(const std::string& replyText) {
    const Json reply = AsJsonObject(replyText);
    // The reply must hold exactly one member, whose value is the game; its key is not read. An
    // empty reply or one with two members ends here, before the transition screen appears.
    if (reply.Members().size() != 1)
        return;
    Game::ShowScreenTransition(ScriptLocalization::Script::Load_EnteringCamp());
    Game::SetScreenTransitionProgress(0.2f);
    // The copy starts without this device's preferences and timers; what it brings back is written after.
    const auto forgetThisDevice = [] {
        Preferences::DeleteAll();
        TimeSystem::ClearAllTimer();
    };
    if (!ServerManager::RestoreFrom(AsJsonObject(reply.Members().front().second), forgetThisDevice))
        Log::Error("The player's cloud data is no whole game; nothing was replaced");
}

} // namespace

void DebugSetting::LogError(const std::string& message) {
    LogUtils::LogErrorToSDK(message);
}

void DebugSetting::LogError(const std::exception& e, const std::string& message) {
    LogUtils::LogErrorToSDK(message, e);
}

void DebugSetting::LogWarning(const std::string& message) {
    ZentaSdk::Instance()->LogError("[Warning message]:" + message);
}

bool DebugSetting::ABEnable() {
    return Event_Active::OPEN_EVENT_ACTIVE;
}

void DebugSetting::GetUserDataFromFirestore() {
    GetData().Then(&ReplaceLocalGame);
}

Promise<std::string> DebugSetting::GetData() {
    const Promise<std::string> reply;
    // The callback can run after this function has returned, so it holds the promise by value.
    Http::Get(UserDataAddress(), [reply](const HttpResponse& response) {
        if (response.IsOk())
            return reply.Resolve(response.body);
        Log::Error(response.error);
        // The rejection carries only a fixed text; the cause goes to the log line above it.
        reply.Reject(Error("ssssssssssss"));
    });
    return reply;
}
