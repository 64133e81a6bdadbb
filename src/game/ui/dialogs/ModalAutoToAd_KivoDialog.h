#pragma once

#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIEnums.h"

class ModalAutoToAdDefinition;
class ModalDialogDefinition;

// Counts down and then plays an ad, unless the player refuses.
class ModalAutoToAd_KivoDialog : public PopupUIBase {
public:
    static void Build(PanelBuilder<ModalAutoToAd_KivoDialog>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void Update() override;

    void AutoToAD();
    void Cancelled();
    // Runs after the dialog has gone.
    static void OnPlayingAdEnd(ADRewardType reward);

private:
    Ref<Label> m_header, m_body, m_GoOutLabel, m_AutoADLabel;
    Shared<ModalAutoToAdDefinition> modalAutoAdDefinition;
    float m_secondsLeft = 0;
};
