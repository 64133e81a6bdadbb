/*
 * Fits a sprite to the orthographic view of the camera above it. Enabling decides whether the
 * sprite shows, and each late update compares the view and picture sizes with the remembered ones,
 * rescaling only when one differs.
 */
#include "game/level/input/Component_CameraBg.h"

#include "game/core/play/PlayState.h"

namespace {
constexpr float kBackgroundMargin = 1.01f;
constexpr float kBackgroundDistance = 37;
} // namespace

void Component_CameraBg::OnEnable() {
    // A cleared size differs from any real view, so the next LateUpdate fits the picture again.
    m_lastViewSize = {};
    if (const auto sprite = GetComponent<SpriteRenderer>())
        sprite->SetEnabled(BelongsToArea());
}

bool Component_CameraBg::BelongsToArea() const {
    if (PlayState::InAnEventArea() && !isLevelBg)
        return PlayState::CurrentLevelID() != "Level_Event_VorivStone";
    return isLevelBg && PlayState::InAwayLevel();
}

void Component_CameraBg::LateUpdate() {
    const auto camera = GetComponentInParent<Camera>();
    const auto sprite = GetComponent<SpriteRenderer>();
    if (!camera || !sprite || !sprite->picture) {
        Object()->SetActive(false);
        return;
    }

    const Vec2 view = Vec2(camera->Aspect(), 1) * (camera->orthographicSize * 2 * kBackgroundMargin);
    const Rect picture = sprite->LocalRect();
    // A picture that arrives later than the first one is fitted again.
    const bool viewChanged = std::exchange(m_lastViewSize, view) != view;
    const bool pictureChanged = std::exchange(m_lastPictureSize, picture.Size()) != picture.Size();
    if (!viewChanged && !pictureChanged)
        return;
    // The larger ratio covers both directions: a 20 by 10 view over a 10 by 10 picture gives scale
    // 2, and the height overhangs.
    const float scale = std::max(view.x / picture.Width(), view.y / picture.Height());
    Object()->SetLocalPosition({-picture.Center() * scale, kBackgroundDistance});
    Object()->SetLocalScale({scale, scale, 1});
}
