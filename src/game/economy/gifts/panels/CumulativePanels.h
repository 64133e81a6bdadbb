#pragma once

#include "game/core/data/GiftReward.h"
#include "game/ui/framework/PopupUIBase.h"

// One phase of either spending event: what it asks, what it pays, and a claim button while it can be claimed.
class UI_CumulativeItem : public Component {
public:
    // Lays a phase out under the list.
    static Ref<UI_CumulativeItem> Create(const UiNode& list, int iconSlots);
    // The same layout for an item of a kind of its own.
    template <class Item>
    static Ref<Item> Create(const UiNode& list, int iconSlots) {
        const UiNode card = PhaseCard(list);
        const Ref<Item> item = card.Add<Item>();
        item->LayOut(card, iconSlots);
        return item;
    }
    void SetRewards(const std::vector<GiftReward>& rewards);
    void SetButtons(bool claimed, bool canClaim);

    int phase = 0;
    Ref<Label> phaseLabel;
    Ref<Label> needLabel;
    Ref<Label> progressLabel;
    std::vector<Ref<SceneObject>> rewardSlots;
    Ref<SceneObject> receiveBtn;
    Ref<SceneObject> notEnoughBtn;
    Ref<SceneObject> receivedMark;

private:
    static UiNode PhaseCard(const UiNode& list);
    void LayOut(const UiNode& card, int iconSlots);
};

struct CumulativeByDayConfigData;

// A phase of the pay-days event: the days it asks, the days paid so far, and what it pays.
class UI_CumulativeByDayItem : public UI_CumulativeItem {
public:
    static Ref<UI_CumulativeByDayItem> Create(const UiNode& list, int iconSlots);
    void SetInfo(const CumulativeByDayConfigData& entry, int payDays);
};

// The phases of the total-paid event, the points so far and the way to the shop.
class UIPanel_CumulativePayment : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_CumulativePayment>& ui);
    void OnRefresh() override;
    void Update() override;
    void UpdateCountDown();
    void ClickBuyBtn();
    void ClickReceive(int phase);

    Ref<Label> lbl_Desc;
    Ref<Label> lbl_NextLevel;
    Ref<Label> lbl_Phase;
    Ref<Slider> slider;
    Ref<Label> lbl_CountDown;
    Ref<SceneObject> grid;
    std::vector<Ref<UI_CumulativeItem>> items;

private:
    float m_tick = 1;
};

// The phases of the pay-days event.
class UIPanel_CumulativeByDay : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_CumulativeByDay>& ui);
    void OnRefresh() override;
    void Update() override;
    void ClickReceive(int phase);

    Ref<Label> lbl_CountDown;
    Ref<SceneObject> grid;
    std::vector<Ref<UI_CumulativeByDayItem>> items;

private:
    float m_tick = 0;
};
