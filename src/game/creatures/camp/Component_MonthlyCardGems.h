#pragma once

// The camp's fountain, which shows whether the daily gems of a pass are waiting.
class Component_MonthlyCardGems : public Component {
public:
    void OnCreate() override;
    void UpdateMonthlyGemsInCampFountain(bool forceHide);
    void Touch_Gems();

    Ref<SpriteRenderer> m_receiveRender;
    Ref<SpriteRenderer> m_unRender;
    Ref<SceneObject> m_receiveParticle;
    Ref<SceneObject> m_LightParticle;
};
