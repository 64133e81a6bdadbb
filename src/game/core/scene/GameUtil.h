#pragma once

// Display and start-up helpers.
class GameUtil {
public:
    static Rect GetMainCameraViewportToWorldRect();
    static bool IsInScreen(Vec3 worldPos);
    static std::string GetVersion();
    static void UnEnableDebug();
    // Aims at the display's highest refresh rate, held between 60 and 120.
    static void AutoCheckGameQuality(float duration = 0);

private:
    static inline std::string m_gameConfigVersion;
};

// Hands free memory back to the system when that runs low.
class LowMemoryRelease : public Component {
public:
    void OnCreate() override { Object()->KeepAcrossScenes(); }
    void OnStart() override;
};
