/*
 * Hands callers the Android bridge as its base type, and answers the clock and test-pack requests
 * from the engine alone.
 */
#include "game/sdk/bridge/ZentaSdk.h"

#include "game/core/patterns/Singleton.h"
#include "game/sdk/bridge/ZentaSdk_Android.h"

Ref<ZentaSdkBase> ZentaSdk::Instance() {
    return &WorldInstance<ZentaSdk_Android>();
}

double ZentaSdk::GetCurrentTimeInMills() {
    return (DateTime::Now() - DateTime::UnixEpoch()).TotalMilliseconds();
}

std::optional<std::string> ZentaSdk::LoadUserPackJsonFromFile() {
    return Assets::TryRead("Data/TestUserPack.json");
}
