#pragma once

#include "game/economy/rewards/GiftReward.h"
#include "game/ui/framework/PopupUIBase.h"

class UI_GiftReward_Item;

// What the three gift panels share: a row of reward slots for each pack, a price that the store may correct later,
// and a countdown to the end of the gift's window.
class RemoteGiftPanelBase : public PopupUIBase {
public:
    void Update() override;

protected:
    struct PackColumn {
        std::vector<Ref<UI_GiftReward_Item>> slots;
        Ref<Label> price;
        Ref<SceneObject> buy;
        Ref<SceneObject> soldOff;
        Ref<Label> discount;
    };

    static PackColumn AddColumn(const UiNode& parent, const std::string& name, const std::string& titleTerm, int slots,
                                UiHandler<> buy);
    static void FillSlots(const PackColumn& column, const std::vector<GiftReward>& rewards);
    void ShowPrice(const PackColumn& column, const std::string& text);
    // Labels of the comma-separated discount text, in order.
    static void ShowDiscounts(const std::string& discount, const std::vector<Ref<Label>>& labels);

    Ref<Label> m_clock;
    DateTimeOffset m_end;
    bool m_counting = false;
    float m_tick = 1;
};

class UIPanel_NewComerGift : public RemoteGiftPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_NewComerGift>& ui);
    void OnRefresh() override;
    void ClickBuy();

    PackColumn pack;
};

class UIPanel_ThreeForTwoGift : public RemoteGiftPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_ThreeForTwoGift>& ui);
    void OnRefresh() override;
    void RefreshButtons();
    void ClickBuy1();
    void ClickBuy2();
    void ClickFree();

    PackColumn buy1, buy2, free;
    Ref<SceneObject> freeLock;
};

class UIPanel_ThreeInOneGift : public RemoteGiftPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_ThreeInOneGift>& ui);
    void OnRefresh() override;
    void Buy(int index);

    std::array<PackColumn, 3> packs;
    PackColumn all;
};
