#pragma once

#include "game/ui/framework/PopupUIBase.h"

// Points at a world object: from above while that is on screen, and from the screen's edge while it is not. A tap
// glides the camera there.
class FollowArrow : public PopupUIBase {
public:
    // Where the HUD's open card of the goals to win stands on the screen, which the HUD answers as it stands up; empty
    // while the card is shut or there is no HUD.
    static inline std::function<std::optional<Rect>()> OpenGoalCard;

    static void Build(PanelBuilder<FollowArrow>& ui);
    void LateUpdate() override;
    Routine ShowPopupTween() override;
    Routine HidePopupTween() override;

    // Where the arrow stands, in world units, and which way its top faces.
    struct Aim {
        Vec2 point;
        Vec2 up;
        float scale = 1;
        // False where every spot near the point lies on something the arrow keeps clear of.
        bool shown = true;
    };

    void SetTarget(Ref<SceneObject> obj) { target = obj; }
    Ref<SceneObject> Target() const { return target; }
    // Aims at a world point from within the camera's view, keeping clear of the currency bars at its top and of the
    // given areas of the world: from above the point, else from below it, its right or its left.
    static Aim AimAt(Vec2 point, Rect view, std::span<const Rect> keepClear = {});
    // The length of the line through the middle of the view in that direction, less a margin.
    static float GetSize(Vec2 direction, Vec2 viewSize, float offset);

private:
    void GlideToTarget();
    // The open panels over the board that the arrow must not cover, in world units.
    static std::vector<Rect> AreasToKeepClear(const Camera& camera);
    void Place(Vec2 worldPoint, Vec2 up, float scale);

    Ref<SceneObject> target;
    Ref<SceneObject> m_arrow;
};
