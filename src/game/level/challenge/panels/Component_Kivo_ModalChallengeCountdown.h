/*
 * Declares the countdown popup and the definition that opens it. The definition supplies the
 * panel's template name itself, so a caller gives only the stage, while the panel keeps the timer
 * and the count that drive it.
 */
#pragma once

#include "game/core/time/Timer.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class ModalDialogDefinition_ChallengeCountDown : public ModalDialogDefinition {
public:
    explicit ModalDialogDefinition_ChallengeCountDown(int challengeIndex);

    int challengeIndex; // the stage, from 1
};

// Counts three, two, one before the clock of a challenge starts.
class Component_Kivo_ModalChallengeCountdown : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalChallengeCountdown>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnShowBegin() override;
    Routine ShowPopupTween() override;
    Routine HidePopupTween() override;
    void Update() override;

private:
    void ShowCount();

    Ref<Widget> m_shade;
    Ref<Widget> m_body;
    Ref<Label> CountdownText;
    Ref<Image> challengeIcon;
    // One second for each number.
    Timer m_timer{1.0f};
    // The number on show, beginning with the first; 0 means the go text is up and Update has no
    // more to do.
    int m_count = 3;
};
