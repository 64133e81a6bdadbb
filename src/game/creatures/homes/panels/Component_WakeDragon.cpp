/*
 * Fills a confirmation dialog with a creature's picture, name and work capacity, then passes the
 * player's choice to the callback given to Show. Confirm and cancel both end in Answer, so the
 * dialog closes the same way for either.
 */
#include "game/creatures/homes/panels/Component_WakeDragon.h"

#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Kivo/UI_WakeDragon", Component_WakeDragon);

void Component_WakeDragon::Build(PanelBuilder<Component_WakeDragon>& ui) {
    ui->transition = ui.Add<Component_Kivo_UITransition>();
    const auto body = ui.Dialog("Script/RV_Wake_GetDialog_Header", &Component_WakeDragon::OnCancel);
    ui->dragonIcon = body.Slot("Creature", 260).Add<Component_Kivo_DrawnObjectIcon>();
    ui->dragonDescriptionLabel = body.Text("");
    body.Button("Confirm", "Script/Button_Okay", &Component_WakeDragon::OnConfirm);
}

void Component_WakeDragon::Show(Ref<Monster> monster, Action<bool> onAnswer) {
    dragonIcon->Show(monster->Definition->PrefabName, true);
    dragonDescriptionLabel->SetText(Format(ScriptLocalization::Get("Script/RV_Wake_GetDialog_Body_2"),
                                           monster->FirstName, monster->MonsterDef()->WorkCapacity));
    callback = std::move(onAnswer);
    transition->Show();
}

void Component_WakeDragon::Hide() {
    transition->Hide();
}

void Component_WakeDragon::Answer(bool confirmed) {
    Hide();
    // The callback is taken out before it runs, and the dialog is hidden before that, so a
    // callback may call Show again without its new question being wiped or closed.
    std::exchange(callback, {})(confirmed);
}
