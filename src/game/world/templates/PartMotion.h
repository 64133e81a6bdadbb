#pragma once

class DrawnObject;

// Sway and Flap turn about the picture's pivot; Breathe squashes and stretches.
NAMED_ENUM(PartMotionID, Sway, Breathe, Pulse, Spin, Bob, Flap);

// Keeps one picture of a world object gently moving. It works below the object's own transform, so it never competes
// with punches and pushes, and it rests while the object is withered.
class PartMotion : public Component {
public:
    void OnStart() override;
    void Update() override;

    PartMotionID Kind = PartMotionID::Sway;
    // Where the part stands at rest, under its parent: where it stood as its motion began.
    Vec3 RestingPlace() const { return m_started ? m_restPosition : Object()->LocalPosition(); }

private:
    // From -1 to 1.
    float Wave(float secondsPerRound) const;

    Ref<DrawnObject> m_owner;
    // Whether the owner showed dead when last asked, at the count of DrawnObject::ShowDeadChanges then: the owner lies
    // in memory of its own, and is asked again only once the count has risen.
    bool m_ownerShowedDead = false;
    uint64_t m_ownerAskedAt = std::numeric_limits<uint64_t>::max();
    bool m_started = false;
    Vec3 m_restPosition;
    Vec3 m_restScale;
    float m_time = 0;
};
