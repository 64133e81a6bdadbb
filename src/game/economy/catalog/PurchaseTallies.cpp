/*
 * Keeps two running tables, price increments by tag and purchase counts by name, in static maps
 * that are emptied when a world ends. The increments go to and from the save as a record built
 * here, while the counts are reached by their record through three hooks set during static
 * initialisation.
 */
#include "game/economy/catalog/PurchaseTallies.h"

#include "game/persistence/records/files/SaveData_PurchaseHistory.h"
#include "game/persistence/records/player/PlayerPartRecords.h"

AT_START_UP(Engine::OnWorldEnd(&PermaCostIncManager::ForgetTheWorld));
AT_START_UP(Engine::OnWorldEnd(&PurchaseHistoryManager::ForgetTheWorld));

void PermaCostIncManager::ItemPurchasedWithIncrementTag(const std::string& tag, int incrementAmount) {
    // Amounts for one tag add up: two purchases of 5 raise its total by 10.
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
    // A null record leaves the present increments alone; a given one replaces the whole table
    // instead of adding to it.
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

namespace {

// The purchase history's record reads and writes this table from the first load on.
[[maybe_unused]] const bool kPurchaseHistoryGiven =
    (SaveData_PurchaseHistory::SetHooks({.items = &PurchaseHistoryManager::GetPurchasedItemsNames,
                                         .count = &PurchaseHistoryManager::GetPurchaseCount,
                                         .setCount = &PurchaseHistoryManager::SetPurchaseCount}),
     true);

} // namespace
