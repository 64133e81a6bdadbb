#pragma once

#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"

// Opens the tip panel of one item of the merge garden.
struct UIPanelData_VorivTwo_ShowTip : UIPanelDataBase {
    explicit UIPanelData_VorivTwo_ShowTip(std::string prefabName, UIShowLayer layer = UIShowLayer::Vgui_PopUp,
                                          const std::string& uniqueID = "default")
        : UIPanelDataBase("Vgui/UIPanel_VorivTwo_ShowTip", layer, uniqueID), itemName(std::move(prefabName)) {}

    std::string itemName;
};
