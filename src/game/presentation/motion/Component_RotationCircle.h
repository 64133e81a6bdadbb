#pragma once

// Spirals its object into a point.
class Component_RotationCircle : public Component {
public:
    void SetTarget(Vec3 position);
    bool IsArrive() const { return dis < 0.25f; }
    void Update() override;

private:
    Vec3 Target;
    float dis = 100;
    bool isActive = false;
};

// Marks an object that others spiral around.
class Component_RotationToAround : public Component {};
