#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

// Opens the balloon ad's panel for the balloon that was tapped, named by its object's GUID (0 for none).
class UIPanelData_FlyAD : public ModalDialogDefinition {
public:
    explicit UIPanelData_FlyAD(uint64_t balloon = 0)
        : ModalDialogDefinition("Kivo/UIPanel_FlyAD"), balloonGuid(balloon) {}

    uint64_t balloonGuid;
};
