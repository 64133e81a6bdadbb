#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/core/time/Timer.h"

// Slides the main screen's groups of icons off the four edges while the camp guide runs, and back afterwards.
class Component_MainIconMove : public Singleton<Component_MainIconMove> {
public:
    void OnStart() override;
    void Update() override;

    void SetMoveOut() { BeginMove(1); }
    void SetDefault() { BeginMove(0); }
    void OnEndMoveAction();

    std::vector<Ref<SceneObject>> TopButtons;
    std::vector<Ref<SceneObject>> LeftButtons;
    std::vector<Ref<SceneObject>> BottomButtons;
    std::vector<Ref<SceneObject>> RightButtons;

private:
    struct Icon {
        Ref<SceneObject> object;
        Vec3 home;
        Vec3 direction;
    };

    void RecordPositions();
    void BeginMove(float to);
    void PlaceIcons(float outFraction);

    std::vector<Icon> m_icons;
    std::optional<Timer> moveTimer;
    float moveStartVect = 0; // how far the icons are out, from 0 to 1
    float moveCurrentVect = 0;
    float m_moveEndVect = 0;
    bool m_initialize = false;
};
