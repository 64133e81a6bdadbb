#pragma once

#include "game/core/patterns/Singleton.h"

// The remote configuration as text by key. Values that are not empty are cached until the SDK reports a new
// configuration.
class RemoteConfigSystem : public SingletonClass<RemoteConfigSystem> {
public:
    void Initialize();
    bool IsPrepared() const { return isPrepared; }
    // The listener is called with its key whenever a new configuration has arrived.
    void AddListener(const std::string& key, Action<const std::string&> listener);

    static std::string GetRemoteConfig(const std::string& key);
    static std::string GetRemoteConfig_String(const std::string& key) { return GetRemoteConfig(key); }
    static int GetRemoteConfig_Int(const std::string& key, int defaultValue = 0);
    // Null when the value is absent or no JSON.
    static Json GetRemoteConfig_Json(const std::string& key);

private:
    void OnRemoteConfigPrepared();

    bool isInitialize = false;
    bool isPrepared = false;
    std::map<std::string, std::string> m_cache;
    OrderedMap<std::string, Action<const std::string&>> m_listeners;
};
