#pragma once

#include "game/core/data/GiftReward.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/framework/VguiPanelBase.h"

class Component_Kivo_DrawnObjectIcon;
class UIPanel_VorivTwo;

class UIPanelData_RewardsPanel_Vgui : public UIPanelDataBase {
public:
    UIPanelData_RewardsPanel_Vgui(std::vector<GiftReward> list, Action<> onFinish,
                                  UIShowLayer layer = UIShowLayer::Vgui_PopUp, const std::string& uniqueID = "default")
        : UIPanelDataBase("Vgui/UIPanel_RewardsPanel_Vgui", layer, uniqueID),
          rewardList(std::move(list)),
          finishCB(std::move(onFinish)) {}

    std::vector<GiftReward> rewardList;
    Action<> finishCB;
};

class UIPanelData_ShowTip_Vgui : public UIPanelDataBase {
public:
    explicit UIPanelData_ShowTip_Vgui(std::string name, UIShowLayer layer = UIShowLayer::Vgui_PopUp,
                                      const std::string& uniqueID = "default")
        : UIPanelDataBase("Vgui/UIPanel_ShowTip_Vgui", layer, uniqueID), prefabName(std::move(name)) {}

    std::string prefabName;
};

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
