#pragma once

#include "game/backend/documents/ServerMessage.h"
#include "game/persistence/sync/ZoSyncAction.h"

class SaveData_BattlePassActivity;

// What the features above put into the player's documents and take back from them, registered at start-up. Before
// that the documents hold no battle pass, tutorials or tree, and a restore gives none back.
struct PlayerDocumentHooks {
    Shared<SaveData_BattlePassActivity> (*battlePassRecord)();
    // The tutorials' progress, as "lessons" and "guide_step".
    Json (*tutorialProgress)();
    void (*restoreTutorialProgress)(const Json& progress);
    // The tree's progress, as members of the document.
    Json (*treeProgress)();
    // From a document that holds some of the members that `treeProgress` writes.
    void (*restoreTreeProgress)(const Json& document);
    // Runs before the player's keys are replaced by the cloud's.
    void (*beforeKeysReplaced)();
    // Runs once they are, in the same frame.
    void (*afterKeysReplaced)();

    static void Set(const PlayerDocumentHooks& hooks);
};

// The whole save in one document, so that what is restored always belongs together. The records' stream forms leave
// things out, so the save files travel beside them and win; the streams serve a document that has only those.
class Player_Backup : public CloudDocument<Player_Backup> {
public:
    std::string GetMessageName() const override { return "player_backup"; }
    void OnSync(SyncFiles& files) const override;

protected:
    Json GetLocalData() override;
};

// The feature state of the key/value store that belongs to the player rather than to the device.
class Player_OtherActivityData : public CloudDocument<Player_OtherActivityData> {
public:
    std::string GetMessageName() const override { return "otherdata"; }
    void SaveCloudDataToLocal() override;
    // A reload ends all tutorials and the guide. After one that a restore began, this takes them up where they were.
    void RestoreTutorials();

protected:
    Json GetLocalData() override;

private:
    Json m_restoredTutorials;
};
