/*
 * Declares the popup that follows a won challenge stage. The overridden hooks fill, show and hide
 * it, while the click handlers and OnHideBegin share m_stage to agree on whether the reward is
 * still owed.
 */
#pragma once

#include "game/ui/framework/PopupUIBase.h"

class ChallengeLevelData;
class Component_Kivo_DrawnObjectIcon;
class ModalDialogDefinition;

// Pays the reward of a won challenge stage, and offers to double it.
class Component_Kivo_ChallengeVictory : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ChallengeVictory>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnShowBegin() override;
    void OnHideBegin() override;
    Routine ShowPopupTween() override;
    Routine HidePopupTween() override;
    void OnOKClicked();
    void OnDoubleRewardsClicked();

private:
    void PayReward();
    void PlayDoubleEffect();
    // Takes the buttons away at once and closes the panel after the given seconds.
    void ReturnToMapAfter(float seconds);

    Ref<Component_Kivo_DrawnObjectIcon> DrawnObjectIcon;
    Ref<Component_Kivo_DrawnObjectIcon> DoubledDrawnObjectIcon;
    Ref<Label> RewardDescription;
    Ref<Label> RewardSubdescription;
    Ref<Label> TimeElapsedLabel;
    Ref<PriceButton> DoubleBtn;
    Ref<Widget> DoubleParticleLocator;
    Ref<SceneObject> m_buttons;
    // The stage whose reward is still owed; null once it is paid or doubled, or when there is
    // none.
    Shared<ChallengeLevelData> m_stage;
};
