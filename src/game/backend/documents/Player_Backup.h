#pragma once

#include "game/backend/documents/ServerMessage.h"
#include "game/persistence/sync/ZoSyncAction.h"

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
