#include "game/economy/catalog/PurchaseTallies.h"

#include "game/persistence/records/player/PlayerPartRecords.h"

void PermaCostIncManager::ItemPurchasedWithIncrementTag(const std::string& tag, int incrementAmount) {
    PermaIncrements[tag] += incrementAmount;
}

int PermaCostIncManager::GetIncrement(const std::string& tag) {
    return PermaIncrements.Get(tag);
}

Shared<SaveData_PermaCostIncs> PermaCostIncManager::GetSaveDataObject() {
    const auto data = MakeShared<SaveData_PermaCostIncs>();
    for (const auto& [tag, increment] : PermaIncrements)
        data->PermaIncrements.Set(tag, increment);
    return data;
}

void PermaCostIncManager::InitFromSaveData(const Shared<SaveData_PermaCostIncs>& data) {
    if (data)
        PermaIncrements = data->PermaIncrements;
}

int PurchaseHistoryManager::Count() {
    return PurchaseHistory.Count();
}

std::vector<std::string> PurchaseHistoryManager::GetPurchasedItemsNames() {
    return PurchaseHistory.Keys();
}

int PurchaseHistoryManager::GetPurchaseCount(const std::string& name) {
    return PurchaseHistory.Get(name);
}

void PurchaseHistoryManager::SetPurchaseCount(const std::string& name, int count) {
    PurchaseHistory.Set(name, count);
}
