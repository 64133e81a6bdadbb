#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(PurchaseHistroy, PurchasedItems);

// How often each shop item was bought. It has no fields: its forms work on the shop's live table.
class SaveData_PurchaseHistory : public SyncForm, public BinaryForm {
public:
    // The shop's live table, which the shop gives as the program starts. Without it the table is empty and what is
    // read is dropped.
    struct Hooks {
        std::vector<std::string> (*items)();
        int (*count)(const std::string& item);
        void (*setCount)(const std::string& item, int count);
    };
    static void SetHooks(const Hooks& hooks) { s_hooks = hooks; }

    static Shared<SaveData_PurchaseHistory> GetSaveDataObject() { return MakeShared<SaveData_PurchaseHistory>(); }

private:
    static inline Hooks s_hooks{};
    // Names the answers above as needed by every full start-up.
    static const bool s_hooksNeeded;

    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};
