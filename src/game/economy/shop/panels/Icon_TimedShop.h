#pragma once

class Component_Kivo_DrawnObjectIcon;
class TimedShopMenu_ItemDefinition;

// A strip on the HUD that sells today's timed offer without opening the shop.
class Icon_TimedShop : public Component {
public:
    static void Build(PanelBuilder<Icon_TimedShop>& ui);
    // Also shows or hides the strip.
    void RefreshAllItems();

private:
    struct Place {
        Ref<SceneObject> root;
        Ref<Component_Kivo_DrawnObjectIcon> icon;
        Ref<PriceButton> buy;
        Shared<TimedShopMenu_ItemDefinition> item;
    };

    static bool IsAvailable();
    void TryBuy(const Shared<TimedShopMenu_ItemDefinition>& item);
    void CompletePurchase(const Shared<TimedShopMenu_ItemDefinition>& item, int cost);

    std::array<Place, 3> m_places;
    bool _purchaseInProgress = false;
};
