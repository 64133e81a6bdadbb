#pragma once

#include "game/core/patterns/Promise.h"

// The error log that every feature writes to, the gate to the debug configuration, and a developer's tool that
// replaces the local game with another player's cloud data.
class DebugSetting : public Component {
public:
    // What the features above answer to the debug setting, registered at start-up: the event schedule's switch, and
    // the replacement of the local game by a fetched copy. Before that, `ABEnable` is false and a copy is dropped.
    struct Hooks {
        bool (*eventScheduleOpen)();
        void (*replaceLocalGame)(const std::string& reply);
    };

    static Ref<DebugSetting> Instance() { return s_instance; }
    static void SetHooks(const Hooks& hooks) { s_hooks = hooks; }

    static void LogError(const std::string& message);
    static void LogError(const std::exception& e, const std::string& message);
    static void LogWarning(const std::string& message);
    static void ErrorMessage(const std::string&) {}

    // No build supplies a debug configuration, so every branch behind this is dormant.
    template <class Config>
    static bool TryUseDebugConfig(Config& config) {
        config = {};
        return false;
    }
    static bool ABEnable();
    // Whether the settings offer the developer's panel of user layers: a switch of the debug configuration, so off.
    static bool OffersUserLayerPanel() { return false; }

    // These need the environment to give the service's address, an access token and the player's id.
    static void GetUserDataFromFirestore();
    static Promise<std::string> GetData();
    static void TestJson() {}

    void OnCreate() override { s_instance = this; }

private:
    static inline Ref<DebugSetting> s_instance;
    static inline Hooks s_hooks{};
};
