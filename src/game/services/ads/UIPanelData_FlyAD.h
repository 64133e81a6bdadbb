#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

class DrawnObject;

// TODO(ads): not built yet.

class UIPanelData_FlyAD : public ModalDialogDefinition {
public:
    explicit UIPanelData_FlyAD(Ref<DrawnObject>) : ModalDialogDefinition("Kivo/UIPanel_FlyAD") {}
};
