#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/economy/offers/SalesPackData.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class PremiumCurrencyPackDefinition;
class UI_GiftReward_Item;
class Component_Kivo_DrawnObjectIcon;
class DrawnObject;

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

// One reward of a sales page: its object's icon and count; a tap tells about the object.
class UI_SpiritGiftBag_Item : public UIBase {
public:
    static Ref<UI_SpiritGiftBag_Item> Create(const UiNode& parent, const std::string& name, float size);
    void SetItemInfo(const std::string& prefabName, const std::string& showCount);
    void ClickItem();

    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Ref<Label> countLabel;
    Ref<DrawnObject> drawnObject;
};

// What an item of a pack list or a store shows below its rewards: its discount, what is left of it, and its buy button
// or, when none is left, the grey one in its place.
class SalesPackItemView : public UIBase {
public:
    void SetValueInfo(const std::string& valueKey, const std::string& valueValue);
    void SetRemainingCount(int remainingCount);

    Ref<Label> remainingLabel, discountKey, discountValue;
    Ref<SceneObject> buyBtn, greyBtn;

protected:
    // Lays the discount, what is left and the buttons out on the side; a narrow item stacks the discount's key over
    // its value, so that longer languages keep their size. Returns the discount's holder.
    Ref<SceneObject> LayOutFoot(const UiNode& side, bool narrow, const std::function<UiNode(const UiNode&)>& buyButton);
};

// One pack of a pack list: up to five rewards, its discount, what is left of it and its store price.
class UI_SuperValuePack_Item : public SalesPackItemView {
public:
    static constexpr int kRewardSlots = 5;

    static Ref<UI_SuperValuePack_Item> Create(const UiNode& list, const std::string& name);
    void SetItemInfo1(const std::string& prefabName, const std::string& showCount);
    void SetItemInfo2(const std::string& prefabName, const std::string& showCount);
    void SetItemInfo3(const std::string& prefabName, const std::string& showCount);
    void SetItemInfo4(const std::string& prefabName, const std::string& showCount);
    void SetItemInfo5(const std::string& prefabName, const std::string& showCount);
    // Rewards, what is left and the buttons of the item; the price waits for the store.
    void SetPackData(const Shared<SalesPackItem>& salesPackItem);
    void SetCostLabel(const std::string& price);
    void SuperValuePackItemBtnCB(Action<> closeCB) { buyCB = std::move(closeCB); }
    void MakePurchase();

    Ref<UI_SpiritGiftBag_Item> item1, item2, item3, item4, item5;
    Ref<Label> priceLabel;
    Ref<SceneObject> discountHolder;
    Action<> buyCB;
    Shared<SalesPackItem> salesPackItem;
};

// One item of a theme store: a single reward for gems, with its name, discount and what is left of it.
class UI_ThemeStore_Item : public SalesPackItemView {
public:
    static Ref<UI_ThemeStore_Item> Create(const UiNode& list, const std::string& name);
    // The item's icon and count, its object's name ("???" when unknown), and the currency its price is in, by the
    // currency's object.
    void SetItemInfo(const std::string& itemName, const std::string& currencyName, const std::string& showCount);
    void SetCostLabel(int price);
    void ThemeStoreItemBtnCB(Action<> closeCB_) { closeCB = std::move(closeCB_); }
    void MakePurchase();

    Ref<UI_SpiritGiftBag_Item> item;
    Ref<Label> nameLabel;
    Ref<SceneObject> tipBackground;
    Ref<PriceButton> priceButton;
    CurrencyID currency = CurrencyID::Premium;
    Action<> closeCB;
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
    void SpiritGiftBagBuyBtnCB(Action<> callback) { buyBtnCB = std::move(callback); }
    void MakePurchase();

    Shared<SalesPackData_OnePack> salesPack;
    Shared<SalesPackData_Increment> salesIncrementPack;
    Ref<Label> description, remaining, gemCost;
    Ref<SceneObject> rewardGrid, gemPrice, storePrice, buyBtn, greyBtn;
    Ref<Label> storePriceLabel;
    Ref<Component_Kivo_DrawnObjectIcon> bigIcon;
    std::vector<Ref<UI_SpiritGiftBag_Item>> spiritGiftBagItemList;
    Action<> buyBtnCB;

private:
    void ShowItem(const Shared<SalesPackItem>& item, const std::string& fallbackIcon);
    void ShowPack(const Shared<SalesPackData_Base>& pack);
};

