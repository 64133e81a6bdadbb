#pragma once

class CatalogItem;

// The cards of one tab of the shop panel, with the widgets that hold them.
struct ShopCardList {
    // Adds a card made from the template; none when the template gives no card.
    Ref<CommonShopCardItem> Add(const std::string& templateKey);
    void Refresh() const;
    void Clear();
    void Rewind() const;

    Ref<ScrollView> scrollView;
    Ref<Widget> background;
    Ref<Widget> grid;
    std::vector<Ref<CommonShopCardItem>> cards;
};

// What a tab adds to the shop button's badge.
struct ShopPipTally {
    void Count(const CatalogItem& item);

    int visible = 0;
    int affordable = 0;
    int ready = 0;
};
