#pragma once

class BuildMenu_ItemDefinition;
class CatalogItem;
class ShopMenu_ItemDefinition;
class TimedShopMenu_ItemDefinition;

NAMED_ENUM(ShopButtonID, NONE = 0, ChestShop = 1, EggShop = 2);

// A card of a shop tab as the shop's rules fill and refresh it: made from its tab's template, each kind takes the row
// of its own tab.
class ShopTabCard : public Component {
public:
    virtual void UpdateInfo() = 0;
    virtual void ShowShopRow(const Shared<ShopMenu_ItemDefinition>& /*item*/, ShopButtonID /*filter*/) {}
    virtual void ShowBuildRow(const Shared<BuildMenu_ItemDefinition>& /*item*/) {}
    virtual void ShowTimedOffer(const Shared<TimedShopMenu_ItemDefinition>& /*item*/) {}
    // The row whose place in the catalogue orders the card in its tab; none for a card that sells no such row.
    virtual const CatalogItem* Row() const { return nullptr; }
};

// The cards of one tab of the shop panel, with the widgets that hold them.
struct ShopCardList {
    // Adds a card made from the template, under the name of what it sells.
    Ref<ShopTabCard> Add(const std::string& templateKey, const std::string& name);
    void Refresh() const;
    void Clear();
    // How much of the screen the panel covers, in screen pixels.
    int PanelPixels() const;

    Ref<Widget> background;
    Ref<SceneObject> grid;
    std::vector<Ref<ShopTabCard>> cards;
};

// What a tab adds to the shop button's badge.
struct ShopPipTally {
    void Count(const CatalogItem& item);

    int visible = 0;
    int affordable = 0;
    int ready = 0;
};
