#pragma once

#include "game/core/patterns/Listener.h"

// Turns the SDK's "key|value" game messages into calls of the handlers registered for the key. The key "promote"
// also opens its value, if that is a web or store link.
class GameMessageUtil {
public:
    using Handler = Listener<const std::string&>;

    static void Init() { AddListener(); }
    static void AddListener();
    static void Register(const std::string& key, const Handler& handler);
    static void UnRegister(const std::string& key, const Handler& handler);
    static void RemoveAllRegister(const std::string& key) { EventDict.Remove(key); }
    static void OnGameMessageListener(const std::string& text);
    static void CommonAction(const std::string& key, const std::string& value);

private:
    static inline OrderedMap<std::string, std::vector<Handler>> EventDict;
    static inline bool hasAddListener = false;
};
