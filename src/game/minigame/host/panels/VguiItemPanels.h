#pragma once

#include "game/minigame/host/VguiItemRecords.h"
#include "game/ui/framework/VguiPanelBase.h"

class Component_Kivo_DrawnObjectIcon;
class UIPanel_VorivTwo;

// Shows the rewards of the mini-game in slots built once, one reward a slot; they fly into its counters as the panel
// closes.
class UIPanel_RewardsPanel_Vgui : public VguiPanelBase {
public:
    static constexpr size_t kSlots = 10;

    static void Build(PanelBuilder<UIPanel_RewardsPanel_Vgui>& ui);
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine ShowPopupTween() override;
    Routine HidePopupTween() override;

    // How many icons fly into the mini-game's counter for a reward of `count` gems or energy.
    static int FlyingHandful(int count);

private:
    void ShowReward(size_t slot, const GiftReward& reward);
    void FlyRewardsInto(Ref<UIPanel_VorivTwo> game) const;

    std::vector<Ref<Component_Kivo_DrawnObjectIcon>> icons;
    std::vector<Ref<Label>> numTexts;
    std::vector<Ref<SceneObject>> iconObjs;
    Ref<Button> _maskCloseBtn;
    Ref<Label> titleText;
    Ref<Label> tabText;
    std::vector<GiftReward> rewardList;
};

// The picture, name and description of an item of the mini-game or an object of the main game.
class UIPanel_ShowTip_Vgui : public VguiPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_ShowTip_Vgui>& ui);
    Routine OnShowUI() override;
    void ShowItem(const std::string& prefabName);

private:
    Ref<Component_Kivo_DrawnObjectIcon> icons;
    Ref<Label> title, desc;
};
