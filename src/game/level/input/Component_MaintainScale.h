#pragma once

// Keeps its object the same size on screen while the camera zooms.
class Component_MaintainScale : public Component {
public:
    void OnStart() override;
    void LateUpdate() override;

    void SetNewScale(float x, float y, float z) { m_originalScale = {x, y, z}; }

    Vec3 m_originalScale{1, 1, 1};
};
