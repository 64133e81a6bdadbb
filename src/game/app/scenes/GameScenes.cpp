// What stands in each scene, and the entry that loads the first.
#include "game/app/GameEntry.h"

#include "game/app/Game.h"
#include "game/app/loader/FatalFailurePopup.h"
#include "game/app/loader/GameLoader.h"
#include "game/app/loader/Scene_Loading.h"
#include "game/core/assets/DownloadTextureManager.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/patterns/GlobalAsset.h"
#include "game/creatures/enemies/EnemyDirector.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/guide/panels/ChangeAnimation.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/controller/HudScene.h"
#include "game/level/LevelManager.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/level/input/Accelerometer.h"
#include "game/level/input/CameraManager.h"
#include "game/level/input/Component_ShakeWatcher.h"
#include "game/level/input/InputManager.h"
#include "game/social/friends/ZoCamp.h"
#include "game/social/friends/panels/UIPanel_FriendPanel.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/board/Board.h"
#include "game/world/dupes/ZoProgressionDupeController.h"
#include "game/world/globals/Globals.h"
#include "game/world/pools/CellPoolManager.h"

namespace {
constexpr float kSplashCameraDepth = 5;
constexpr float kFatalPopupCameraDepth = 100;
constexpr float kWorldCameraZ = -10;
constexpr float kWorldCameraZoom = 4;
// Low enough to see the season island below the camp.
const Bounds kCampViewBounds = Bounds::FromMinMax({-32, -5, 0}, {30, 43, 0});

// Leaves the first scene once the window has had two frames to come up.
class AppLoader : public Component {
public:
    void OnStart() override { StartRoutine(OpenGameLoader()); }

private:
    // Being static, the routine holds no pointer to the component that started it.
    static Routine OpenGameLoader() {
        co_await NextFrame();
        co_await NextFrame();
        Scenes::Load(SceneNames::kGameLoader);
    }
};

// The fold adds the components from left to right, in the order of the template arguments. For the
// "Managers" object that means DebugSetting first and DailyGoalsManager last.
template <class... Managers>
Ref<SceneObject> CreateManagers(const std::string& name) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    (object->AddComponent<Managers>(), ...);
    return object;
}

// A screen with an interface root of its own.
template <class T>
Ref<T> CreateScreen(const std::string& name, float cameraDepth = kSplashCameraDepth) {
    // Each screen gets its own root, named after it: "GameLoader" stands under "GameLoaderRoot".
    // The layer mask of 0 selects no layer, which leaves this camera to the interface.
    const Ref<UiRoot> root = UiRoot::Create(name + "Root", cameraDepth);
    root->camera->layerMask = 0;
    return AddPart<T>(UiNode(root->Object()), name);
}

// SkyScenery treats the orthographic size as half the view's height, so a zoom of 4 shows 8 units
// from top to bottom.
Ref<Camera> CreatePlainCamera() {
    const Ref<Camera> camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
    camera->Object()->SetPosition({0, 0, kWorldCameraZ});
    camera->orthographicSize = kWorldCameraZoom;
    camera->background = Theme::kSky;
    return camera;
}

// Adds panning limits and a shake handler to the plain camera. It returns the manager, so callers
// that need the Camera itself fetch it from the same object.
Ref<CameraManager> CreateWorldCamera() {
    const Ref<Camera> camera = CreatePlainCamera();
    const auto manager = camera->Object()->AddComponent<CameraManager>();
    manager->m_shakeHandler = SceneObject::Create("ShakeHandler")->AddComponent<Component_ShakeWatcher>();
    manager->m_homeBounds = kCampViewBounds;
    return manager;
}

// Built ahead of need and left inactive until Show activates it. It is kept across scenes, so a
// failure after the splash screen has gone can still be shown.
Ref<FatalFailurePopup> CreateFatalPopup() {
    const auto popup = CreateScreen<FatalFailurePopup>("FatalFailurePopup", kFatalPopupCameraDepth);
    popup->Object()->KeepAcrossScenes();
    popup->Object()->SetActive(false);
    return popup;
}

