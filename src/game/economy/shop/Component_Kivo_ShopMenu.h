#pragma once

#include "game/economy/shop/ShopCardList.h"

class ShopMenu_ItemDefinition;

// The egg and chest tabs of the shop: which rows the current place offers, their cards and their badge counts.
class Component_Kivo_ShopMenu {
public:
    // Raised as the egg shop is shown, when the HUD's banner that offers eggs comes.
    static inline Event<> OnEggShopShown;

    // What the features above the economy answer the shop, each as the program starts; unanswered, there is no live
    // event, no season and no club event. The live event's tag of a level of its own (none for the tower's), the
    // season's tag and whether the season is open, whether its free chest waits for its time, and whether a club
    // event's level is in play.
    static inline std::function<std::optional<std::string>(const std::string& levelId)> LiveEventTag;
    static inline std::function<std::string()> SeasonTag;
    static inline std::function<bool()> SeasonOpen;
    static inline std::function<bool()> SeasonFreeChestWaits;
    static inline std::function<bool()> InClubEventLevel;

    using Rows = std::vector<Shared<ShopMenu_ItemDefinition>>;

    static Rows GetCandidateShopItemDefinitions(ShopButtonID filter);
    static Rows GetDefinitionsUseShopTag(const std::string& tag);
    static Shared<ShopMenu_ItemDefinition> GetNextUnlockableItemFromCandidateList(const Rows& list);

    static void ShopMenuButtonPressed(ShopButtonID filter) { TriggerShopMenu(filter); }
    static void TriggerShopMenu(ShopButtonID filter);
    static void TriggerShopMenu_Finalize(ShopButtonID filter);
    static void AddAllMenuItems(ShopButtonID filter);
    static void ReoderItems(ShopButtonID filter);
    static void UpdateAllMenuItems(ShopButtonID filter) { Tab(filter).Refresh(); }
    static void RefreshCurrentlyShowingMenuItems() { UpdateAllMenuItems(s_mostRecentShopButton); }
    static void HideEggMenuShop() { EggTab.Clear(); }
    static void HideChestMenuShop() { ChestTab.Clear(); }
    static void ClearGrid() {}

    static void RefreshShopCountButtonAndPips();

    static inline OrderedMap<std::string, Rows> MenuItemDefinitionsPerTag;
    static inline ShopCardList ChestTab, EggTab;
    static inline ShopButtonID s_mostRecentShopButton = ShopButtonID::NONE;
    static inline bool IsShopActive = false;
    static inline bool IsEggShopActive = false;
    static inline int ChestShopCanAffordCount = 0;
    static inline int ChestShopReadyToUnlockCount = 0;
    static inline int EggShopCanAffordCount = 0;
    static inline int EggShopReadyToUnlockCount = 0;

private:
    static ShopCardList& Tab(ShopButtonID filter) { return filter == ShopButtonID::ChestShop ? ChestTab : EggTab; }
};
