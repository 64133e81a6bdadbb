/*
 * Saves purchase counts straight from the shop's live table and loads them straight back into it,
 * through the registered hooks. The record itself holds nothing, so an import takes effect at
 * once, item by item, and cannot be undone by dropping the record.
 */
#include "game/persistence/records/files/SaveData_PurchaseHistory.h"

#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

namespace {

std::vector<std::string> PurchasedItems(const SaveData_PurchaseHistory::Hooks& table) {
    return table.items ? table.items() : std::vector<std::string>();
}

} // namespace

void SaveData_PurchaseHistory::VisitSync(SyncArchive& sync) {
    if (sync.IsReading()) {
        const ZoSyncObject counts = sync.Node().GetSyncObjectReference(SyncKeys_PurchaseHistroy::PurchasedItems);
        // Only items named in the tree are set; others in the live table keep their counts.
        for (const std::string& item : counts.GetKeys()) {
            if (s_hooks.setCount)
                s_hooks.setCount(item, counts.GetInt(item));
        }
        return;
    }
    ZoSyncObject counts;
    for (const std::string& item : PurchasedItems(s_hooks))
        counts.SetValue(item, s_hooks.count(item));
    // With no items the key is left out altogether rather than written as an empty tree.
    if (!counts.IsEmpty())
        sync.Tree(SyncKeys_PurchaseHistroy::PurchasedItems, counts);
}

// This form has no format number.
void SaveData_PurchaseHistory::VisitBinary(ByteArchive& bytes) {
    std::vector<std::string> items = PurchasedItems(s_hooks);
    bytes.List<int>(items, [&](std::string& item) {
        // When writing this is the value stored; when reading it is only a start value that the
        // next line replaces.
        int count = s_hooks.count ? s_hooks.count(item) : 0;
        bytes.Values(item, count);
        if (bytes.IsReading() && s_hooks.setCount)
            s_hooks.setCount(item, count);
    });
}

const bool SaveData_PurchaseHistory::s_hooksNeeded = NeededAnswers::Need("saved purchase counts", [] {
    return s_hooks.items != nullptr && s_hooks.count != nullptr && s_hooks.setCount != nullptr;
});
