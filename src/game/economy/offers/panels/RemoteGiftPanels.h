#pragma once

#include "game/core/data/GiftReward.h"
#include "game/ui/framework/PopupUIBase.h"

class UI_GiftReward_Item;

// What the three gift panels share: a row of reward slots for each pack, a price that the store may correct later,
// and a countdown to the end of the gift's window.
class RemoteGiftPanelBase : public PopupUIBase {
public:
    void Update() override;

protected:
    // What the layout of one pack gives: its reward slots with their count labels, its discount, its button with the
    // button's price label, and the mark that stands in its place once it is bought.
    struct PackColumn {
        std::vector<Ref<UI_GiftReward_Item>> slots;
        std::vector<Ref<Label>> counts;
        Ref<Label> price;
        Ref<SceneObject> buy;
        Ref<SceneObject> soldOff;
        Ref<Label> discount;
    };

    // The wide dialog of a gift of several packs, with the gift's description beside its countdown.
    template <class Panel>
    static UiNode BuildPacksDialog(PanelBuilder<Panel>& ui, const std::string& titleTerm,
                                   const std::string& descriptionTerm);
    static PackColumn AddColumn(const UiNode& parent, const std::string& name, const std::string& titleTerm, int slots,
                                UiHandler<> buy);
    // Slot i shows reward i, with "x" and its count in its label; slots past the list are hidden.
    static void FillSlots(const std::vector<Ref<UI_GiftReward_Item>>& slots, const std::vector<Ref<Label>>& labels,
                          const std::vector<GiftReward>& rewards);
    // A price that the store corrects later, while the label is there.
    static void ShowPrice(const Ref<Label>& label, const std::string& text);
    // Labels of the comma-separated discount text, in order.
    static void ShowDiscounts(const std::string& discount, const std::vector<Ref<Label>>& labels);

    Ref<Label> t_clock;
    DateTimeOffset m_end;
    bool m_counting = false;
    float m_tick = 1;
};

class UIPanel_NewComerGift : public RemoteGiftPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_NewComerGift>& ui);
    void OnRefresh() override;
    void ClickBuy();

    std::vector<Ref<UI_GiftReward_Item>> rewardItemList;
    std::vector<Ref<Label>> uILabels;
    Ref<Label> t_price;
    Ref<SceneObject> btn_buy;
};

class UIPanel_ThreeForTwoGift : public RemoteGiftPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_ThreeForTwoGift>& ui);
    void OnRefresh() override;
    void RefreshButtons();
    void ClickBuy1();
    void ClickBuy2();
    void ClickFree();

    std::vector<Ref<UI_GiftReward_Item>> rewardItemList_buy, rewardItemList_buy2, rewardItemList_free;
    std::vector<Ref<Label>> t_rewardItemList_buy, t_rewardItemList_buy2, t_rewardItemList_free;
    Ref<Label> t_discount1, t_discount2, t_discount3;
    Ref<Label> t_price, t_price2;
    Ref<SceneObject> btn_buy, btn_buy2, btn_free;
    Ref<SceneObject> go_buy_sellOff, go_buy2_sellOff, go_lockfree;
};

class UIPanel_ThreeInOneGift : public RemoteGiftPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_ThreeInOneGift>& ui);
    void OnRefresh() override;
    void Buy(int index);

    std::vector<Ref<UI_GiftReward_Item>> rewardItemList_buy1, rewardItemList_buy2, rewardItemList_buy3;
    std::vector<Ref<Label>> t_rewardItemList_buy1, t_rewardItemList_buy2, t_rewardItemList_buy3;
    Ref<Label> t_discount1, t_discount2, t_discount3;
    Ref<Label> t_price1, t_price2, t_price3, t_priceall;
    Ref<SceneObject> btn_buy1, btn_buy2, btn_buy3, btn_buyall;
};
