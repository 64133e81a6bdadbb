#pragma once

// A background sprite under the camera that always covers the view.
class Component_CameraBg : public Component {
public:
    void OnEnable() override;
    void LateUpdate() override;

    bool isLevelBg = false; // belongs to levels away from home

private:
    bool BelongsToArea() const;

    Vec2 m_lastViewSize;
    Vec2 m_lastPictureSize;
};
