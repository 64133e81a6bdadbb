#pragma once

#include "game/sdk/bridge/ZentaSdk.h"
#include "platform/DesktopSdk.h"

// Starts the bridge on a stand-in SDK in the test's temporary data folder. Replies arrive with `Engine::Step`.
inline std::shared_ptr<Platform::DesktopSdk> StartSdk() {
    const auto sdk = Platform::DesktopSdk::Create(Application::DataFolder());
    NativeBridge::Install(sdk);
    ZentaSdk::Instance()->Init();
    Engine::Step();
    return sdk;
}
