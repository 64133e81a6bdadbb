#include "game/sdk/bridge/ZentaSdk.h"

#include "game/sdk/bridge/ZentaSdk_Android.h"

Ref<ZentaSdkBase> ZentaSdk::Instance() {
    static ZentaSdk_Android _instance;
    return &_instance;
}

double ZentaSdk::GetCurrentTimeInMills() {
    return (DateTime::Now() - DateTime::UnixEpoch()).TotalMilliseconds();
}

std::optional<std::string> ZentaSdk::LoadUserPackJsonFromFile() {
    return Assets::TryRead("Data/TestUserPack.json");
}
