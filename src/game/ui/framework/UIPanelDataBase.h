/*
 * Lets callers choose a UIShowLayer while the base record gets the layer's name as a string.
 */
#pragma once

#include "game/ui/framework/OxaUIBase.h"
#include "game/ui/framework/UIEnums.h"

// The base of the game's open records.
class UIPanelDataBase : public Oxa::UI::UIDataBase {
public:
    // Records that leave uniqueID out all carry the id "default", whatever their prefab name.
    UIPanelDataBase(const std::string& prefabName, UIShowLayer layer, const std::string& uniqueID = "default")
        : UIDataBase(prefabName, std::string(EnumName(layer)), uniqueID) {}
    UIPanelDataBase(const std::string& prefabName, UIShowLayer layer, Oxa::UI::PanelCallback showStartCallBack,
                    Oxa::UI::PanelCallback hideEndCallBack, const std::string& uniqueID = "default")
        : UIDataBase(prefabName, std::string(EnumName(layer)), std::move(showStartCallBack), std::move(hideEndCallBack),
                     uniqueID) {}
};
