#pragma once

// Glides its object to a HUD element, reports back and destroys it.
class WorldGameObjectFlyToUI : public Component {
public:
    void SetFlyToUI(Ref<SceneObject> target, Action<> onFinish, float destroyDelay = 0);
    void Update() override;

private:
    void Finish();

    Ref<SceneObject> uiTarget;
    Vec3 targetScreenPos;
    Action<> finishCB;
    float destoryDelay = 0;
    float timer = 0;
    bool startFly = false;
};
