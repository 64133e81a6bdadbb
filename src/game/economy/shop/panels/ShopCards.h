#pragma once

#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/economy/shop/panels/CommonShopCardItem.h"

class BuildMenu_ItemDefinition;
class ShopMenu_ItemDefinition;
class TimedShopMenu_ItemDefinition;

// A card of the egg or chest tab.
class Component_Kivo_ShopMenu_Scroll_Item : public CommonShopCardItem {
public:
    void ShowShopRow(const Shared<ShopMenu_ItemDefinition>& item, ShopButtonID filter) override;
    const CatalogItem* Row() const override;
    void UpdateInfo() override;
    void Event_Pressed() override;
    void Update() override;

    Shared<ShopMenu_ItemDefinition> m_itemDefinition;

private:
    void CompletePurchase() override;
    int PurchasesLeft() const;
    void ShowSeasonCountdown();

    bool isSeasonIslandCountDownCard = false; // The season's free chest, which comes back after some hours.
};

// A card of the build tab.
class Component_Kivo_BuildMenu_Scroll_Item : public CommonShopCardItem {
public:
    void ShowBuildRow(const Shared<BuildMenu_ItemDefinition>& item) override;
    void UpdateInfo() override;
    void Event_Pressed() override;

    Shared<BuildMenu_ItemDefinition> m_itemDefinition;

private:
    void CompletePurchase() override;
};

// A card of the daily offer.
class Component_Kivo_TimedShopMenu_Scroll_Item : public CommonShopCardItem {
public:
    void ShowTimedOffer(const Shared<TimedShopMenu_ItemDefinition>& item) override;
    void UpdateInfo() override;
    void Event_Pressed() override;

    Shared<TimedShopMenu_ItemDefinition> m_itemDefinition;

private:
    void CompletePurchase() override;
};

// Stands for the mystery item until the three other items are sold out.
class Component_Kivo_TimedShopMenu_Mystery_Item : public ShopTabCard {
public:
    static void Build(PanelBuilder<Component_Kivo_TimedShopMenu_Mystery_Item>& ui);
    void UpdateInfo() override { RefreshTicks(); }
    void RefreshTicks();

private:
    std::array<Ref<SceneObject>, 3> m_ticks;
};
