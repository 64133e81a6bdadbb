#pragma once

#include "game/ui/framework/PopupUIBase.h"

// Points at a world object: from above while that is on screen, and from the screen's edge while it is not. A tap
// glides the camera there.
class FollowArrow : public PopupUIBase {
public:
    static void Build(PanelBuilder<FollowArrow>& ui);
    void LateUpdate() override;
    Routine ShowPopupTween() override;
    Routine HidePopupTween() override;

    // Where the arrow stands, in world units, and which way its top faces.
    struct Aim {
        Vec2 point;
        Vec2 up;
        float scale = 1;
    };

    void SetTarget(Ref<SceneObject> obj) { target = obj; }
    // Aims at a world point from within the camera's view, keeping clear of the currency bars at its top.
    static Aim AimAt(Vec2 point, Rect view);
    // The length of the line through the middle of the view in that direction, less a margin.
    static float GetSize(Vec2 direction, Vec2 viewSize, float offset);

private:
    void GlideToTarget();
    void Place(Vec2 worldPoint, Vec2 up, float scale);

    Ref<SceneObject> target;
    Ref<SceneObject> m_arrow;
};
