#pragma once

// Tells a new player how many more levels unlock the camp.
class Component_Kivo_ToUnlockCamp : public Component {
public:
    static constexpr int k_numLevelsToUnlockCamp = 6;
    static constexpr int k_numLevelsBeforeWhichDoNotShow = 2;

    static void Build(PanelBuilder<Component_Kivo_ToUnlockCamp>& ui);

    void OnStart() override;

private:
    Ref<SceneObject> m_container;
    Ref<Label> m_label;
};
