#pragma once

#include "game/core/data/GiftReward.h"
#include "game/ui/framework/PopupUIBase.h"

class UI_GiftReward_Item;
class ModalDialogDefinition;
class UIPanelData_RewardsPanel;

// Shows the rewards that the player has just received, until a tap. It grants nothing.
class UIPanel_RewardsPanel : public PopupUIBase {
public:
    // Whether the running gift chain is of the kind that draws this panel above the others of its layer, which the
    // gift chain answers at start-up; until it has, the panel keeps its layer's order.
    static inline std::function<bool()> StandsAboveItsLayer;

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
    // Shows the rewards in a row's slots in order, and hides the slots left over.
    static void FillRow(const std::vector<Ref<UI_GiftReward_Item>>& slots, std::span<const GiftReward> rewards);

    Ref<Label> label_Uptitle;
    Ref<SceneObject> uiGrid1;
    std::vector<Ref<UI_GiftReward_Item>> grid1_Items;
    Ref<SceneObject> uiGrid2;
    std::vector<Ref<UI_GiftReward_Item>> grid2_Items;
    Ref<SceneObject> ShopPackRewardContainer;
    Ref<UI_GiftReward_Item> rewardItem_Big;
    Ref<Label> label_BonusTitle;
    Ref<Label> label_BottomTip;
    Ref<Label> label_MiddleTip;
    Ref<Label> leftTipLabel;
    Ref<Label> rightTipLabel;
    Shared<UIPanelData_RewardsPanel> panelData;
};
