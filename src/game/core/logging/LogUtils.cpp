#include "game/core/logging/LogUtils.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/sdk/bridge/ZentaSdk.h"

void LogUtils::Log(const std::string& message) {
    ::Log::Info(message);
}

void LogUtils::LogWarning(const std::string& message) {
    ::Log::Warning(message);
}

void LogUtils::LogError(const std::string& message) {
    ::Log::Error(message);
}

void LogUtils::ErrorMessage(const std::string& message) {
    if (print)
        LogError(message);
}

// Exceptions carry no stack trace here, so the reports' last field stays empty.
void LogUtils::ErrorMessage(const std::exception& e, const std::string& message) {
    ErrorMessage(Concat("message:", message, " e:", e.what(), " stack:"));
}

void LogUtils::LogErrorToSDK(const std::string& message) {
    if (!message.empty())
        ZentaSdk::Instance()->LogError(Concat("msg:", message, ", uid:", UserId()));
}

void LogUtils::LogErrorToSDK(const std::string& message, const std::exception& e) {
    if (!message.empty())
        ZentaSdk::Instance()->LogError(Concat("msg:", message, ", uid:", UserId(), ", e:", e.what(), " ,stack:"));
}

std::string LogUtils::UserId() {
    const std::string signedIn = FirebaseSystem::Instance()->FirebaseID();
    const std::string id = Text::IsBlank(signedIn) ? FirebaseSystem::LastCache_FirebaseID() : signedIn;
    return Text::IsBlank(id) ? "unknow" : id;
}
