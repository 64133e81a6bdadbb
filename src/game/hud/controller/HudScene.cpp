/*
 * Builds the HUD in two parts with different lifetimes: the common UI, which holds the lasting
 * panels, and the area UI, which is made for each level scene. The common UI must come first,
 * because the area part hangs its widgets under it and takes the main panel's object from it. Both
 * builders create their root inactive, attach parts and fill in references, and activate the root
 * last, so that nothing under it is active in the scene while half wired. The small components
 * here tie the pieces together afterwards, fitting the sky to the camera and clearing away the
 * area's widgets.
 */
#include "game/hud/controller/HudScene.h"

#include "game/economy/currency/panels/Component_EnergyAppointment.h"
#include "game/goals/level/panels/ZoCinematicController.h"
#include "game/goals/tips/panels/UIPanel_TomeTipDialog.h"
#include "game/goals/trade/LevelRefreshManager.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/buttons/HUDButtonSpotManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/HudParts.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/input/Component_CameraBg.h"
#include "game/level/panels/Component_Kivo_BringHomeMenu.h"
#include "game/persistence/panels/CloudSavePanels.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/presentation/effects/FloatingTextManager.h"
#include "game/presentation/effects/ParticleManager.h"
#include "game/presentation/motion/EQ_CloudFlow.h"
#include "game/social/friends/ZoCamp.h"
#include "game/social/friends/panels/UIPanel_FriendPanel.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/dialogs/UIPanel_Loading.h"
#include "game/ui/text/Localization_TextObjectToggler.h"
#include "game/world/fog/panels/UI_CloudKey_Tip.h"

namespace {

// Keeps the sky over the whole view at any zoom, and the clouds at one size on screen.
class SkyBackdrop : public Component {
public:
    static constexpr int kUpdateOrder = 1000;

    void LateUpdate() override {
        const auto camera = Camera::Main();
        if (!camera)
            return;
        constexpr float kCloudViewHalfHeight = 5;
        const Rect view = camera->WorldRect();
        // The sprite's size is multiplied by its object's scale when drawn, so the scale is
        // divided out first. For a view 20 wide and a scale of 2, the size is 20 / 2 * 1.1 = 11,
        // which covers 22 units.
        const Vec3 scale = sky->Object()->LocalScale();
        Object()->SetPosition(Vec3(view.Center(), 50));
        // A margin hides the edge while the camera shakes.
        sky->size = Vec2(view.Width() / scale.x, view.Height() / scale.y) * 1.1f;
        // Scaling with the zoom cancels it: at an orthographic size of 10 the clouds are doubled,
        // and so look as large as at 5, where the scale is 1.
        clouds->SetLocalScale(camera->orthographicSize / kCloudViewHalfHeight);
    }

    Ref<SpriteRenderer> sky;
    Ref<SceneObject> clouds;
};

// Sky and clouds go under the area's object and follow the camera through SkyBackdrop, while the
// level picture is a child of the camera itself. All share one layer and are told apart by order
// alone: sky -10, clouds -8, picture -5.
void BuildBackdrop(InLevel_UIEventHandler& area, Ref<Camera> worldCamera) {
    constexpr const char* kLayer = "Background";
    constexpr Vec2 kCloudPlaces[] = {{-7.5, 3.4}, {-2.5, 4.2}, {3.6, 3},     {8, 1},
                                     {-6, -0.6},  {5.5, -2.4}, {-1.5, -3.9}, {-8.5, -3.4}};
    const auto backdrop = SceneObject::Create("Backdrop", area.Object())->AddComponent<SkyBackdrop>();
    area.backgroundRenderer = backdrop->sky = SpriteRenderer::Create("Sky", backdrop->Object(), "Sky", kLayer, -10);
    backdrop->clouds = SceneObject::Create("Clouds", backdrop->Object());
    // The three cloud pictures are used in turn, 1, 2, 3, 1 and so on, and every second cloud is
    // fainter. Adding a place to the list is enough to add a cloud.
    for (int i = 0; i < Lists::Count(kCloudPlaces); ++i) {
        const auto cloud =
            SpriteRenderer::Create("Cloud", backdrop->clouds, "Sky_Cloud_" + ToText(i % 3 + 1), kLayer, -8);
        cloud->Object()->SetLocalPosition(kCloudPlaces[i]);
        cloud->SetAlpha(i % 2 == 0 ? 0.75f : 0.5f);
    }
    backdrop->clouds->AddComponent<EQ_CloudFlow>();

    // Over the sky and its clouds, under the board.
    area.LevelBgTF = SceneObject::Create("LevelBg", worldCamera->Object());
    // Starts without a picture.
    area.LevelBgSpriteRender = SpriteRenderer::Create("Picture", area.LevelBgTF, {}, kLayer, -5);
    area.LevelBgSpriteRender->Object()->AddComponent<Component_CameraBg>();
}

// The row starts hidden, and its parts are handed to the area, which holds the references. The
// progress text is the bar's own label, not a separate widget.
void BuildTreeProgress(InLevel_UIEventHandler& area, const UiNode& layer) {
    const auto row = layer.Pill("TumlinsTreeSlider").Anchor(Side::Bottom, 0, 200).Hidden();
    area.tumlinsTreeSlider = row;
    area.lbl_TumlinsTree_Tier = row.Number("Tier");
    area.sprite_TumlinsTree_Front = row.ProgressBar("Progress", 260, 36);
    area.lbl_TumlinsTree_Progress = area.sprite_TumlinsTree_Front->label;
}

// Under the bar: the time to the next point, and an ad that gives one now.
void BuildEnergyClock(Component_EnergyAppointment& clock, const UiNode& bar) {
    clock.m_labelTime = bar.Number("NextEnergy").FontSize(26).At(14, -48).Hidden();
    clock.m_RewardAdBtn = bar.Image("EnergyAd", "Icon_Ad", 56).At(100, -52).OnClick({}).Hidden();
}

// Takes the area's own widgets off the common UI when the area goes.
class AreaWidgets : public Component {
public:
    // The layer hangs under the common UI, which outlives the level scene, so destroying the area
    // would not remove it. Without this each new level would leave another set of widgets behind.
    void OnDestroy() override { Destroy(layer); }