// A page of many items in a scroll view.
class SalesPackItemsPage : public SalesPackPage {
protected:
    void ResetScrollView();
    // Holds and shows the pack when it is of the page's kind, from the top of the list when asked; a pack of another
    // kind leaves the page as it was.
    template <class Page, class Data>
    static void ShowPackOfKind(Page& page, Shared<Data>& held, const Shared<SalesPackData_Base>& pack,
                               bool resetScrollView) {
        const auto typed = pack.As<Data>();
        if (!typed)
            return;
        held = typed;
        page.RefreshInfo(resetScrollView);
        page.endTime = pack->EndDate;
    }
    template <class Row>
    static void DestroyRows(std::vector<Ref<Row>>& rows) {
        for (const auto& row : rows)
            DestroyImmediate(row->Object());
        rows.clear();
    }

    Ref<SceneObject> m_list;
};

// The page of a pack list: its paid packs one under the other.
class UIPanel_SuperValuePack : public SalesPackItemsPage {
public:
    static Ref<UIPanel_SuperValuePack> Create(const UiNode& parent);
    void RefreshPanel_SuperValuePack(const Shared<SalesPackData_Base>& pack, bool resetScrollView);
    void RefreshInfo(bool resetScrollView);

    Shared<SalesPackData_PackList> salesPack;
    std::vector<Ref<UI_SuperValuePack_Item>> superValuePackItemGoList;
};

// The page of a store: single rewards for gems, each with its own limit, four to a row.
class UIPanel_ThemeStore : public SalesPackItemsPage {
public:
    static Ref<UIPanel_ThemeStore> Create(const UiNode& parent);
    void RefreshPanel_ThemeStore(const Shared<SalesPackData_Base>& pack, bool resetScrollView);
    void RefreshInfo(bool resetScrollView);

    Shared<SalesPackData_Store> salesPack;
    std::vector<Ref<UI_ThemeStore_Item>> themeStoreItemGoList;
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
    // The card's contents without what the player owns of it, while that is still unknown: the button does nothing.
    void SetOnlyDef(const Shared<PremiumCurrencyPackDefinition>& definition, const std::string& mainIconNam,
                    const std::string& sp1RewardName, int sp1RewardNum, const std::string& sp2RewardName,
                    int sp2RewardNum, int gemsNum);
    void SetPip(bool isOn) { pip->SetActive(isOn); }
    // One of the leaf button pictures, "Leaf Button Blue Big" and its kin.
    void SetButtonSprite(const std::string& spriteName);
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
    void RefreshUI_30DaysCard(const Shared<PremiumCurrencyPackDefinition>& definition, bool isBuy30DaysCard,
                              bool isCollected30DaysCard, int collectNum30DaysCard, int gemsNum30DaysCard,
                              const std::string& prefabName_1, int num_1, const std::string& prefabName_2, int num_2);
    void RefreshUI_forever_1(const Shared<PremiumCurrencyPackDefinition>& definition, bool isBuyMonthCard_1,
                             bool isCollectedMonthCard_1, int gemsNum, const std::string& prefabName_1, int num_1,
                             const std::string& prefabName_2, int num_2);
    void RefreshUI_forever_2(const Shared<PremiumCurrencyPackDefinition>& definition, bool isBuyMonthCard_2,
                             bool isCollectedMonthCard_2, int gemsNum, const std::string& prefabName_1, int num_1,
                             const std::string& prefabName_2, int num_2);
    void RefreshUI_NotConnected();
    void RefreshUI_OnlyDef_1(const Shared<PremiumCurrencyPackDefinition>& definition, int gemsNum,
                             const std::string& prefabName_1, int num_1, const std::string& prefabName_2, int num_2);
    void RefreshUI_OnlyDef_2(const Shared<PremiumCurrencyPackDefinition>& definition, int gemsNum,
                             const std::string& prefabName_1, int num_1, const std::string& prefabName_2, int num_2);
    void SetPip(int pos, bool isOn);

    Ref<Label> tip;
    Ref<UIPanel_SalesPackMonthCardSlot> MonthCard_30days, MonthCard_forever_1, MonthCard_forever_2;
};

// The template name and amount of a product's bundle item, or nothing and 0 past its bundle.
std::pair<std::string, int> BundleItemOf(const PremiumCurrencyPackDefinition& product, size_t index);

// The sales on view now: a tab for each pack list, store and month card, and the page of the one chosen.
class UIPanel_SalesPackIntegration : public PopupUIBase {
public:
    void OnCreate() override;
    static void Build(PanelBuilder<UIPanel_SalesPackIntegration>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void OnRemove() override;

    void ResetAllInfo(bool resetCurrentTab);
    void RefreshInfo(bool resetScrollView);
    void ChangeTab(int salesPackIndex, bool force, bool resetScrollView);
    void SwitchUIPanel(const Shared<SalesPackData_Base>& packData, int salesPackIndex, bool resetScrollView);
    void RefreshInfoIncrement();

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
