#pragma once

#include "game/economy/shop/CommonShopCardItem.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"

class BuildMenu_ItemDefinition;
class ShopMenu_ItemDefinition;
class TimedShopMenu_ItemDefinition;

// A card of the egg or chest tab.
class Component_Kivo_ShopMenu_Scroll_Item : public CommonShopCardItem {
public:
    void SetInfo(const Shared<ShopMenu_ItemDefinition>& item, ShopButtonID filter);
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
    void SetInfo(const Shared<BuildMenu_ItemDefinition>& item);
    void UpdateInfo() override;
    void Event_Pressed() override;

    Shared<BuildMenu_ItemDefinition> m_itemDefinition;

private:
    void CompletePurchase() override;
};

// A card of the daily offer.
class Component_Kivo_TimedShopMenu_Scroll_Item : public CommonShopCardItem {
public:
    void SetInfo(const Shared<TimedShopMenu_ItemDefinition>& item);
    void UpdateInfo() override;
    void Event_Pressed() override;

    Shared<TimedShopMenu_ItemDefinition> m_itemDefinition;

private:
    void CompletePurchase() override;
};

// Stands for the mystery item until the three other items are sold out.
class Component_Kivo_TimedShopMenu_Mystery_Item : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_TimedShopMenu_Mystery_Item>& ui);
    void RefreshTicks();

private:
    std::array<Ref<SceneObject>, 3> m_ticks;
};
