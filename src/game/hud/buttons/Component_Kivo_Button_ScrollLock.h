#pragma once

class Component_UI_ShakeAnim;

// The padlock that keeps a drag on empty ground from moving the camera.
class Component_Kivo_Button_ScrollLock : public Component {
public:
    void Init_LevelLoaded();
    void SetScrollLockState(bool locked);
    void ActivateScrollLock() { SetScrollLockState(true); }
    void DeactivateScrollLock() { SetScrollLockState(false); }
    void StartShake();
    void StopShake();
    void OnClick() override { Event_ButtonPressed(); }
    void Event_ButtonPressed();

    Ref<SceneObject> Obj_LockBright;
    Ref<SceneObject> Obj_LockDark;
    Ref<Component_UI_ShakeAnim> shakeAnimComponent;
};
