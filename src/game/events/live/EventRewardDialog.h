#pragma once

#include "game/ui/dialogs/ModalGenericDefinitions.h"

class MatchObjectDefinition;

// The dialog that tells the player which object an event gave.
namespace EventRewardDialog {

// The dialog for one unit of `definition`, shown on `layer`.
ModalGeneric1ButtonDefinition::Record Of(const Shared<MatchObjectDefinition>& definition, Action<> onClosed = {},
                                         UIShowLayer layer = UIShowLayer::Popup);

// Puts the dialog for one unit of `definition` on the wait list. Each unit gets a dialog of its own: the wait list
// drops a record that matches the one showing or next in line, so each record's id is `idPrefix` and a count of its
// own.
void Queue(const Shared<MatchObjectDefinition>& definition, const std::string& idPrefix);

} // namespace EventRewardDialog
