#pragma once

// The hand or arrow that a lesson's step points with, and the cover that takes any tap while a step waits for one.
// The tutorial's layer makes it; the steps show and move it.
class TutorPointer : public Component {
public:
    enum State { kHidden = -1, kTappingHand = 0, kArrow = 1 };

    virtual void SetState(int state) = 0;
    virtual void MoveTo(Vec3 position) = 0;

    Ref<SceneObject> TouchArea; // covers the screen while a step waits for any tap
};

// A tap target that fires once.
class UI_TutorClick : public Component {
public:
    void Arm(Action<> callback) { m_callback = std::move(callback); }
    void OnClick() override { std::exchange(m_callback, {})(); }

private:
    Action<> m_callback;
};
