#pragma once

// The gentle bob of a thing afloat.
class Floating : public Component {
public:
    void SetStartPos(Vec3 position);
    void Update() override;

    float Length = 0.05f;
    // Radians a second.
    float speed = 1;
    Vec3 direction{0, 1, 0};

private:
    Vec3 startPos;
    float currentAngle = 0;
    bool active = false;
};
