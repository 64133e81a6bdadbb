/*
 * Moves an object in a straight line at 1.5 units a second towards a HUD position. The flight ends
 * on arrival, after ten seconds, or as soon as UIManager reports a UI shown.
 */
#include "game/presentation/effects/WorldGameObjectFlyToUI.h"

#include "game/ui/framework/UIManager.h"

void WorldGameObjectFlyToUI::SetFlyToUI(Ref<SceneObject> target, Action<> onFinish, float destroyDelay) {
    const auto camera = UIManager::Instance()->CommonUI_Camera();
    if (!target || !camera)
        return;
    uiTarget = target;
    finishCB = std::move(onFinish);
    destoryDelay = destroyDelay;
    startFly = true;
    timer = 0;
    targetScreenPos = camera->WorldToScreenPoint(target->Position());
}

void WorldGameObjectFlyToUI::Update() {
    constexpr float kSpeed = 1.5f;
    constexpr float kCloseEnough = 0.1f;
    constexpr float kLongestFlight = 10;
    if (!startFly || !uiTarget)
        return;
    if (UIManager::Instance()->HasUIShow())
        return Finish();
    timer += Time::Delta();
    // The screen point was taken once at the start; turning it back into the world each frame
    // keeps the aim right when the camera moves.
    const Vec3 target = UIManager::Instance()->CommonUI_Camera()->ScreenToWorldPoint(targetScreenPos);
    const Vec2 way = (target - Object()->Position()).XY();
    if (way.Magnitude() < kCloseEnough || timer >= kLongestFlight)
        return Finish();
    Object()->SetPosition(Object()->Position() + Vec3(way.Normalized() * kSpeed * Time::Delta()));
}

void WorldGameObjectFlyToUI::Finish() {
    // Cleared first, so that Update rests during the destroy delay and the callback runs once a
    // flight.
    startFly = false;
    finishCB();
    Destroy(Object(), destoryDelay);
}
