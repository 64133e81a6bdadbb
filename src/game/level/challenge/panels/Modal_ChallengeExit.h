/*
 * Declares the leave-challenge dialog and the definition that brings its three actions. Each
 * forwarding handler names an action by member pointer, and CloseThen looks it up in the stored
 * definition.
 */
#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class ChallengeExitDefinition : public ModalDialogDefinition {
public:
    ChallengeExitDefinition(Action<> onShopClicked, Action<> onTimeClicked, Action<> onExitClicked);

    Action<> OnShopClicked;
    Action<> OnTimeClicked;
    Action<> OnExitClicked;
};

// Offers help to a player who is about to leave a challenge.
class Modal_ChallengeExit : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_ChallengeExit>& ui);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnShopClicked() { CloseThen(&ChallengeExitDefinition::OnShopClicked); }
    void OnBuyTimeClicked() { CloseThen(&ChallengeExitDefinition::OnTimeClicked); }
    void OnExitAnywayClicked() { CloseThen(&ChallengeExitDefinition::OnExitClicked); }
    void OnCancelClicked();

private:
    void CloseThen(Action<> ChallengeExitDefinition::* action);

    // Null until InitFromDefinition runs, and also if the definition passed there is of another
    // type; CloseThen tests it before reading an action.
    Shared<ChallengeExitDefinition> _definition;
};
