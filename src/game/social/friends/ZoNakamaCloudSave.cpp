/*
 * Keeps the camp's changed flag in the preferences, while the transfer calls send nothing and
 * return a null task, which a caller has to test before using it.
 */
#include "game/social/friends/ZoNakamaCloudSave.h"

#include "game/core/services/VorivTumlinsAppConfig.h"

Shared<CloudTask<bool>> ZoNakamaStorageApi::Upload(const OrderedMap<std::string, std::string>&) {
    return nullptr;
}

Shared<CloudTask<OrderedMap<std::string, std::string>>> ZoNakamaStorageApi::Download(const std::vector<std::string>&) {
    return nullptr;
}

void ZoNakamaStorageApi::Log(const std::string& message) {
    Log::Info("[Nakama] " + message);
}

Shared<CloudTask<bool>> ZoNakamaCloudService::Upload(const OrderedMap<std::string, std::string>&) {
    return nullptr;
}

Shared<CloudTask<OrderedMap<std::string, std::string>>>
ZoNakamaCloudService::Download(const std::vector<std::string>&) {
    return nullptr;
}

bool ZoNakamaCloudSave::IsDirty() {
    // A stored 1 still reads as unchanged while uploads are switched off, and counts again once
    // they are on.
    return VorivTumlinsAppConfig::UPLOAD_CAMP_TO_NAKAMA_ENABLED() && Preferences::GetInt(kDirtyKey, 0) == 1;
}

void ZoNakamaCloudSave::SetDirty(bool value) {
    Preferences::SetInt(kDirtyKey, value ? 1 : 0);
}
