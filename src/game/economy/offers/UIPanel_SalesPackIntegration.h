#pragma once

#include "game/economy/offers/SalesPackData.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class PremiumCurrencyPackDefinition;
class UI_GiftReward_Item;
class Component_Kivo_DrawnObjectIcon;

// A tab of the sales panel.
class UI_SalesPackSwitchButton_Item : public UIBase {
public:
    static Ref<UI_SalesPackSwitchButton_Item> Create(const UiNode& list, int index);
    void SetInfo(const std::string& btnTitle, bool isChecked, bool monthCard);
    void ChangeBtnState(bool isChecked);
    void SetPip(bool isOn);
    void OnClickCB(Action<> callback) { onClickCB = std::move(callback); }
    void OnClick();

    Ref<Label> label;
    Ref<SceneObject> normalBack;
    Ref<SceneObject> checkedBack;
    Ref<SceneObject> pip;
    Action<> onClickCB;
    bool isMonthCard = false;
};

// A page that counts down to the end of its sale's window, once a second.
class SalesPackPage : public UIBase {
public:
    void Update() override;
    void SetCountDownEndTime(DateTimeOffset end) { endTime = end; }

    Ref<Label> title;
    Ref<Label> countDown;
    bool countdownOn = true;
    float timer = 1;
    DateTimeOffset endTime;

protected:
    // A page of the panel's size under the parent, hidden, with its title and countdown.
    template <class Page>
    static std::pair<UiNode, Ref<Page>> MakePage(const UiNode& parent, const std::string& name);
    // Takes the pack's window and title, and starts the countdown afresh.
    void ShowWindow(const SalesPackData_Base& pack);
};

// The page of a single offer: the gift bag of a one pack, or the current slot of the progressive offer.
class UIPanel_SpiritGiftBag : public SalesPackPage {
public:
    static Ref<UIPanel_SpiritGiftBag> Create(const UiNode& parent);
    void RefreshPanel_SpiritGiftBag(const Shared<SalesPackData_Base>& pack);
    void RefreshPanel_Increment(const Shared<SalesPackData_Base>& pack);
    void RefreshInfo();
    void RefreshInfoIncrement();
    void MakePurchase();

    Shared<SalesPackData_OnePack> salesPack;
    Shared<SalesPackData_Increment> salesIncrementPack;
    Ref<Label> description, remaining, gemCost;
    Ref<SceneObject> rewardGrid, gemPrice, storePrice, buyBtn, greyBtn;
    Ref<Label> storePriceLabel;
    Ref<Component_Kivo_DrawnObjectIcon> bigIcon;
    std::vector<Ref<UI_GiftReward_Item>> spiritGiftBagItemList;
    Action<> buyBtnCB;

private:
    void ShowItem(const Shared<SalesPackItem>& item, const std::string& fallbackIcon);
    void ShowPack(const Shared<SalesPackData_Base>& pack);
};

// A page of many items, each in a card of its own with its discount, what is left of it and its buy button.
class SalesPackItemsPage : public SalesPackPage {
protected:
    // Lays out a card for each item in the list: the layout puts the item's own contents into its card.
    void ShowItems(const Shared<SalesPackData_Base>& pack, const std::vector<Shared<SalesPackItem>>& items,
                   bool resetScrollView, const std::function<UiNode(const UiNode&, const SalesPackItem&)>& layOut);

    Ref<SceneObject> m_list;
    std::vector<Ref<SceneObject>> m_cards;
};

// The page of a pack list: its paid packs side by side.
class UIPanel_SuperValuePack : public SalesPackItemsPage {
public:
    static Ref<UIPanel_SuperValuePack> Create(const UiNode& parent);
    void RefreshPanel_SuperValuePack(const Shared<SalesPackData_Base>& pack, bool resetScrollView);

    Shared<SalesPackData_PackList> salesPack;
};

// The page of a store: single rewards for gems, each with its own limit.
class UIPanel_ThemeStore : public SalesPackItemsPage {
public:
    static Ref<UIPanel_ThemeStore> Create(const UiNode& parent);
    void RefreshPanel_ThemeStore(const Shared<SalesPackData_Base>& pack, bool resetScrollView);

    Shared<SalesPackData_Store> salesPack;
};

// One card of the month card page: the 30-day card or a lifetime card.
class UIPanel_SalesPackMonthCardSlot : public UIBase {
public:
    static Ref<UIPanel_SalesPackMonthCardSlot> Create(const UiNode& parent, const std::string& name);
    void Update() override;
    void RefreshSlotUI(const Shared<PremiumCurrencyPackDefinition>& definition, const std::string& mainIconName,
                       bool is30days, bool isPay, bool isCollectedToday, const std::string& sp1RewardName,
                       int sp1RewardNum, const std::string& sp2RewardName, int sp2RewardNum, int gemsNum);
    void SetNotConnected(const std::string& iconName);
    void SetPip(bool isOn) { pip->SetActive(isOn); }
    void ClickBtn();

    Ref<Label> title, countDown, dailyGems, totalGems, tip1, tip2, tip3, bottomTip, price;
    Ref<SceneObject> countDownHolder, pip, loading, rewards;
    Ref<Component_Kivo_DrawnObjectIcon> mainIcon;
    Ref<UI_GiftReward_Item> sp1, sp2;
    Ref<Button> button;
    bool isCollectedToday = false;
    bool isPay = false;
    bool is30days = false;
    bool isNeedCardData = false;
    DateTime endTime;
    Shared<PremiumCurrencyPackDefinition> definition;
};

// The month card page: the shop's 30-day card and its two lifetime cards.
class UIPanel_SalesPackMonthCard : public UIBase {
public:
    static Ref<UIPanel_SalesPackMonthCard> Create(const UiNode& parent);
    void Refresh();
    void SetPip(int pos, bool isOn);

    Ref<Label> tip;
    Ref<UIPanel_SalesPackMonthCardSlot> MonthCard_30days, MonthCard_forever_1, MonthCard_forever_2;
};

// Shows the shop's 30-day card on its slot: bought or not, collected today or not, with its first two bundle items.
void ShowThirtyDayCard(UIPanel_SalesPackMonthCardSlot& slot, const Shared<PremiumCurrencyPackDefinition>& product,
                       bool owned, bool collectedToday, int gemsPerDay);

// The sales on view now: a tab for each pack list, store and month card, and the page of the one chosen.
class UIPanel_SalesPackIntegration : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_SalesPackIntegration>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void OnRemove() override;

    void ResetAllInfo(bool resetCurrentTab);
    void RefreshInfo(bool resetScrollView);
    void ChangeTab(int salesPackIndex, bool force, bool resetScrollView);
    void SwitchUIPanel(const Shared<SalesPackData_Base>& packData, int salesPackIndex, bool resetScrollView);
    void RefreshInfoIncrement();
    // After a month card purchase.
    void RefreshMonthCard();

    std::vector<Ref<UI_SalesPackSwitchButton_Item>> switchButtonItems;
    int CurrentTabIndex = -1;
    SalesPackType CurrentPackType = SalesPackType::OnePack;
    int defineIndex = -1;
    static inline bool needReset = true;

    Ref<SceneObject> tabs;
    Ref<UIPanel_SpiritGiftBag> uIPanel_SpiritGiftBag;
    Ref<UIPanel_SuperValuePack> uIPanel_SuperValuePack;
    Ref<UIPanel_ThemeStore> uIPanel_ThemeStore;
    Ref<UIPanel_SalesPackMonthCard> uIPanel_MonthCard;
};
