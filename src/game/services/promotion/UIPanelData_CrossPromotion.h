#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

// TODO(promotion): not built yet.

// Opens the promotion's panel.
class UIPanelData_CrossPromotion : public ModalDialogDefinition {
public:
    UIPanelData_CrossPromotion(const std::string& /*package*/, UIShowLayer)
        : ModalDialogDefinition("Kivo/UIPanel_CrossPromotion") {}
};
