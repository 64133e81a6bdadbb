#pragma once

class Component_BaseAnimTween;
class PosedObject;

NAMED_ENUM(FacingDirectionID, Left = 0, FlippingLeft = 1, FlippingRight = 2, Right = 3)

// Turns a sprite about its vertical axis to face left or right.
class FacingTurner : public Component {
public:
    static constexpr float k_degreesPerSecond = 900;
    // The narrowest that a turning picture is drawn, as a share of its full width.
    static constexpr float k_narrowestWidth = 0.5f;
    // In world units: how far to one side a target must lie, and how far a frame's step must go, to turn towards it.
    static constexpr float kTargetDeadZone = 0.15f;
    static constexpr float kStepDeadZone = 0.002f;

    bool InTheMiddleOfAFlip() const {
        return m_facing == FacingDirectionID::FlippingLeft || m_facing == FacingDirectionID::FlippingRight;
    }

    FacingDirectionID m_facing = FacingDirectionID::Left;
    bool Enabled = true;

protected:
    void FaceTowards(float dx, float deadZone);
    void StepFlip(Ref<SceneObject> turned);

    Vec3 m_previousPosition;

private:
    float m_yDegrees = 0;
};

// Makes a world object face the way it moves, or its target.
class Component_RotatesWithMovement : public FacingTurner {
public:
    void OnStart() override;
    void LateUpdate() override;

    Ref<PosedObject> FlipTarget;

private:
    Ref<PosedObject> m_drawnObject;
    Ref<Component_BaseAnimTween> m_baseAnim;
};

// Makes a creature of a visited camp face the way it moves.
class ZoRotator : public FacingTurner {
public:
    void OnStart() override;
    void LateUpdate() override;
};