// The order matters: the interface roots come before the lookup of one of them, and Game comes
// after the screens because it is handed references to them.
void BuildGameLoaderScene() {
    CreatePlainCamera();
    BuildUiRoots();
    // Found by name, so BuildUiRoots must have run.
    const Ref<SceneObject> commonRoot = Scenes::Find("CommonUIRoot");
    // These managers outlive the splash scene. Those that BuildLevelScene creates are not marked
    // to be kept, and belong to one area.
    CreateManagers<DebugSetting, Globals, GlobalAsset, CellPoolManager, DownloadTextureManager, InputManager,
                   LevelManager, GuidePlayManager, DailyGoalsManager>("Managers")
        ->KeepAcrossScenes();
    const auto loader = CreateScreen<GameLoader>("GameLoader");

    // Both stay inactive until the tables and saves that they read are loaded.
    const Ref<SceneObject> commonUI = HudScene::BuildCommonUI(commonRoot)->Object();
    const Ref<SceneObject> tutorials = UI_TutorManager::CreateWithPanels(commonRoot)->Object();
    commonUI->SetActive(false);
    tutorials->SetActive(false);

    const auto game = SceneObject::Create("Game")->AddComponent<Game>();
    // Game receives the two inactive objects here, as the ones to enable after loading.
    game->_enableAfterLoading = {commonUI, tutorials};
    game->UIVFX_Camera = commonRoot->GetComponent<UiRoot>()->camera;
    game->fatalFailurePopup = CreateFatalPopup();
    // These are the same three labels that ZoStartupLogging writes to, so the latest text from
    // either side is what shows.
    game->stepLabel = loader->LogLabel;
    game->userIdLabel = loader->UserIdLabel;
    game->appVersionLabel = loader->VersionLabel;
}

// The camera is made first because the area's interface is built for it at the end.
void BuildLevelScene() {
    const Ref<CameraManager> camera = CreateWorldCamera();
    CreateManagers<Board>("Board");
    CreateManagers<EnemyDirector, ChallengeLevelController, ZoProgressionDupeController, Accelerometer>("AreaManagers");
    HudScene::BuildAreaUI(camera->GetComponent<Camera>());
}

void BuildFriendCampScene() {
    const Ref<CameraManager> camera = CreateWorldCamera();
    // Set before the camp and the interface are created, so code that reads it while they are
    // built already finds a friend's area.
    camera->isInFriendArea = true;
    const Ref<ZoCamp> camp = CreateManagers<ZoCamp>("Camp")->GetComponent<ZoCamp>();
    HudScene::BuildAreaUI(camera->GetComponent<Camera>());
    // The camp's picture, labels and buttons are those of the HUD's card of the visited camp.
    const auto hud = CommonUISystem::Instance();
    // Without the HUD or its panel the camp still stands, but the references below stay unset.
    if (!hud || !hud->friendPanel)
        return;
    const Ref<UIPanel_FriendPanel> card = hud->friendPanel;
    // Build runs before the card's fields are read. The camp then holds references to the card's
    // own widgets, not copies, so a change made through either shows on the card.
    card->Build();
    camp->photoImage = card->avatarIcon;
    camp->nameLabel = card->campNameLabel;
    camp->starsLabel = card->starLabel;
    camp->dragonPowerLabel = card->powerLabel;
    camp->scoreLabel = card->scoreLabel;
    camp->inviteButton = card->inviteButton;
    camp->inviteSent = card->inviteSent;
    camp->reportButton = card->reportButton;
}

// Serves scenes that need just a camera and one screen; each use in StartGame differs only in T.
template <class T>
void BuildScreenScene() {
    CreatePlainCamera();
    CreateScreen<T>("Screen");
}
} // namespace

// The builders are registered before the first Load, which finds its scene by name. From there
// AppLoader waits two frames and loads the GameLoader scene, whose Update later picks the first
// area.
void StartGame() {
    Scenes::Register(SceneNames::kAppLoader, [] { CreateManagers<AppLoader>("AppLoader"); });
    Scenes::Register(SceneNames::kGameLoader, BuildGameLoaderScene);
    Scenes::Register(SceneNames::kLevel, BuildLevelScene);
    Scenes::Register(SceneNames::kFriendCamp, BuildFriendCampScene);
    Scenes::Register(SceneNames::kLoading, BuildScreenScene<Scene_Loading>);
    Scenes::Register(SceneNames::kGuideStart, BuildScreenScene<ChangeAnimation>);
    // This scene and the error scene get only a camera from here.
    Scenes::Register(SceneNames::kVorivTwo, [] { CreatePlainCamera(); });
    Scenes::Register(SceneNames::kError, [] { CreatePlainCamera(); });
    Scenes::Load(SceneNames::kAppLoader);
}
