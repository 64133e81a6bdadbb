#pragma once

// A light that sweeps up and down over an item. It is mirrored while it rises.
class HighLightJump : public Component {
public:
    void OnStart() override;
    void Update() override;

    float jumpHight = 0.22f;
    float jumpSpeed = 0.2f;

protected:
    Vec3 defaultPosition;

private:
    void Mirror();

    Vec3 defaultScale;
};

// The same sweep over a round item: the bar of light is as wide as the parent's circle collider at its height.
class Component_JumpLight : public HighLightJump {
public:
    void OnStart() override;
    void Update() override;

private:
    Ref<CircleCollider> collider;
    Ref<Image> sprite;
    Ref<SceneObject> m_canvas;
};
