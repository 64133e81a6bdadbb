#pragma once

#include "game/core/scene/UberBounds.h"

class Component_BaseAnimTween;

// Keeps a world object's animated offset inside the area that its idle motion covers.
class Component_LocalPositionFixer : public Component {
public:
    void OnStart() override;
    void Update() override;

private:
    static constexpr int k_framesBetweenTries = 5;

    Ref<SceneObject> m_localPositionAnimTarget;
    Ref<Component_BaseAnimTween> m_baseTween;
    std::optional<UberBounds> m_allowedTweenMovementBounds;
    int m_frameDelay = k_framesBetweenTries;
};
