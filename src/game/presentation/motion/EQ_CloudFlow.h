#pragma once

NAMED_ENUM(eCloudFlowBehavior, SwitchLeftRight = 0, FlowTheSameWay = 1)

// Drifts its child sprites across the screen, and brings each back on the other side.
class EQ_CloudFlow : public Component {
public:
    struct Cloud {
        // Negative to the left.
        float m_MoveSpeed = 0;
        Ref<SceneObject> m_Cloud;
        // In a large loop, the copy that travels right behind it.
        Ref<SceneObject> m_CloudFollower;
        Vec3 m_OriginalLocalPos;
    };

    void OnStart() override;
    void Update() override;

    bool m_EnableLargeCloudLoop = false;
    eCloudFlowBehavior m_Behavior = eCloudFlowBehavior::FlowTheSameWay;
    float m_MinSpeed = 0.05f;
    float m_MaxSpeed = 0.2f;
    Ref<Camera> m_Camera;
    std::vector<Cloud> m_CloudList;

private:
    void Drift(Cloud& cloud, const Rect& screen);

    // Scenery must not draw from the game's generator.
    RandomSource m_random{7};
};
