/*
 * Answers questions about the main camera and the game's version, adjusts logging and frame rate,
 * and asks the C allocator to release free memory on a low-memory signal.
 */
#include "game/core/scene/GameUtil.h"

#include "game/sdk/bridge/ZentaSdk.h"

#include <malloc.h>

Rect GameUtil::GetMainCameraViewportToWorldRect() {
    return Camera::Main()->WorldRect();
}

bool GameUtil::IsInScreen(Vec3 worldPos) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return false;
    const Vec3 viewport = camera->WorldToViewportPoint(worldPos);
    // The visible area spans 0 to 1 on both axes; the z test rejects points behind the camera,
    // which could still project into that square.
    return viewport.z > 0 && Rect{{0, 0}, {1, 1}}.Contains({viewport.x, viewport.y});
}

std::string GameUtil::GetVersion() {
    // An empty answer is not kept, so the next call asks again.
    if (m_gameConfigVersion.empty())
        m_gameConfigVersion = ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_VERSION_NAME);
    return m_gameConfigVersion;
}

void GameUtil::UnEnableDebug() {
    // The log falls back on the console only while it has no sink.
    Log::AddSink([](Log::Severity, const std::string&) {});
}

void GameUtil::AutoCheckGameQuality(float) {
    // A 144 Hz display gets 120, and a 50 Hz one gets 60.
    const int rate = std::clamp(Screen::RefreshRate(), 60, 120);
    Application::SetTargetFrameRate(rate);
    Log::Info("Set FrameRate " + ToText(rate));
}

void LowMemoryRelease::OnStart() {
    Application::LowMemory().Add(this, [] { malloc_trim(0); });
}
