#pragma once

#include "game/economy/shop/ShopCardList.h"

class TimedShopMenu_ItemDefinition;

// The daily offer of the home camp: one object from each of three price tiers, and a mystery item that can be bought
// once those are sold out.
class Component_Kivo_TimedShopMenu {
public:
    // Raised as the items that can be bought are counted anew, when the HUD's icon of the timed shop shows them.
    static inline Event<> OnItemsCounted;

    using Item = Shared<TimedShopMenu_ItemDefinition>;
    static constexpr size_t k_mysteryIndex = 3;

    static void GenerateItemsForSmartTimedShop();
    static void LoadItemsForSmartTimedShopFromSave();
    static bool IsSoldOut(size_t slot);
    static bool IsMysteryItemUnlocked();
    // The offer without a mystery item that is still locked; nothing away from home.
    static std::vector<Item> BuyableItems();
    static void MenuButtonPressed() { RefreshAllMenuItems(); }
    static void RefreshAllMenuItems();
    static void UpdateAllMenuItems();
    static void CleanTimedShopMenu();
    static void RefreshCountButtonAndPips();
    // Puts the object on the board, then charges and counts it. False when nothing was bought.
    static bool Sell(Item item, int cost, int panelPixels);

    static inline std::vector<Item> Slot1MenuItemDefinitions, Slot2MenuItemDefinitions, Slot3MenuItemDefinitions,
        SlotMysteryMenuItemDefinitions;
    static inline std::vector<Item> smartTimedShopIds; // Today's offer.
    static inline ShopCardList Tab;
    static inline int TimedShopCanAffordCount = 0;
    static inline int TimedShopNewItemCount = 0;

private:
    static const std::vector<Item>& Candidates(size_t slot);
    static Item GetRandomlyChosenItem(size_t slot);
    static void OnOfferChanged();

    // The card of the mystery item, while it is locked.
    static inline Ref<ShopTabCard> Kivo_MysteryItemUnlockPanel;
};
