#pragma once

class Component_ProgressMeter;

// Stands in a ship's berth until the camp has the creature power that brings the ship.
class PowerGateMeter : public Component {
public:
    static Ref<PowerGateMeter> Create(const std::string& name, Vec3 position, Picture awaited);

    void SetPower(int power, int needed);
    void Remove();

private:
    Ref<Component_ProgressMeter> m_meter;
};
