#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

// Opens the promotion's panel. The id is an in-app message pack's, or the promoted package's from the HUD.
class UIPanelData_CrossPromotion : public ModalDialogDefinition {
public:
    UIPanelData_CrossPromotion(const std::string& packData, UIShowLayer layer)
        : ModalDialogDefinition("Kivo/UIPanel_CrossPromotion", layer), inAppMessagePackID(packData) {}

    std::string inAppMessagePackID;
};
