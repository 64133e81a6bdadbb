#pragma once

#include "game/core/time/Timer.h"
#include "game/ui/text/GuiManager.h"

// The splash screen shown while the game loads. When loading is done it opens the first area.
class GameLoader : public Component {
public:
    static Ref<GameLoader> Instance() { return s_instance; }
    static void Build(PanelBuilder<GameLoader>& ui);
    // The screen's shape, which the text manager measures.
    static bool UseAspect16x9() { return GuiManager::Aspect16x9(); }
    static bool UseAspect4x3() { return GuiManager::Aspect4x3(); }

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void SetLoadProgressTo(float progress);
    void SetLoadingTextOverride(const std::string& text);
    void SetLoadingText(const std::string& text);
    void TryShowDebugLoadText(const std::string& descriptor);
    void LoadLevelOrWorld();

    Ref<Slider> m_loadProgressBar;
    Ref<Label> m_label_loadProgress;
    Ref<SceneObject> m_progressBarContainer;
    Ref<Label> m_loadingText;
    Ref<Label> m_debugLoadText;
    Ref<Label> UserIdLabel;
    Ref<Label> VersionLabel;
    Ref<Label> LogLabel;

private:
    bool TryResumeLastLevel();

    static inline Ref<GameLoader> s_instance;

    bool m_loadTriggered = false;
    Timer m_loadingTextTimer{3.0f};
    std::string m_loadingTextOverride;
};
