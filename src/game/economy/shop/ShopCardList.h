#pragma once

class CatalogItem;
class CommonShopCardItem;

// The cards of one tab of the shop panel, with the widgets that hold them.
struct ShopCardList {
    // Adds a card made from the template, under the name of what it sells.
    Ref<CommonShopCardItem> Add(const std::string& templateKey, const std::string& name);
    void Refresh() const;
    void Clear();
    // How much of the screen the panel covers, in screen pixels.
    int PanelPixels() const;

    Ref<Widget> background;
    Ref<SceneObject> grid;
    std::vector<Ref<CommonShopCardItem>> cards;
};

// What a tab adds to the shop button's badge.
struct ShopPipTally {
    void Count(const CatalogItem& item);

    int visible = 0;
    int affordable = 0;
    int ready = 0;
};
