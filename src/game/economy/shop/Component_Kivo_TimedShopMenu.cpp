/*
 * Runs the timed offer, which has one item for each slot and a mystery item last. An offer is
 * either rolled at random or rebuilt from the saved entries, and smartTimedShopIds holds its items
 * while ShopSaveManager holds limits and purchase counts. Selling out the first three slots
 * unlocks the mystery item. A change of offer updates the badge count, and the cards too if the
 * tab has any.
 */
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"

#include "game/core/play/PlayState.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/catalog/TimedShopMenu_ItemDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/rewards/RewardDrop.h"
#include "game/economy/shop/ShopPurchase.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/persistence/records/player/SaveData_Shop.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootTable.h"

using TimedShop = Component_Kivo_TimedShopMenu;

const std::vector<TimedShop::Item>& TimedShop::Candidates(size_t slot) {
    // Holds references, so the caller gets the slot's own list and not a copy; at() throws for a
    // slot past the mystery one.
    const std::array lists{std::cref(Slot1MenuItemDefinitions), std::cref(Slot2MenuItemDefinitions),
                           std::cref(Slot3MenuItemDefinitions), std::cref(SlotMysteryMenuItemDefinitions)};
    return lists.at(slot);
}

TimedShop::Item TimedShop::GetRandomlyChosenItem(size_t slot) {
    std::vector<Item> candidates = Candidates(slot);
    // Items that depend on something still undiscovered leave the draw before the weights are
    // summed, so they take no share of the chance.
    std::erase_if(candidates, [](const Item& item) {
        return item->RequireDiscoveryOf &&
               item->RequireDiscoveryOf->m_discoveryState == DiscoveryItemStateID::Undiscovered;
    });
    int total = 0;
    for (const Item& item : candidates)
        total += item->Weight;

    int draw = total > 0 ? Random::Range(0, total) : 0;
    // Walks the list taking each weight off the draw until it falls below zero. With weights 5, 3
    // and 2, a draw of 6 becomes 1 and then -2, which picks the second item. With no weight in
    // total nothing is picked.
    const Item chosen = Lists::Find(candidates, [&](const Item& item) { return (draw -= item->Weight) < 0; });
    // An item with a loot table sells one object from it, drawn anew for each offer without regard
    // to the table's own weights.
    if (const auto table = chosen && !chosen->LootId.empty() ? Globals::TryGetLoot(chosen->LootId) : nullptr) {
        if (const auto names = table->GetAllLoots(); !names.empty())
            chosen->SetObject(names[Random::Range(0, static_cast<int>(names.size()))]);
    }
    return chosen && chosen->ObjectDef ? chosen : nullptr;
}

void TimedShop::GenerateItemsForSmartTimedShop() {
    auto& entries = ShopSaveManager::SmartTimedShopEntries;
    entries.clear();
    smartTimedShopIds.clear();
    for (size_t slot = 0; slot <= k_mysteryIndex; ++slot) {
        const Item item = GetRandomlyChosenItem(slot);
        // Items are known by their place, so an empty slot ends the offer.
        if (!item)
            break;
        // The limit is rolled once and kept in both the item and its entry, since a new roll on
        // loading would change the offer.
        item->SaleLimit = item->SaleLimitRange.Random();
        smartTimedShopIds.push_back(item);
        const auto entry = entries.emplace_back(MakeShared<SaveData_TimedShopEntry>());
        entry->m_timedShopId = item->TimedShopId;
        entry->m_prefabId = item->PrefabName;
        entry->m_saleLimit = item->SaleLimit;
    }
    OnOfferChanged();
    // Asks for a save so that the next load finds this offer instead of rolling another.
    SaveSet::Request(0);
}

void TimedShop::LoadItemsForSmartTimedShopFromSave() {
    const auto& entries = ShopSaveManager::SmartTimedShopEntries;
    // With nothing saved a new offer is rolled; that call refreshes the shop itself, hence the
    // return.
    if (entries.empty()) {
        GenerateItemsForSmartTimedShop();
        return;
    }
    smartTimedShopIds.clear();
    for (size_t slot = 0; slot < entries.size() && slot <= k_mysteryIndex; ++slot) {
        const SaveData_TimedShopEntry& entry = *entries[slot];
        const Item item =
            Lists::Find(Candidates(slot), [&](const Item& row) { return row->TimedShopId == entry.m_timedShopId; });
        if (!item)
            continue;
        // Puts back the object that was rolled, as the definition's id alone does not tell which
        // loot was drawn.
        item->SetObject(entry.m_prefabId);
        item->SaleLimit = entry.m_saleLimit;
        smartTimedShopIds.push_back(item);
    }
    OnOfferChanged();
}

