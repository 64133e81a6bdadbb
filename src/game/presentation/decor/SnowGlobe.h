#pragma once

// One flake. It moves in its globe's space, whose origin is the middle of the glass.
class SnowGlobeSnowParticle : public Component {
public:
    void OnCreate() override;
    void Move(float globeRadius, bool wasShaken);

private:
    void PickTurn();
    void Bounce();

    Vec2 m_velocity;
    Vec2 m_turn;
    Vec2 m_previousLocalPosition;
};

// A snow globe: moves the flakes below it, and stirs them up when it is moved for two frames running.
class SnowGlobeSnowSystem : public Component {
public:
    void OnStart() override;
    void Update() override;

    Ref<SceneObject> m_sideMarker_left;
    Ref<SceneObject> m_sideMarker_right;
    bool HadMovmentLastFrame = false;
    bool HasMovement = false;
    bool WasShaken = false;
    Vec2 ResidualVelocity;

private:
    std::deque<Vec2> m_moveHistory;
    std::vector<Ref<SnowGlobeSnowParticle>> m_snow;
    Vec2 m_previousPosition;
    float m_globeRadius = 0;
};
