#pragma once

#include "game/economy/rewards/GiftReward.h"
#include "game/ui/framework/PopupUIBase.h"

class ModalDialogDefinition;
class UIPanelData_RewardsPanel;

// Shows the rewards that the player has just received, until a tap. It grants nothing.
class UIPanel_RewardsPanel : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_RewardsPanel>& ui);
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnShowBegin() override;
    void OnShowEnd() override;
    void OnHideBegin() override;
    Routine ShowPopupTween() override;
    Routine HidePopupTween() override;

private:
    void TrySetHighPanel();
    void SetPanel_ForGemsPack();
    void SetPanel_ForCommon();
    void AddCaption(const std::string& text) const;
    // Adds as many rows as the rewards need.
    void AddRewards(std::span<const GiftReward> rewards, float slotSize) const;

    Ref<Label> label_Uptitle;
    Ref<SceneObject> m_rows;
    Shared<UIPanelData_RewardsPanel> panelData;
};
