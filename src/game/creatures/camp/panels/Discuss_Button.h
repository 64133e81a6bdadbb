#pragma once

#include "game/core/patterns/Singleton.h"

// A button for talking about the game. It starts hidden, and there is nowhere for it to lead yet.
class Discuss_Button : public Singleton<Discuss_Button> {
public:
    static void Build(PanelBuilder<Discuss_Button>& ui);

    void OnStart() override { ButtonContainerObj->SetActive(false); }
    void Event_Pressed();

    Ref<SceneObject> ButtonContainerObj;
};
