#pragma once

class Component_MonsterHome;
class Monster;

// Two buttons floating over a home: wake its sleepers, or send every creature to bed.
class Component_DragonSleepControl : public Component {
public:
    static void Build(PanelBuilder<Component_DragonSleepControl>& ui);
    static std::vector<Ref<Monster>> GetNonSleepers();

    void AttachTo(Ref<Component_MonsterHome> target);
    void Update() override;
    void OnWake();
    void OnForceSleeping();

    Vec3 PositionOffset{0, 0.6f, -1};

private:
    Ref<Button> ButtonWake;
    Ref<Button> ButtonForceSleeping;
    Ref<Component_MonsterHome> _target;
};
