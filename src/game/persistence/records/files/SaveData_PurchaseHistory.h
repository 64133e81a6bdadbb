#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(PurchaseHistroy, PurchasedItems);

// How often each shop item was bought. It has no fields: its forms work on PurchaseHistoryManager's live table.
class SaveData_PurchaseHistory : public SyncForm, public BinaryForm {
public:
    static Shared<SaveData_PurchaseHistory> GetSaveDataObject() { return MakeShared<SaveData_PurchaseHistory>(); }

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};
