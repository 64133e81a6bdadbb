#pragma once

#include "game/goals/tips/TipIDs.h"

// A help arrow placed in the scene. Tips and game code light arrows up and hide them by kind.
class BouncingArrow : public Component {
public:
    static inline std::vector<Ref<BouncingArrow>> Arrows;

    static void Enable(HelpArrowTypeID arrowType);
    static void Disable(HelpArrowTypeID arrowType);
    static void SceneExitCleanup();

    void OnCreate() override;
    void OnDestroy() override;

    HelpArrowTypeID ArrowType = HelpArrowTypeID::NONE;
    Ref<SceneObject> ArrowObj;
};