    Ref<SceneObject> layer;
};

} // namespace

Ref<CommonUISystem> HudScene::BuildCommonUI(Ref<SceneObject> commonUIRoot) {
    constexpr int kTipDepth = 450;
    constexpr int kLoadingDepth = 900;
    const auto root = SceneObject::CreateInactive("CommonUISystem", commonUIRoot);
    MakePanelRoot(root);
    const auto hud = root->AddComponent<CommonUISystem>();
    // Energy regenerates through this component, so it stands where nothing ever hides it.
    const auto energyClock = root->AddComponent<Component_EnergyAppointment>();

    const UiNode ui(root);
    hud->mainPanel = AddPart<UIPanel_MainPanel>(ui, "UIPanel_MainPanel");
    hud->mainPanel->Object()->SetActive(false);
    // Must follow the creation of the main panel, since the clock's label and ad button are placed
    // beside its energy bar. Only these widgets are hidden with the panel; the component itself
    // sits on the root.
    BuildEnergyClock(*energyClock, hud->mainPanel->ChooseLevel_Bar_Energy->Object()->Parent());
    hud->ui_CloudKeyTip = AddPart<UI_CloudKey_Tip>(ui, "UI_CloudKey_Tip");
    hud->ui_CloudKeyTip->Object()->SetActive(false);
    hud->friendPanel = ui.Layer("UIPanel_FriendPanel").Hidden().Add<UIPanel_FriendPanel>();
    hud->uiPanel_LevelComplete = AddPart<UIPanel_LevelComplete>(ui, "UIPanel_LevelComplete");
    hud->_bringHomeMenu = Component_Kivo_BringHomeMenu::Create(root);
    // The HUD's menu fields below are shortcuts to parts that this menu owns, so they have to be
    // set again if the menu is ever replaced.
    hud->BringHomeMenu_Container = hud->_bringHomeMenu->Object();
    hud->BringHomeMenu_Grid = hud->_bringHomeMenu->BringHomeMenu_Grid->GetComponent<Widget>();
    hud->BringHomeMenu_SelectedObjectCount = hud->_bringHomeMenu->BringHomeMenu_SelectedObjectCount;
    hud->LegendaryItemsShowcase = HudParts::LegendaryShowcase(ui);
    hud->TomeTipWindowComponent = UIPanel_TomeTipDialog::Create(HudParts::LayerAt(ui, "Tips", kTipDepth));
    // The loading panel and the restore button share one layer, at a depth beyond that of the
    // tips.
    const UiNode cover = HudParts::LayerAt(ui, "Cover", kLoadingDepth);
    hud->uiPanel_loadPanel = AddPart<UIPanel_Loading>(cover, "UIPanel_Loading");
    hud->UI_Restore = AddPart<UIPanel_RestoreButton>(cover, "UIPanel_RestoreButton");
    root->SetAsFirstSibling();
    root->SetActive(true);
    return hud;
}

// Requires a common UI with a main panel, as both are used without a test.
Ref<InLevel_UIEventHandler> HudScene::BuildAreaUI(Ref<Camera> worldCamera) {
    const auto root = SceneObject::CreateInactive("InLevel_UIEventHandler");
    const auto area = root->AddComponent<InLevel_UIEventHandler>();
    root->AddComponent<HUDButtonSpotManager>();
    root->AddComponent<EffectManager>();
    root->AddComponent<ParticleManager>();
    root->AddComponent<FloatingTextManager>();
    root->AddComponent<LevelRefreshManager>();
    BuildBackdrop(*area, worldCamera);

    const UiNode layer = UiNode(CommonUISystem::Instance()->Object()).Layer("AreaWidgets");
    root->AddComponent<AreaWidgets>()->layer = layer;
    BuildTreeProgress(*area, layer);
    area->ZoCinematicController = AddPart<ZoCinematicController>(layer, "ZoCinematicController");
    area->ZoCinematicController->HUD = CommonUISystem::MainPanel()->Object();

    // Has its own inactive flag, so it stays hidden when the root is activated below.
    area->DropTargetInfo = SceneObject::CreateInactive("DropTargetInfo", root);
    WorldText::Create("Text", area->DropTargetInfo, "", 0.34f);
    area->DropTargetText = area->DropTargetInfo->AddComponent<Localization_TextObjectToggler>();
    root->SetActive(true);
    return area;
}
