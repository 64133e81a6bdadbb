/*
 * Carries the texts, icon and two percentages of a buff message to the dialog that shows them. The
 * definition names the panel to open, and the dialog reads the values back from it.
 */
#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;

class ModalDefinition_BuffInfo : public ModalDialogDefinition {
public:
    ModalDefinition_BuffInfo(std::string header, std::string description, std::string icon, float oldPercent,
                             float newPercent)
        : ModalDialogDefinition("Kivo/UIPanel_BuffInfo"),
          oldCount(oldPercent),
          newCount(newPercent),
          title(std::move(header)),
          desc(std::move(description)),
          spriteName(std::move(icon)) {}

    // Whole percentages, not the fractions that a granted buff stores: 0.2 has to arrive here as
    // 20.
    float oldCount, newCount;
    std::string title, desc, spriteName;
};

// Shows by how much a reward raises a buff.
class ModalDialog_BuffInfo : public PopupUIBase {
public:
    static void Build(PanelBuilder<ModalDialog_BuffInfo>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;

private:
    Ref<Label> titleLabel, descLabel, oldLabel, newLabel;
    Ref<Component_Kivo_DrawnObjectIcon> drawnContainer;
};
