#pragma once

class DrawnObject;

// Blows its object across the board, from beyond the left edge of the screen, and removes it far past the right edge.
class Component_WindCarried : public Component {
public:
    static constexpr float k_killWhenThisFarPastBoardRatio = 0.35f;

    void OnCreate() override;
    void Update() override;
    void Init(float speed) { m_speed = speed; }

private:
    Ref<DrawnObject> m_drawnObject;
    float m_speed = 0; // in world units a second
};
