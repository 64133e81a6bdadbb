#pragma once

#include "game/ui/actions/ActionBase.h"

#include "game/ui/stacks/OxaUIManager.h"

// Plays the entrance and the exit of an object that a tutorial shows.
class UI_TutorShowObject : public Component {
public:
    void RunEnterAction();
    void RunOutAction();

    Shared<Oxa::ActionSequence> EnterAction_;
    Shared<Oxa::ActionSequence> OutAction_;

private:
    TweenHandle m_entrance;
};

// Opens one zone of the full-screen blocker that it is on, so that touches there reach what lies below.
class UI_RayIgnore : public Component {
public:
    // In screen pixels.
    void SetNotIgnoreScreenZone(float left, float right, float top, float bottom);
    void SetEnable(bool enable);

private:
    Rect m_zone;
};

// Hides controls while a tutorial shows something in their place.
class TutorMask : public Component, public MsgMediator {
public:
    void OnCreate() override { MsgFacade::RegistorMediator(this); }
    void OnDestroy() override { MsgFacade::RemoveMediator(this); }
    void HandleMsg(int, const Json&, const std::vector<Action<>>&) override {}

    void HandleHightLight(Ref<SceneObject> target);
    void EndHightLight() const;

private:
    std::vector<Ref<SceneObject>> m_targets;
};
