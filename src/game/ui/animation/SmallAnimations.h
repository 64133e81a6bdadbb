#pragma once

#include "game/core/patterns/Singleton.h"

// Jitters an object at random intervals.
class Component_UI_ShakeAnim : public Component {
public:
    void OnCreate() override;
    void Update() override;
    void EnableAnim();
    void DisableAnim(bool immediately = false);
    void StartAnim();
    void StopAnim(bool immediately = false) { StopJitter(immediately); }
    void StopJitter(bool immediately);

    Vec2 m_jitterAmount;
    Vec2 m_jitterDelayRange; // Least and most seconds between shakes.
    Ref<SceneObject> m_owner;

private:
    bool HasAmount() const { return m_jitterAmount.x != 0 || m_jitterAmount.y != 0; }
    void RestartTimer();
    void Settle();

    std::optional<float> m_secondsToJitter;
    bool m_jitterReady = false;
    bool startAnim = false;
    bool m_enabled = true;
    Vec3 m_originalPosition;
};

// Shakes a button's scale at every n-th request.
class CustomTween : public SingletonClass<CustomTween> {
public:
    void ShakeAnimation(Ref<SceneObject> transform, int times);

private:
    struct ShakeProgressData {
        Ref<SceneObject> target;
        int needTimes = 0;
        int nowTimes = 0;
    };

    std::vector<ShakeProgressData> shakeProgressDic;
};

// Swells an object while Pressed or Hovered is called every frame.
class GameObjectTouchScale : public Component {
public:
    void OnCreate() override;
    void Update() override;
    void Pressed() { IncreaseScale(maxScaleAddPressed); }
    void Hovered() { IncreaseScale(maxScaleAddHovered); }
    void IncreaseScale(float maxScaleIncrease);
    void DecreaseScale();

    float maxScaleAddPressed = 0.35f;
    float maxScaleAddHovered = 0.16f;

private:
    void SetSwell(float swell);

    static constexpr float scalePerSecond = 2;

    Vec3 m_originalScale;
    float m_swell = 0;
    int m_framesWithNoIncrease = 0;
};

// Animates the dots after a "loading" label.
class LoadingLabelEffect : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    int totalCount() const { return static_cast<int>(labelGOs.size()); }
    void ShowLabelGO(int index);

    std::vector<Ref<SceneObject>> labelGOs;

private:
    Routine Cycle();

    RoutineHandle m_cycle;
};

// Pulses a label between gold and nearly invisible.
class UILabelAutoShowHide : public Component {
public:
    void Update() override;

private:
    float m_time = 0;
};

// Flashes the screen red when the locked camera is dragged. Three flashes in quick succession release the lock.
class Component_FadeInOut : public Component {
public:
    // The warning has flashed often enough that the lock of the board's scrolling lets go.
    static inline Event<> OnFlashedToUnlock;

    void OnStart() override;
    void Update() override;
    void Show();
    void Hide();
    void SetBackgroundSize();

    float fadeSpeed = 1.5f;

private:
    void Fade();

    Ref<Image> redWindow;
    bool active = false;
    int clickTimes = 0;
    float addTime = 0;
};

// Keeps a world object over a widget.
class Component_FollowUITarget : public Component {
public:
    void Init(Ref<SceneObject> follower, Ref<SceneObject> uiTarget);
    void LateUpdate() override;

private:
    Ref<SceneObject> m_follower;
    Ref<SceneObject> m_uiTarget;
};
