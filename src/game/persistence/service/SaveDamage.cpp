/*
 * Gathers notes of lost and restored files and tells the player of them in one popup. Each note
 * sets a stored flag and makes sure that one waiting routine runs; the routine reads what has
 * gathered only when it shows the popup, so notes made meanwhile join it.
 */
#include "game/persistence/service/SaveDamage.h"

#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// What the player is told of a restored file: the camp, the player's own record, or the rest.
std::string TermOfFile(const std::string& fileId) {
    if (fileId == ZoSaveLoad::PLAYER)
        return "Dialogs/SaveRestored_Player";
    if (fileId == ZoSaveLoad::CAMP)
        return "Dialogs/SaveRestored_Camp";
    return "Dialogs/SaveRestored_Other";
}

} // namespace

void SaveDamage::NoteLoss() {
    s_lost = true;
    Wait();
}

void SaveDamage::NoteRestored(const std::vector<std::string>& fileIds) {
    Lists::AddRange(s_restored, fileIds);
    Wait();
}

void SaveDamage::Wait() {
    MMUtils::SetBool(MMHelper::kSaveDamagedKey, true);
    // Only the first note starts the routine; later ones find the flag set.
    if (!std::exchange(s_noticeWaits, true))
        Routines::Start(TellPlayer());
}

Routine SaveDamage::TellPlayer() {
    co_await Until([] { return PlayState::GameState == GameStateID::InLevel && !PlayState::IsChangingScenes; });
    // Cleared once the wait is over, so that a later note starts a new routine.
    s_noticeWaits = false;
    std::string body = ScriptLocalization::Get("Dialogs/SaveDamaged");
    if (!std::exchange(s_lost, false)) {
        std::vector<std::string> parts;
        // Files can share a term: two that are neither player nor camp are named once.
        for (const std::string& fileId : s_restored)
            Lists::AddUnique(parts, ScriptLocalization::Get(TermOfFile(fileId)));
        body = Format(ScriptLocalization::Get("Dialogs/SaveRestored"), Text::Join(", ", parts));
    }
    // Emptied even when a loss was told instead, or the next notice would list these files.
    s_restored.clear();
    UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("TaskResult/DataError"), body, UIBtnType::Red, ScriptLocalization::Get("UI/Btn/OK")));
}
