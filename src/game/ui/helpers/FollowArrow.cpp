#include "game/ui/helpers/FollowArrow.h"

#include "game/level/input/CameraManager.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/text/GuiManager.h"

REGISTER_PANEL("Kivo/FollowArrow", FollowArrow);

namespace {

// In world units.
constexpr float kHoverHeight = 1;
constexpr float kStraightMargin = 1.8f;
constexpr float kFullSizeViewWidth = 12;

} // namespace

void FollowArrow::Build(PanelBuilder<FollowArrow>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    ui->AutoChangeMaskAlphaWhenCovered = false;
    const UiNode arrow = ui.Layer("Container").Box("Arrow", 150, 150).OnClick(&FollowArrow::GlideToTarget, false);
    arrow.Image("Sprite", "Arrow_Down", 130);
    ui->m_arrow = arrow;
}

Routine FollowArrow::ShowPopupTween() {
    ShowAtRest();
    co_await NextFrame();
}

Routine FollowArrow::HidePopupTween() {
    co_await NextFrame();
}

void FollowArrow::LateUpdate() {
    const Ref<Camera> camera = CameraManager::Camera();
    if (!target || !camera) {
        ClickCloseBtnEvent();
        return;
    }
    const Rect view = camera->WorldRect();
    const Vec2 point = target->Position().XY();
    if (view.Contains(point)) {
        Place(point + Vec2(0, kHoverHeight), {0, 1}, Math::Clamp(kFullSizeViewWidth / view.Width(), 0.5f, 1));
        return;
    }
    // The picture's tip is at its bottom, so its top faces the middle.
    const Vec2 up = (view.Center() - point).Normalized();
    Place(view.Center() - up * GetSize(up, view.Size(), std::max(view.Width() / kFullSizeViewWidth, 0.5f)) / 2, up, 1);
}

void FollowArrow::Place(Vec2 worldPoint, Vec2 up, float scale) {
    m_arrow->SetPosition({GuiManager::GetScreenPositionOfWorld(worldPoint).XY(), m_arrow->Position().z});
    m_arrow->SetLocalRotation(std::atan2(-up.x, up.y) * Math::kRadToDeg);
    m_arrow->SetLocalScale(scale);
}

float FollowArrow::GetSize(Vec2 direction, Vec2 viewSize, float offset) {
    if (direction.x == 0)
        return viewSize.y - kStraightMargin;
    if (direction.y == 0)
        return viewSize.x - kStraightMargin;
    const bool steep = std::abs(direction.y / direction.x) >= viewSize.y / viewSize.x;
    return steep ? (viewSize.y - offset) / std::abs(direction.y) : (viewSize.x - offset) / std::abs(direction.x);
}

void FollowArrow::GlideToTarget() {
    if (target)
        Tweens::MoveToXY(CameraManager::Camera()->Object(), target->Position().XY(), 0.8f, Space::World)
            .SetEase(Ease::InOutCubic);
}
