#pragma once

// The source of the camera shake: tweens shake this object, and the camera adds its movement of each frame to its own.
class Component_ShakeWatcher : public Component {
public:
    void OnStart() override;
    void Update() override;

    Vec2 ShakeAmountThisFrame;

private:
    Vec2 m_lastFramePosition;
};
