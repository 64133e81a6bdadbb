/*
 * Declares the buff dialog, whose labels and icon are set by Build and then filled from the
 * definition each time InitFromDefinition receives one of the matching kind.
 */
#pragma once

#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;

// Shows by how much a reward raises a buff.
class ModalDialog_BuffInfo : public PopupUIBase {
public:
    static void Build(PanelBuilder<ModalDialog_BuffInfo>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;

private:
    Ref<Label> titleLabel, descLabel, oldLabel, newLabel;
    Ref<Component_Kivo_DrawnObjectIcon> drawnContainer;
};
