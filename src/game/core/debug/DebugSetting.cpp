#include "game/core/debug/DebugSetting.h"

#include "game/core/logging/LogUtils.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace {

// The token is a developer's own, so it comes from their environment and is never part of a build.
std::string UserDataAddress() {
    const auto setting = [](const char* name) {
        const char* value = std::getenv(name);
        if (!value)
            throw Error(Format("Set {0} to fetch a player's cloud data", name));
        return std::string(value);
    };
    return Concat(setting("TUMLINS_DEBUG_FUNCTIONS_URL"),
                  "mail-get_json_by_uid?firebase_uid=", Text::UrlEncode(setting("TUMLINS_DEBUG_PLAYER_UID")),
                  "&access_token=", Text::UrlEncode(setting("TUMLINS_DEBUG_ACCESS_TOKEN")));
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
    return s_hooks.eventScheduleOpen && s_hooks.eventScheduleOpen();
}

void DebugSetting::GetUserDataFromFirestore() {
    GetData().Then([](const std::string& reply) {
        if (s_hooks.replaceLocalGame)
            s_hooks.replaceLocalGame(reply);
    });
}

Promise<std::string> DebugSetting::GetData() {
    const Promise<std::string> reply;
    Http::Get(UserDataAddress(), [reply](const HttpResponse& response) {
        if (response.IsOk())
            return reply.Resolve(response.body);
        Log::Error(response.error);
        reply.Reject(Error("ssssssssssss"));
    });
    return reply;
}
