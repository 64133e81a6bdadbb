#include "game/persistence/records/files/SaveData_PurchaseHistory.h"

#include "game/economy/catalog/PurchaseTallies.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

void SaveData_PurchaseHistory::VisitSync(SyncArchive& sync) {
    if (sync.IsReading()) {
        const ZoSyncObject counts = sync.Node().GetSyncObjectReference(SyncKeys_PurchaseHistroy::PurchasedItems);
        for (const std::string& item : counts.GetKeys())
            PurchaseHistoryManager::SetPurchaseCount(item, counts.GetInt(item));
        return;
    }
    ZoSyncObject counts;
    for (const std::string& item : PurchaseHistoryManager::GetPurchasedItemsNames())
        counts.SetValue(item, PurchaseHistoryManager::GetPurchaseCount(item));
    if (!counts.IsEmpty())
        sync.Tree(SyncKeys_PurchaseHistroy::PurchasedItems, counts);
}

// This form has no format number.
void SaveData_PurchaseHistory::VisitBinary(ByteArchive& bytes) {
    std::vector<std::string> items = PurchaseHistoryManager::GetPurchasedItemsNames();
    bytes.List<int>(items, [&](std::string& item) {
        int count = PurchaseHistoryManager::GetPurchaseCount(item);
        bytes.Values(item, count);
        if (bytes.IsReading())
            PurchaseHistoryManager::SetPurchaseCount(item, count);
    });
}
