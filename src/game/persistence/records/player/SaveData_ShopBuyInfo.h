#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(ShopBuyInfo, saveID, lastBuyTime);

// When the player last bought a product of the catalogue.
class SaveData_ShopBuyInfo : public SyncForm, public BinaryForm {
public:
    std::string saveID;
    DateTime lastBuyTime;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};
