#pragma once

#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"

class SaveData_Event;
struct TumlinsTowerShowLevel;

// TODO(live-events): not built yet.

// Opens the progress track of the live event, or of a tower level.
struct UIPanelData_Activity_MoonProgress : UIPanelDataBase {
    explicit UIPanelData_Activity_MoonProgress(UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase("Kivo/UIPanel_Activity_MoonProgress", layer) {}
    UIPanelData_Activity_MoonProgress(const Shared<TumlinsTowerShowLevel>&, UIShowLayer layer)
        : UIPanelData_Activity_MoonProgress(layer) {}
};

// Opens the summary of a finished event.
struct UIPanelData_Activity_MoonEnd : UIPanelDataBase {
    UIPanelData_Activity_MoonEnd(const Shared<SaveData_Event>&, UIShowLayer layer)
        : UIPanelDataBase("Kivo/UIPanel_Activity_MoonEnd", layer) {}
};

// Opens the offer to double an event's rewards.
struct UIPanelData_Activity_MoonDoubleReward : UIPanelDataBase {
    explicit UIPanelData_Activity_MoonDoubleReward(const Shared<SaveData_Event>&)
        : UIPanelDataBase("Kivo/UIPanel_Activity_MoonDoubleReward", UIShowLayer::Popup) {}
};

// Opens the panel of a matched event.
struct UIPanelData_CompetitionPanel : UIPanelDataBase {
    UIPanelData_CompetitionPanel(bool /*isActivityCompetition*/, UIShowLayer layer, int /*showTabIndex*/,
                                 bool /*searchSuccess*/)
        : UIPanelDataBase("Kivo/Competition/UIPanel_CompetitionPanel", layer) {}
};

// Opens the treasure hunt.
struct UIPanelData_FindTreasure : UIPanelDataBase {
    explicit UIPanelData_FindTreasure(int /*tabIndex*/)
        : UIPanelDataBase("Kivo/UIPanel_FindTreasure", UIShowLayer::Normal) {}
};
