/*
 * Moves the balloon from the left edge to the right at a fixed height, frame by frame, until it
 * passes the edge or the player leaves the home and event areas.
 */
#include "game/services/ads/Icon_FlyAD.h"

#include "game/core/play/PlayState.h"
#include "game/ui/framework/UIManager.h"

REGISTER_PANEL("Kivo/Icon_FlyAD", Icon_FlyAD);

void Icon_FlyAD::Build(PanelBuilder<Icon_FlyAD>& ui) {
    const auto balloon = ui.Box("Root", 160, 160);
    ui->button = balloon.IconButton("Button", "FlyAD_Root", &Icon_FlyAD::OnFlyADBtnClick, 150);
    ui->root = balloon.Hidden();
}

void Icon_FlyAD::StartFly(float originPosY) {
    if (isFlying)
        return;
    originPos = {-kEdge, originPosY, 0};
    endPos = {kEdge, originPosY, 0};
    Object()->SetLocalPosition(originPos);
    isFlying = true;
    root->SetActive(true);
}

void Icon_FlyAD::Update() {
    // While a UI panel is showing, the balloon waits in place and flies on afterwards.
    const Ref<UIManager> ui = UIManager::Instance();
    if (!isFlying || (ui && ui->IsShowingUINow()))
        return;
    if (!PlayState::InAHomeArea() && !PlayState::InAnEventArea())
        return EndFly();
    // At the default speed of 30, the 5120 units between the edges take about 171 seconds.
    Object()->SetLocalPosition(Object()->LocalPosition() + Vec3{Time::Delta() * moveSpeed, 0, 0});
    if (Object()->LocalPosition().x > endPos.x)
        EndFly();
}

// Does nothing when the balloon is already hidden, so repeated calls are harmless.
void Icon_FlyAD::EndFly() {
    if (!root->IsActiveSelf())
        return;
    isFlying = false;
    Object()->SetLocalPosition({kEdge, 0, 0});
    root->SetActive(false);
}

void Icon_FlyAD::OnFlyADBtnClick() {
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_FlyAD", UIShowLayer::Popup, ShowUIType::AddFirst);
}
