#pragma once

// A balloon that crosses the HUD and opens the balloon panel. Nothing starts it yet.
class Icon_FlyAD : public Component {
public:
    static constexpr float kEdge = 2560;

    static void Build(PanelBuilder<Icon_FlyAD>& ui);
    void Update() override;

    void StartFly(float originPosY);
    void EndFly();
    void OnFlyADBtnClick();
    void OnADWatchCB() { EndFly(); }

    bool IsFlying() const { return isFlying; }

    Ref<SceneObject> root;
    Ref<Button> button;
    bool isFlying = false;
    Vec3 originPos;
    Vec3 endPos;
    float moveSpeed = 30;
};
