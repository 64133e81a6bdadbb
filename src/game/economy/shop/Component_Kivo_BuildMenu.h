#pragma once

#include "game/economy/shop/ShopCardList.h"

class BuildMenu_ItemDefinition;

// The build tab of the shop: its cards and its badge counts.
class Component_Kivo_BuildMenu {
public:
    // Raised as the menu is filled to show, when the HUD's banner that offers buildings goes.
    static inline Event<> OnShown;

    static void BuildMenuButtonPressed() { TriggerBuildMenu(); }
    static void TriggerBuildMenu();
    static void AddAllMenuItems();
    static void UpdateAllMenuItems() { Tab.Refresh(); }
    static void HideBuildMenu() { Tab.Clear(); }
    static void RefreshBuildCountButtonAndPips();
    static void ShowNoBuilders();

    static inline std::vector<Shared<BuildMenu_ItemDefinition>> MenuItemDefinitions;
    static inline ShopCardList Tab;
    static inline bool IsBuildShopActive = false;
    static inline int BuildShopCanAffordCount = 0;
    static inline int BuildShopReadyToUnlockCount = 0;

private:
    static std::vector<Shared<BuildMenu_ItemDefinition>> OfferedRows();
};
