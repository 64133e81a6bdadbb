#pragma once

class Component_SpeedUpButton;
class ProgressMeter_TimeDown;

// Something shown over an object or cell that can be taken off it again.
class IDetachable {
public:
    virtual ~IDetachable() = default;
    virtual void Detach() = 0;
};

// Owns a bar made from a widget template and keeps it in the board's in-world UI, above the object that it follows.
class Component_ProgressMeter : public Component, public IDetachable {
public:
    using PerSecondCallback = Action<Ref<ProgressMeter_TimeDown>, Ref<Label>>;

    static constexpr float k_meterZAddition = -1;
    // World units per widget unit.
    static constexpr float k_KivotoWorldProgressMeterScale = 1.0f / 240;

    void Init(Ref<SceneObject> positionRelativeTo, const std::string& barPrefabName, float verticalDisplacement = 0,
              bool searchForLabelToUpdate = false, float horizontalDisplacement = 0);
    void Init(Ref<SceneObject> positionRelativeTo, Ref<SceneObject> barObject, float verticalDisplacement = 0,
              bool searchForLabelToUpdate = false, float horizontalDisplacement = 0);

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void UpdatePosition();
    // A meter that has lost its bar removes itself.
    bool Verify();
    void DetachProgressBar();
    void Detach() override;
    // Writes the slider only when the value changes, which spares the widgets a layout.
    void SetFill(float fraction);
    float BarWidth() const;
    void SetBarWidth(float width);
    void ShowCountdown(float duration, float secondsLeft);
    Ref<ProgressMeter_TimeDown> timeDownUI() const { return m_timeDown; }

    void TryInitSpeedUpButton(Action<> event_SpeedUpButtonClicked);
    void SpeedUpButtonClicked();
    void ActivateSpeedUp();
    // The first call comes on the next frame.
    Ref<Component_ProgressMeter> CallOnUpdatePerSec(PerSecondCallback callback);

    Ref<SceneObject> ProgressBar;
    Ref<Slider> ProgressBarSlider;
    Ref<Label> OptionalLabel;
    Ref<SceneObject> m_positionRelativeTo;
    float m_verticalDisplacement = 0;
    float m_horizontalDisplacement = 0;
    // From now on the bar comes out from under the currency bars, the top of the screen and the HUD's buttons at the
    // sides until it shows whole, as the fogs' signs do. What stands `alongWith` it, such as a picture beside it,
    // counts with it and moves with it.
    void KeepClearOfTheHud(const std::vector<Ref<SceneObject>>& alongWith = {});
    bool KeepsClearOfTheHud() const { return m_keepClearOfTheHud; }

private:
    struct Companion {
        Ref<SceneObject> object;
        Vec3 restingPlace;
    };

    Vec2 SlideClearOfTheHud(Vec3 target) const;

    bool m_keepClearOfTheHud = false;
    std::vector<Companion> m_alongWith;
    // The slide of the last placing, in world units.
    Vec2 m_slide;

    Vec3 m_lastPosition;
    Action<> m_Event_SpeedUpButtonClicked;
    Ref<Component_SpeedUpButton> m_speedUpComponent;
    PerSecondCallback _callback;
    Ref<ProgressMeter_TimeDown> m_timeDown;
    float deltaTimer = 1;
};
