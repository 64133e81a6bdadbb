/*
 * Keeps an arrow on the interface pointed at a world object. On each late update AimAt picks a
 * spot, a direction and a scale in world terms, and Place turns them into the arrow's screen
 * position and rotation. A target in the clear part of the view gets the arrow beside it; for any
 * other the arrow stands near the edge, on the line from the middle to the target. The panel asks
 * to close once its target or the board camera is gone.
 */
#include "game/ui/helpers/FollowArrow.h"

#include "game/core/scene/SceneCameras.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/text/GuiManager.h"

REGISTER_PANEL("Kivo/FollowArrow", FollowArrow);

namespace {

// In world units.
constexpr float kHoverHeight = 1;
constexpr float kStraightMargin = 1.8f;
constexpr float kFullSizeViewWidth = 12;
// In UI units: the currency bars along the top of the screen, which the arrow keeps clear of, and half the arrow.
constexpr float kTopBarsHeight = 150;
constexpr float kArrowHalfHeight = 75;

} // namespace

void FollowArrow::Build(PanelBuilder<FollowArrow>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    // Leaves the arrow out when the stack decides which panels cover the close buttons of others.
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
    const Ref<Camera> camera = SceneCameras::Board();
    if (!target || !camera) {
        ClickCloseBtnEvent();
        return;
    }
    const Aim aim = AimAt(target->Position().XY(), camera->WorldRect(), AreasToKeepClear(*camera));
    m_arrow->SetActive(aim.shown);
    if (aim.shown)
        Place(aim.point, aim.up, aim.scale);
}

std::vector<Rect> FollowArrow::AreasToKeepClear(const Camera& camera) {
    const std::optional<Rect> card = OpenGoalCard ? OpenGoalCard() : std::nullopt;
    if (!card)
        return {};
    // Converted anew on each update, because the camera can move under a card that stays still on
    // the screen.
    return {{camera.ScreenToWorldPoint({card->min, 0}).XY(), camera.ScreenToWorldPoint({card->max, 0}).XY()}};
}

FollowArrow::Aim FollowArrow::AimAt(Vec2 point, Rect view, std::span<const Rect> keepClear) {
    // Turns UI units into world units. At 0.01 the top bars take 150 * 0.01 = 1.5 off the view,
    // and half the arrow is 0.75 at full scale.
    const float worldPerUi = view.Height() / UiRoot::kHeight;
    Rect clear = view;
    clear.max.y -= kTopBarsHeight * worldPerUi;
    const auto coversNothing = [&](Vec2 at, float scale) {
        const Rect drawn = Rect::Around(at, Vec2(2, 2) * (kArrowHalfHeight * scale * worldPerUi));
        return std::ranges::none_of(keepClear, [&](const Rect& area) { return area.Overlaps(drawn); });
    };
    if (clear.Contains(point)) {
        // The wider the view, the smaller the arrow: full size up to 12 units, 0.75 at 16, and no
        // less than 0.5 from 24 on.
        const float scale = Math::Clamp(kFullSizeViewWidth / view.Width(), 0.5f, 1);
        const float half = kArrowHalfHeight * scale * worldPerUi;
        const auto fits = [&](Vec2 up) {
            const Vec2 at = point + up * kHoverHeight;
            return clear.Contains(at - Vec2(half, half)) && clear.Contains(at + Vec2(half, half)) &&
                   coversNothing(at, scale);
        };
        // The first side that fits wins. The direction runs from the target to the arrow, so the
        // tip at the opposite end faces the target.
        for (const Vec2 up : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)})
            if (fits(up))
                return {point + up * kHoverHeight, up, scale};
        // Right under the bars there is no room above the target, so the arrow points up at it from below.
        const bool roomAbove = point.y + kHoverHeight + half <= clear.max.y;
        const Vec2 up = roomAbove ? Vec2(0, 1) : Vec2(0, -1);
        return {point + up * kHoverHeight, up, scale, coversNothing(point + up * kHoverHeight, scale)};
    }
    // The picture's tip is at its bottom, so its top faces the middle.
    const Vec2 up = (clear.Center() - point).Normalized();
    const float offset = std::max(view.Width() / kFullSizeViewWidth, 0.5f);
    // GetSize gives the whole line across the view, so half of it leads from the middle towards
    // the target.
    const Vec2 at = clear.Center() - up * GetSize(up, clear.Size(), offset) / 2;
    return {at, up, 1, coversNothing(at, 1)};
}

void FollowArrow::Place(Vec2 worldPoint, Vec2 up, float scale) {
    m_arrow->SetPosition({GuiManager::GetScreenPositionOfWorld(worldPoint).XY(), m_arrow->Position().z});
    // An upright arrow gets 0 degrees, one whose top faces right gets -90, and one whose top faces
    // left gets 90.
    m_arrow->SetLocalRotation(std::atan2(-up.x, up.y) * Math::kRadToDeg);
    m_arrow->SetLocalScale(scale);
}

float FollowArrow::GetSize(Vec2 direction, Vec2 viewSize, float offset) {
    // Taken first because the slope below divides by direction.x.
    if (direction.x == 0)
        return viewSize.y - kStraightMargin;
    if (direction.y == 0)
        return viewSize.x - kStraightMargin;
    // Compares the slope with the view's diagonal to find which edge the line meets. In a 12 by 20
    // view, direction (0.6, 0.8) has slope 1.33 against 1.67, so it meets a side: with offset 1
    // the length is 11 / 0.6, about 18.3.
    const bool steep = std::abs(direction.y / direction.x) >= viewSize.y / viewSize.x;
    return steep ? (viewSize.y - offset) / std::abs(direction.y) : (viewSize.x - offset) / std::abs(direction.x);
}

void FollowArrow::GlideToTarget() {
    if (target)
        Tweens::MoveToXY(SceneCameras::Board()->Object(), target->Position().XY(), 0.8f, Space::World)
            .SetEase(Ease::InOutCubic);
}
