#pragma once

// The camp's fountain, which shows whether the daily gems of a pass are waiting.
class Component_MonthlyCardGems : public Component {
public:
    void OnCreate() override;
    void UpdateMonthlyGemsInCampFountain(bool forceHide);
    void Touch_Gems();

    // What the HUD hears: a fountain made, which it takes as the camp's.
    static inline Event<Ref<Component_MonthlyCardGems>> OnCreated;
    // What the HUD answers: the camp's fountain, or none.
    static inline std::function<Ref<Component_MonthlyCardGems>()> InCamp;

    Ref<SpriteRenderer> m_receiveRender;
    Ref<SpriteRenderer> m_unRender;
    Ref<SceneObject> m_receiveParticle;
    Ref<SceneObject> m_LightParticle;
};
