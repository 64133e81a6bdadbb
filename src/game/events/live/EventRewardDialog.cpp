/*
 * Builds the one-button dialog that names an object given by an event, for the caller to show or,
 * through Queue, to wait its turn on the popup layer.
 */
#include "game/events/live/EventRewardDialog.h"

#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"

#include <map>

namespace EventRewardDialog {

ModalGeneric1ButtonDefinition::Record Of(const Shared<MatchObjectDefinition>& definition, Action<> onClosed,
                                         UIShowLayer layer) {
    return ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        ScriptLocalization::Get("Script/Event_Reward_Title"),
        Format(ScriptLocalization::Get("Script/Event_Reward_Description"), 1, definition->Name()),
        ScriptLocalization::Get("Script/Button_Okay"), true, definition, true, std::move(onClosed), layer);
}

void Queue(const Shared<MatchObjectDefinition>& definition, const std::string& idPrefix) {
    static std::map<std::string, int> queued;
    const auto dialog = Of(definition);
    // A new prefix starts from 0, so "gift" gives "gift1", then "gift2". The counts are static and
    // last as long as the process.
    dialog->SetUniqueID(Concat(idPrefix, ++queued[idPrefix]));
    UIManager::Instance()->AddToWaitShowList(dialog, UIShowLayer::Popup);
}

} // namespace EventRewardDialog
