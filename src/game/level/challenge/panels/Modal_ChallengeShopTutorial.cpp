/*
 * Shows a masked overlay with one shop button and a bobbing arrow, and keeps that button at the
 * position of the main panel's shop button. Build stores the button, and OnShowBegin and each
 * Update place it again. A press closes the overlay, opens the shop and reports the event.
 */
#include "game/level/challenge/panels/Modal_ChallengeShopTutorial.h"

#include "game/economy/shop/UberShopSystem.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIEnums.h"

REGISTER_PANEL("Kivo/UIPanel_UberShopTutorial", Modal_ChallengeShopTutorial);

void Modal_ChallengeShopTutorial::Build(PanelBuilder<Modal_ChallengeShopTutorial>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    ui.Mask();
    const UiNode shop =
        ui.Layer("Container")
            .IconButton("Shop", "Icon_Shop", &Modal_ChallengeShopTutorial::OnShopTutorialButtonPressed, 160);
    ui->btn_Shop = shop.At(0, 0);
    const UiNode arrow = shop.Image("Arrow", "Arrow_Down", 120).At(0, 150);
    Tweens::MoveBy(arrow, {0, 30, 0}, 0.45f).SetLoops(LoopType::PingPong);
}

void Modal_ChallengeShopTutorial::InitPanel() {
    PopupUIBase::InitPanel();
    SetTweenType(UITweenSpeed::Immediate);
}

void Modal_ChallengeShopTutorial::OnShowBegin() {
    // Places the button as the panel begins to show, rather than leaving it at its built position
    // until the next update.
    Update();
}

void Modal_ChallengeShopTutorial::Update() {
    // With no main panel or no shop button there, the overlay's button stays where it last was.
    if (const auto panel = CommonUISystem::MainPanel(); panel && panel->UberShopButton)
        btn_Shop->SetPosition(panel->UberShopButton->Object()->Position());
}

void Modal_ChallengeShopTutorial::OnShopTutorialButtonPressed() {
    // A second press while the panel closes would open the shop and send the event twice.
    if (IsClosing())
        return;
    ClickCloseBtnEvent();
    UberShopSystem::OpenUberShop();
    ZoAnalyticsHelper::SendStoreFunnelEvent("shop", "storeOpen", nullptr, -1, "in_game");
}
