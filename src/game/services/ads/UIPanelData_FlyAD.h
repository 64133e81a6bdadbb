#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

class DrawnObject;

// Opens the balloon ad's panel for the balloon that was tapped.
class UIPanelData_FlyAD : public ModalDialogDefinition {
public:
    explicit UIPanelData_FlyAD(Ref<DrawnObject> object)
        : ModalDialogDefinition("Kivo/UIPanel_FlyAD"), drawnObject(std::move(object)) {}

    Ref<DrawnObject> drawnObject;
};
