#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

NAMED_ENUM(SyncKeys_ReturnedPlayer, returnedRewardStartTime = 0, loginRewardsState = 1, giftPackBuyNum = 2)

// The key list of the returned player's record. Key 3, the recorded power, has no name of its own.
class SyncData_ReturnedPlayer : public ZoSyncObject {
public:
    using Keys = SyncKeys_ReturnedPlayer;

    SyncData_ReturnedPlayer() = default;
    SyncData_ReturnedPlayer(const ZoSyncObject& other) : ZoSyncObject(other) {}

    std::string GetKeyString(const std::string& itemKey) const override;
};

// The returned player's state in the game's record forms. The event itself keeps its state in a cloud document, so
// this record is declared as a save file that no feature reads or writes.
class SaveData_ReturnedPlayer : public SyncForm, public TwinByteForms {
public:
    static constexpr int Format = 19;
    static constexpr int kLoginDays = 7;
    static constexpr int kPackSlots = 16;

    SaveData_ReturnedPlayer();

    int getFormat = Format;
    std::string returnedRewardStartTime;
    std::vector<bool> loginRewardsState;
    std::vector<int> giftPackBuyNum;
    int tumlinPower = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};
