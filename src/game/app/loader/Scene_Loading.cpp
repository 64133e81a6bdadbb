/*
 * Counts frames and, on the second, starts the mini-game or hands Game the level to load. The
 * pointer hold is taken and given back under one name as the screen is enabled and disabled. Only
 * the mini-game path moves the bar from here.
 */
#include "game/app/loader/Scene_Loading.h"

#include "game/app/Game.h"
#include "game/core/play/GameStateID.h"
#include "game/ui/widgets/ScreenFitting.h"

namespace {
constexpr int kFrameOfRequest = 2;
constexpr float kMiniGameBarSeconds = 0.59f;
constexpr float kMiniGameDelaySeconds = 0.6f;
constexpr const char* kInputHolder = "loading screen";
} // namespace

void Scene_Loading::Build(PanelBuilder<Scene_Loading>& ui) {
    Component_LoadingAspect::AddBackdrop(ui, "Title_Backdrop");
    const UiNode progress = ui.Column("Progress").Anchor(Side::Bottom, 0, 70);
    ui->LoadingText = progress.Number("LoadingText").FontSize(Theme::kHeadingText);
    ui->m_loadProgressBar = progress.ProgressBar("ProgressBar", 1000, 60);
    ui->LoadProgressText = ui->m_loadProgressBar->label;
}

void Scene_Loading::OnEnable() {
    UiPointer::HoldOff(kInputHolder);
}

void Scene_Loading::OnDisable() {
    UiPointer::LetGo(kInputHolder);
}

void Scene_Loading::Update() {
    // Testing for equality makes the request once per screen.
    if (++_waitFrames != kFrameOfRequest)
        return;
    const Ref<Game> game = Game::Instance();
    // Reading the flag also clears it, so the next loading screen is an ordinary one.
    if (std::exchange(enterVorivTwo, false)) {
        GoToMiniGame();
    } else if (game->m_last_nextLevelID.empty()) {
        game->LoadLevel("Level_Home");
    } else {
        game->LoadLevel(game->m_last_nextLevelID);
        game->isAsyncLoad = true;
    }
}

void Scene_Loading::GoToMiniGame() {
    // The bar fills in 0.59 seconds, just before the scene changes at 0.6.
    Tweens::Value(Object(), 0, 1, kMiniGameBarSeconds,
                  [bar = m_loadProgressBar](float value) { bar->SetValue(value); });
    After(kMiniGameDelaySeconds, [] {
        Scenes::Load(SceneNames::kVorivTwo);
        std::exchange(enterVorivTwoFinishCB, {})();
    });
}
