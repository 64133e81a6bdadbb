#pragma once

#include "game/goals/tutorial/TutorPointer.h"

// The hand or arrow with which a tutorial points at a place on the screen.
class TutorHint : public TutorPointer {
public:
    static void Build(PanelBuilder<TutorHint>& ui);

    void SetState(int state) override;
    void MoveTo(Vec3 position) override;
    void Update() override;
    void OnDisable() override;

private:
    Ref<SceneObject> m_pointer;
    Ref<Image> m_hand;
    Ref<SceneObject> m_arrow;
};
