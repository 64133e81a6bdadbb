#pragma once

// The hand or arrow with which a tutorial points at a place on the screen.
class TutorHint : public Component {
public:
    enum State { kHidden = -1, kTappingHand = 0, kArrow = 1 };

    static void Build(PanelBuilder<TutorHint>& ui);

    void SetState(int state);
    void MoveTo(Vec3 position);
    void Update() override;
    void OnDisable() override;

    Ref<SceneObject> TouchArea; // covers the screen while a step waits for any tap

private:
    Ref<SceneObject> m_pointer;
    Ref<Image> m_hand;
    Ref<SceneObject> m_arrow;
};

// A tap target that fires once.
class UI_TutorClick : public Component {
public:
    void Arm(Action<> callback) { m_callback = std::move(callback); }
    void OnClick() override { std::exchange(m_callback, {})(); }

private:
    Action<> m_callback;
};
