/*
 * Fills, redraws and empties the list of pooled cards that makes up one tab, and tallies catalogue
 * rows into the numbers of a badge.
 */
#include "game/economy/shop/ShopCardList.h"

#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/currency/Currencies.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/text/GuiManager.h"

Ref<ShopTabCard> ShopCardList::Add(const std::string& templateKey, const std::string& name) {
    const auto object = UIPoolManager::Spawn(templateKey, grid);
    object->SetName(name);
    return cards.emplace_back(object->GetComponent<ShopTabCard>());
}

void ShopCardList::Refresh() const {
    for (const auto& card : cards) {
        if (card)
            card->UpdateInfo();
    }
}

void ShopCardList::Clear() {
    // The list is already empty when the first card goes back to the pool, so code that runs
    // during the return finds no card here.
    for (const auto& card : std::exchange(cards, {})) {
        if (card)
            UIPoolManager::UnSpawn("", card->Object());
    }
}

int ShopCardList::PanelPixels() const {
    return background ? static_cast<int>(GuiManager::GuiPixelsToScreenPixels(static_cast<int>(background->Height())))
                      : 0;
}

void ShopPipTally::Count(const CatalogItem& item) {
    if (item.Locked())
        return;
    ++visible;
    // A row that still waits for its unlocking tap counts as ready and not as affordable, whatever
    // its price.
    if (item.ReadyToUnlock())
        ++ready;
    else if (Currencies::CanAfford(item.CurrencyType, item.GetCurrentCost()))
        ++affordable;
}
