/*
 * Lays out the buff dialog once and fills it from a definition: the old percentage, an arrow, then
 * the new percentage in gold. Build must run first, since it sets the labels that
 * InitFromDefinition writes to.
 */
#include "game/economy/buffs/panels/ModalDialog_BuffInfo.h"

#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_BuffInfo", ModalDialog_BuffInfo);

void ModalDialog_BuffInfo::Build(PanelBuilder<ModalDialog_BuffInfo>& ui) {
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, 760);
    // The title label is looked up by name because it is not created here.
    ui->titleLabel = ui.Find("Title");
    ui->drawnContainer = GameUi::IconWithRays(body, "Icon");
    ui->descLabel = body.Text("");
    const UiNode change = body.Row().Gap(40);
    ui->oldLabel = change.Number("Old").FontSize(56);
    change.Image("Arrow", "Arrow_Green", 70).Rotate(90);
    ui->newLabel = change.Number("New").FontSize(56).Tint(Theme::kGold);
}

void ModalDialog_BuffInfo::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<ModalDefinition_BuffInfo>();
    // A definition of another kind leaves the dialog's texts untouched.
    if (!record)
        return;
    oldLabel->SetText(Concat("+", record->oldCount, "%"));
    newLabel->SetText(Concat("+", record->newCount, "%"));
    titleLabel->SetText(record->title);
    descLabel->SetText(record->desc);
    drawnContainer->Show(record->spriteName);
}
