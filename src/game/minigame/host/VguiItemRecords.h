/*
 * Carries what two mini-game panels need from the code that opens them. Each record hands its
 * prefab path, layer and id to the base class and keeps the panel's own data as public fields.
 */
#pragma once

#include "game/core/data/GiftReward.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"

// The open records of the mini-game's reward panel and of its tip on one item or object.

class UIPanelData_RewardsPanel_Vgui : public UIPanelDataBase {
public:
    // Takes the list and the callback by value and moves them in, so the caller's own list is
    // unaffected by the panel.
    UIPanelData_RewardsPanel_Vgui(std::vector<GiftReward> list, Action<> onFinish,
                                  UIShowLayer layer = UIShowLayer::Vgui_PopUp, const std::string& uniqueID = "default")
        : UIPanelDataBase("Vgui/UIPanel_RewardsPanel_Vgui", layer, uniqueID),
          rewardList(std::move(list)),
          finishCB(std::move(onFinish)) {}

    std::vector<GiftReward> rewardList;
    // May be an empty action: the garden's pack reward opens the panel with one.
    Action<> finishCB;
};

class UIPanelData_ShowTip_Vgui : public UIPanelDataBase {
public:
    explicit UIPanelData_ShowTip_Vgui(std::string name, UIShowLayer layer = UIShowLayer::Vgui_PopUp,
                                      const std::string& uniqueID = "default")
        : UIPanelDataBase("Vgui/UIPanel_ShowTip_Vgui", layer, uniqueID), prefabName(std::move(name)) {}

    std::string prefabName;
};
