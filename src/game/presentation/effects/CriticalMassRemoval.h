#pragma once

NAMED_ENUM(MassRemovalTypeID, UNSET = 0, MiscParticles = 1, ChestParticles = 2, OrbFloatingAnim = 3)

// Bounds the decoration of a scene: once enough effects of a kind have appeared, further ones are removed at once.
// In a template: {"type": "ChestParticles"} removes the template's own object; {"type": "OrbFloatingAnim",
// "remove": "Component_BaseAnimTween"} removes the component of that class beside it.
class CriticalMassRemoval : public Component {
public:
    static void SceneChangeCleanup() { s_admitted = {}; }
    void Configure(const Json& settings) override;
    void OnStart() override;

    Ref<Component> m_componentToRemoveForOptimization;
    Ref<SceneObject> m_objectToRemoveForOptimization;
    MassRemovalTypeID m_removalType = MassRemovalTypeID::UNSET;

private:
    // The class of the component to remove, found when it starts; the others may not exist before that.
    std::string m_componentClass;
    // By removal type, since the last scene change; effects that died still count.
    static inline std::array<int, 4> s_admitted = {};
};
