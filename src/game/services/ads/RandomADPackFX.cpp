/*
 * Offers two flights to the HUD, one by tweens and one by a routine, and a timed shake in Update.
 * The flag canShake links them: the routine clears it while flying, so that a shake does not
 * disturb the position it computes.
 */
#include "game/services/ads/RandomADPackFX.h"

#include "game/core/scene/SceneCameras.h"
#include "game/ui/framework/UIManager.h"

namespace {

// Up and right, normalised.
Vec3 UpRight() {
    return Vec3(1, 1, 0).Normalized();
}

} // namespace

void RandomADPackFX::SetFX(Vec3 worldPos) {
    if (!Object()->IsActiveSelf())
        Object()->SetActive(true);
    Tweens::Stop(Object());
    const Ref<Camera> board = SceneCameras::Board();
    const Ref<Camera> interface = UIManager::Instance()->CommonUI_Camera();
    // The two cameras see different worlds, so the point travels through screen coordinates.
    // Without both cameras the icon starts from where it is.
    if (board && interface) {
        Vec3 position = interface->ScreenToWorldPoint(board->WorldToScreenPoint(worldPos));
        position.z = 0;
        Object()->SetPosition(position);
    }
    Object()->SetLocalScale(0.01f);
    Tweens::MoveToXY(Object(), {0, 0}, 0.3f).SetEase(Ease::InQuad).SetName(kMoveTweenName);
    Tweens::ScaleTo(Object(), Vec3(1, 1, 1), 0.3f);
    canShake = true;
}

Routine RandomADPackFX::ShowFXTween() {
    canShake = false;
    float elapsed = 0;
    velocity = UpRight();
    for (bool moving = true; moving;) {
        co_await NextFrame();
        const float frame = Time::Delta();
        elapsed += frame;
        const Vec3 offset = targetLocalPos - Object()->LocalPosition();
        // A zero offset has no direction, so it is not normalised.
        const Vec3 direction = offset.Magnitude() <= 0.00001f ? Vec3() : offset.Normalized();
        directA = direction * 20;
        const Vec3 direct = offset * frame * speed;
        const Vec3 curved = (velocity + directA * elapsed) * frame * speed;
        // Frame time and speed scale both steps alike, so the flight ends once the remaining
        // offset is no longer than velocity plus the pull, which grows by 20 per second.
        if (direct.Magnitude() <= curved.Magnitude()) {
            Object()->SetLocalPosition(Object()->LocalPosition() + direct);
            moving = false;
        } else {
            Object()->SetLocalPosition(Object()->LocalPosition() + curved);
        }
    }
    Object()->SetLocalPosition(Vec3());
    canShake = true;
}

void RandomADPackFX::Update() {
    if (!canShake)
        return;
    timer += Time::Delta();
    if (timer > kShakeEverySeconds) {
        Tweens::ShakePosition(Object(), UpRight() * 0.015f, 1);
        timer = 0;
    }
}
