#pragma once

// The glints that play over a fog chest in a five-second cycle.
class FogChestParticle : public Component {
public:
    void OnCreate() override;
    void Tint(Color color);
    void Update() override;

    Ref<SceneObject> particle;
    Ref<SceneObject> particle2;

private:
    static constexpr float showTime = 3.6f;
    static constexpr float closeTime = 4.6f;

    float time = showTime;
};
