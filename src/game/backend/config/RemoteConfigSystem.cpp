/*
 * Caches the SDK's texts by key. When a new configuration is reported, it empties the cache first,
 * then calls its listeners and RemoteConfig, so both read the new texts.
 */
#include "game/backend/config/RemoteConfigSystem.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"

void RemoteConfigSystem::Initialize() {
    if (std::exchange(isInitialize, true))
        return;
    isPrepared = false;
    ZentaSdkListener::OnRemoteConfigPrepared.Add(this, &RemoteConfigSystem::OnRemoteConfigPrepared);
}

void RemoteConfigSystem::AddListener(const std::string& key, Action<const std::string&> listener) {
    m_listeners.Set(key, std::move(listener));
}

void RemoteConfigSystem::OnRemoteConfigPrepared() {
    isPrepared = true;
    m_cache.clear();
    // Walks a copy, so a listener may call AddListener without disturbing the loop.
    for (const auto& [key, listener] : OrderedMap(m_listeners))
        Log::Guard("remote configuration listener", [&] { listener(key); });
    RemoteConfig::OnConfigurationChanged();
}

std::string RemoteConfigSystem::GetRemoteConfig(const std::string& key) {
    std::string& value = Instance()->m_cache[key];
    // An empty entry counts as not read, so an absent key asks the SDK again on each call.
    if (value.empty())
        value = ZentaSdk::Instance()->GetRemoteConfigString(key);
    return value;
}

int RemoteConfigSystem::GetRemoteConfig_Int(const std::string& key, int defaultValue) {
    return Parse::Int(GetRemoteConfig(key)).value_or(defaultValue);
}

Json RemoteConfigSystem::GetRemoteConfig_Json(const std::string& key) {
    return Json::TryParse(GetRemoteConfig(key)).value_or(Json());
}