void TimedShop::OnOfferChanged() {
    RefreshCountButtonAndPips();
    if (!Tab.cards.empty())
        RefreshAllMenuItems();
}

bool TimedShop::IsSoldOut(size_t slot) {
    const auto& entries = ShopSaveManager::SmartTimedShopEntries;
    // A slot without an entry does not count as sold out, so an offer with fewer than three items
    // never unlocks the mystery item.
    return slot < entries.size() && entries[slot]->m_timesPurchased >= entries[slot]->m_saleLimit;
}

bool TimedShop::IsMysteryItemUnlocked() {
    return IsSoldOut(0) && IsSoldOut(1) && IsSoldOut(2);
}

std::vector<TimedShop::Item> TimedShop::BuyableItems() {
    if (!PlayState::InAHomeArea())
        return {};
    std::vector<Item> items = smartTimedShopIds;
    // The mystery item is last, so cutting the list at its index hides it while it is locked.
    if (items.size() > k_mysteryIndex && !IsMysteryItemUnlocked())
        items.resize(k_mysteryIndex);
    std::erase_if(items, [](const Item& item) { return !item->ObjectDef; });
    return items;
}

void TimedShop::RefreshCountButtonAndPips() {
    TimedShopCanAffordCount = static_cast<int>(std::ranges::count_if(BuyableItems(), [](const Item& item) {
        // Counts items that have stock left and that the player can pay for now; away from home
        // the list is empty and the count is 0.
        return item->Remaining() > 0 && Currencies::CanAfford(item->CurrencyType, item->GetCurrentCost());
    }));
    UberShopSystem::OnCountsChanged.Raise();
    OnItemsCounted.Raise();
}

void TimedShop::RefreshAllMenuItems() {
    CleanTimedShopMenu();
    if (!Tab.grid)
        return;
    for (const Item& item : BuyableItems()) {
        // The name is made before the card joins the list, so the first card is Offer1.
        const auto card = Tab.Add("KIVO/UI_ShopCard_TimedItem", Concat("Offer", Tab.cards.size() + 1));
        card->ShowTimedOffer(item);
    }
    // While the mystery item is locked, a panel stands in its place after the cards; with no cards
    // there is no panel either.
    if (!Tab.cards.empty() && !IsMysteryItemUnlocked()) {
        Kivo_MysteryItemUnlockPanel =
            UIPoolManager::Spawn("KIVO/UI_TimedShop_Mystery_Item", Tab.grid)->GetComponent<ShopTabCard>();
        Kivo_MysteryItemUnlockPanel->UpdateInfo();
    }
}

void TimedShop::UpdateAllMenuItems() {
    Tab.Refresh();
    if (!Kivo_MysteryItemUnlockPanel)
        return;
    // Once the third slot sells out, a plain refresh is not enough: the rebuild removes the panel
    // and adds the mystery item's card.
    if (IsMysteryItemUnlocked())
        RefreshAllMenuItems();
    else
        Kivo_MysteryItemUnlockPanel->UpdateInfo();
}

void TimedShop::CleanTimedShopMenu() {
    Tab.Clear();
    // The panel comes from the pool and is not among the tab's cards, so it has to be given back
    // separately.
    if (const auto panel = std::exchange(Kivo_MysteryItemUnlockPanel, {}))
        UIPoolManager::UnSpawn("KIVO/UI_TimedShop_Mystery_Item", panel->Object());
}

bool TimedShop::Sell(Item item, int cost, int panelPixels) {
    // The day may have turned while the player was asked.
    if (item->Remaining() <= 0)
        return false;
    // Runs as the grant of the sale. It reports failure only when a board is up and the object
    // could not be placed on it.
    const auto drop = [&item, panelPixels] {
        const auto bought = RewardDrop::InFreeCell(item->PrefabName, ShopPurchase::DropPoint(panelPixels));
        // Without a board the object waits with the camp's drops, and is paid for as one dropped.
        if (!bought && RewardDrop::BoardIsUp()) {
            Log::Error("Create drawnObject failed! " + item->PrefabName);
            return false;
        }
        RewardDrop::Follow(bought, panelPixels);
        return true;
    };
    Spend sale = ShopPurchase::Sale(item->ObjectDef, item->CurrencyType, cost, EnumEconSpendType::BUY_ITEM_DIVO, drop);
    // A plain pointer is enough here, because item is this function's own parameter and outlives
    // the call to Make.
    sale.timedOffer = &*item;
    if (!sale.Make())
        return false;
    // Comes after the sale, as this purchase may be the one that sells out the last slot and
    // unlocks the mystery item.
    UpdateAllMenuItems();
    Currencies::UpdateShopPips();
    return true;
}
