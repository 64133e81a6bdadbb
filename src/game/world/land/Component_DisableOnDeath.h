#pragma once

// Hides a part of an object, such as its glow, while the object is dead.
class Component_DisableOnDeath : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> target;

private:
    Routine Watch();

    RoutineHandle m_watch;
    bool m_stopped = false;
};
