/*
 * Runs the sales dialog: a column of tabs beside four pages that share one place, for a gift bag,
 * a pack list, a gem store and month cards. The packs come from SalesPackSystem's
 * ShowSalesPackList, and a tab is known by its index in that list. RefreshInfo builds the tabs;
 * ChangeTab must follow to pick a pack, and through SwitchUIPanel it shows the page of the pack's
 * type and has it filled. Buy buttons run an action that passes the sales id to SalesPackSystem,
 * while month cards buy through Billing. Events joined in OnCreate bring later changes into the
 * open panel.
 */
#include "game/economy/offers/panels/UIPanel_SalesPackIntegration.h"

#include "game/core/data/BundleItem.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/panels/UI_CumulativePoint.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/purchase/Billing.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/DiscoveryChain.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL(SalesPackSystem::PanelKey, UIPanel_SalesPackIntegration);

namespace {

// Pages of this size stand in the panel's box of 1010 by 660, and their contents must fit the
// width: four store cells of 230 with three gaps of 12 take 956, and three month cards of 320 with
// two gaps of 16 take 992.
constexpr float kPageWidth = 1000;
constexpr float kPageHeight = 650;
constexpr int kGiftBagRewards = 6;
// The daily gems shown on the 30-day card while there is no DailyPass to ask. Over kCardDays they
// make the total on the card, 25 * 30 = 750.
constexpr int kGemsWithoutPass = 25;
constexpr int kCardDays = 30;
constexpr Color kCheckedText = Color::Bytes(151, 44, 7);
constexpr Color kUncheckedText = Color::Bytes(56, 97, 147);

std::string Remaining(int count) {
    return Format(ScriptLocalization::Get("Script/Smart_Timed_Shop_Quantity_Left"), count);
}

std::string DiscountKey() {
    return Text::Replace(ScriptLocalization::Get("InAppMessage_Sub_BigDiscount"), "！", "!");
}

Ref<SalesPackSystem> Sales() {
    return SalesPackSystem::Instance();
}

// The result starts out null and is filled when the panel is found, so callers test it before use.
// Pages and tabs reach their panel this way instead of holding a reference to it.
Ref<UIPanel_SalesPackIntegration> OpenPanel() {
    Ref<UIPanel_SalesPackIntegration> panel;
    UIManager::Instance()->TryGetUI(SalesPackSystem::PanelKey, panel);
    return panel;
}

void RefreshHudSales() {
    if (const auto hud = CommonUISystem::MainPanel())
        hud->RefreshSalesBtn();
}

// The theme store sells for gems, so the HUD's coins and gems stand in front of the panel while it shows.
void BringCurrenciesToFront(bool front) {
    if (const auto hud = CommonUISystem::MainPanel()) {
        hud->SetCoinBtnDepth(front);
        hud->SetPremiumBtnDepth(front);
    }
}

// The creature that stands for the rewards: the first egg or creature, shown at the first tier above 3 of its chain.
std::string BigIconOf(const std::vector<RewardPackItem>& rewards, const std::string& fallback) {
    // The first egg or creature settles the result: if its chain is missing or has no tier above
    // 3, the fallback is used and later rewards are not tried. Rewards without a definition, or of
    // another kind, are passed over.
    for (const RewardPackItem& reward : rewards) {
        const auto definition = MatchObjectDefinition::GetDefinition(reward.ShowPrefabName());
        if (!definition || (!definition->IsEgg && !definition->IsAMonsterDef()))
            continue;
        if (!definition->ChainObj)
            return fallback;
        // The chain is walked from its start, and empty members are skipped. With item levels 1 to
        // 5 the member of level 4 is returned; a chain that ends at level 3 gives the fallback.
        for (int i = 0; i < definition->ChainObj->ChainSize; ++i)
            if (const auto& member = definition->ChainObj->Chain[i]; member && member->ItemLevel > 3)
                return member->PrefabName;
        return fallback;
    }
    return fallback;
}

// A null reward stands for a slot past the end of the reward list and hides it. The slot is
// switched on again when a later pack has a reward for it.
void ShowReward(Ref<UI_SpiritGiftBag_Item> slot, const RewardPackItem* reward) {
    slot->Object()->SetActive(reward != nullptr);
    if (reward)
        slot->SetItemInfo(reward->ShowPrefabName(), reward->ShowCountText());
}

// What every item of a page of many shows below its own contents: its discount, what is left, its buttons.
void ShowButtons(const Ref<SceneObject>& buyBtn, const Ref<SceneObject>& greyBtn, bool canBuy) {
    buyBtn->SetActive(canBuy);
    greyBtn->SetActive(!canBuy);
}

// The action checks CanBuy again at the click, because the button was set when the page was last
// refreshed and the pack may have sold out or ended since. The item is captured along with its id,
// so the action does not depend on the row that holds it.
Action<> BuyAction(const Shared<SalesPackItem>& item) {
    return [item, salesId = item->SalesID()] {
        if (item->CanBuy())
            SalesPackSystem::Instance()->BuyPack(salesId);
    };
}

} // namespace

// --- A reward ---

Ref<UI_SpiritGiftBag_Item> UI_SpiritGiftBag_Item::Create(const UiNode& parent, const std::string& name, float size) {
    const UiNode slot = parent.Slot(name, size);
    const auto item = slot.Add<UI_SpiritGiftBag_Item>();
    // Icon and count scale with the slot: a slot of 120 gets an icon of 88.8 and a count in size
    // 26.4.
    item->icon = GameUi::Icon(slot, "Icon", size * 0.74f).Get<Component_Kivo_DrawnObjectIcon>();
    item->countLabel = slot.Number("Count").FontSize(size * 0.22f).Anchor(Side::BottomRight, -10, 4);
    slot.OnClick(Bind(item, &UI_SpiritGiftBag_Item::ClickItem));
    return item;
}

void UI_SpiritGiftBag_Item::SetItemInfo(const std::string& prefabName, const std::string& showCount) {
    // The drawn object is kept because ClickItem opens the info window for it.
    drawnObject = DrawnObject::CreateIcon_ForKivo(prefabName, icon, false, true);
    countLabel->SetText(showCount);
}

void UI_SpiritGiftBag_Item::ClickItem() {
    UIGlobal::ShowDrawnObjectInfoWindow(drawnObject);
}

// --- What the items of a list and a store share ---

Ref<SceneObject> SalesPackItemView::LayOutFoot(const UiNode& side, bool narrow,
                                               const std::function<UiNode(const UiNode&)>& buyButton) {
    // The narrow form, used by the store cells, stacks the discount's key and value, each up to
    // 190 wide. The wide form sets them side by side with 170 and 60.
    const UiNode pill = side.Pill("Discount").Gap(6);
    const UiNode lines = narrow ? pill.Column("Lines") : pill;
    discountKey = lines.Number("Key").FontSize(20).MaxSize(narrow ? 190 : 170);
    discountValue = lines.Number("Value").FontSize(narrow ? 22 : 20).MaxSize(narrow ? 190 : 60);
    remainingLabel = side.Label("Remaining").FontSize(22);
    // The caller supplies the buy button, since a pack row needs one with a store price and a
    // store cell one with a gem price. Both forms then share the same sold-out button and the same
    // ShowButtons switch.
    buyBtn = buyButton(side);
    const UiNode grey = side.Button("SoldOut", "Misc/SOLDOUT", {}, ButtonStyle::Blue);
    // The sold-out button has no handler and takes no input; it only stands in the place of the
    // buy button.
    Ref<Button>(grey)->SetInteractable(false);
    greyBtn = grey;
    // The pill is returned so that the caller can hide the whole discount when an item has none to
    // show.
    return pill;
}

void SalesPackItemView::SetValueInfo(const std::string& valueKey, const std::string& valueValue) {
    discountKey->SetText(valueKey);
    discountValue->SetText(valueValue);
}

void SalesPackItemView::SetRemainingCount(int remainingCount) {
    remainingLabel->SetText(Remaining(remainingCount));
}

// --- A pack of a pack list ---

Ref<UI_SuperValuePack_Item> UI_SuperValuePack_Item::Create(const UiNode& list, const std::string& name) {
    const UiNode row = list.Card(name).AsRow().Size(960, 190).Padding(16, 10).Gap(10);
    const auto item = row.Add<UI_SuperValuePack_Item>();
    for (auto* slot : {&item->item1, &item->item2, &item->item3, &item->item4, &item->item5})
        *slot = UI_SpiritGiftBag_Item::Create(row, Concat("Reward", slot - &item->item1), 120);
    row.Spacer();
    const UiNode side = row.Column("Side").Width(250).Gap(8);
    // LayOutFoot keeps the returned node as buyBtn, while the label of the same button is kept
    // here as priceLabel. Hiding the button therefore hides its price too.
    item->discountHolder = item->LayOutFoot(side, false, [item](const UiNode& parent) {
        const UiNode buy =
            parent.Button("Buy", "", Bind(item, &UI_SuperValuePack_Item::MakePurchase), ButtonStyle::Orange);
        UI_CumulativePoint::AddTo(buy);
        item->priceLabel = buy;
        return buy;
    });
    return item;
}

void UI_SuperValuePack_Item::SetItemInfo1(const std::string& prefabName, const std::string& showCount) {
    item1->SetItemInfo(prefabName, showCount);
}

void UI_SuperValuePack_Item::SetItemInfo2(const std::string& prefabName, const std::string& showCount) {
    item2->SetItemInfo(prefabName, showCount);
}

void UI_SuperValuePack_Item::SetItemInfo3(const std::string& prefabName, const std::string& showCount) {
    item3->SetItemInfo(prefabName, showCount);
}

void UI_SuperValuePack_Item::SetItemInfo4(const std::string& prefabName, const std::string& showCount) {
    item4->SetItemInfo(prefabName, showCount);
}

void UI_SuperValuePack_Item::SetItemInfo5(const std::string& prefabName, const std::string& showCount) {
    item5->SetItemInfo(prefabName, showCount);
}

void UI_SuperValuePack_Item::SetPackData(const Shared<SalesPackItem>& packItem) {
    salesPackItem = packItem;
    using Setter = void (UI_SuperValuePack_Item::*)(const std::string&, const std::string&);
    // The setters stand in slot order, so setter i fills the slot at index i of the array below. A
    // new slot has to be added to both arrays and to kRewardSlots together.
    constexpr Setter kSetters[kRewardSlots] = {
        &UI_SuperValuePack_Item::SetItemInfo1, &UI_SuperValuePack_Item::SetItemInfo2,
        &UI_SuperValuePack_Item::SetItemInfo3, &UI_SuperValuePack_Item::SetItemInfo4,
        &UI_SuperValuePack_Item::SetItemInfo5};
    const Ref<UI_SpiritGiftBag_Item> slots[kRewardSlots] = {item1, item2, item3, item4, item5};
    const auto& rewards = packItem->RewardPackItems;
    // A pack with 3 rewards fills slots 0 to 2 and hides 3 and 4. Rewards past the last slot are
    // not shown.
    for (int i = 0; i < kRewardSlots; ++i) {
        const bool shown = i < Lists::Count(rewards);
        slots[i]->Object()->SetActive(shown);
        if (shown)
            (this->*kSetters[i])(rewards[i].ShowPrefabName(), rewards[i].ShowCountText());
    }
    const bool canBuy = packItem->CanBuy();
    // A pack that cannot be bought shows 0 left, whatever Remaining would say, so that the number
    // agrees with the sold-out button.
    SetRemainingCount(canBuy ? packItem->Remaining() : 0);
    ShowButtons(buyBtn, greyBtn, canBuy);
    // This stands until the store answers. UIPanel_SuperValuePack::RefreshInfo asks for prices
    // after this call, so the placeholder does not overwrite an answer; a pack without a product
    // keeps it.
    SetCostLabel("???");
    discountHolder->SetActive(packItem->ShowDiscount());
    SetValueInfo(DiscountKey(), packItem->Discount);
    CumulativePaymentManager::TryShowCumulativePoint(buyBtn, packItem->SalesID());
    SuperValuePackItemBtnCB(BuyAction(packItem));
}

void UI_SuperValuePack_Item::SetCostLabel(const std::string& price) {
    priceLabel->SetText(price);
}

// A click before an action has been set does nothing.
void UI_SuperValuePack_Item::MakePurchase() {
    if (buyCB)
        buyCB();
}

// --- An item of a theme store ---

Ref<UI_ThemeStore_Item> UI_ThemeStore_Item::Create(const UiNode& list, const std::string& name) {
    const UiNode cell = list.Card(name).Size(230, 420).Padding(10, 10).Gap(4);
    const auto item = cell.Add<UI_ThemeStore_Item>();
    item->nameLabel = cell.Label("Name").FontSize(24).MaxSize(210, 60);
    item->item = UI_SpiritGiftBag_Item::Create(cell, "Reward", 130);
    // The price button is kept under its own type as well, because SetCostLabel writes both an
    // amount and a currency picture on it.
    item->tipBackground = item->LayOutFoot(cell, true, [item](const UiNode& parent) {
        const UiNode buy = parent.PriceButton("Buy", Bind(item, &UI_ThemeStore_Item::MakePurchase));
        item->priceButton = buy;
        return buy;
    });
    return item;
}

void UI_ThemeStore_Item::SetItemInfo(const std::string& itemName, const std::string& currencyName,
                                     const std::string& showCount) {
    item->SetItemInfo(itemName, showCount);
    const auto definition = MatchObjectDefinition::GetDefinition(itemName);
    nameLabel->SetText(definition ? definition->Name() : std::string("???"));
    // The price shows the picture of the currency that the object stands for.
    currency =
        UIGlobal::JustifyRewardType(currencyName) == RewardNameType::Coin ? CurrencyID::Emblems : CurrencyID::Premium;
}

void UI_ThemeStore_Item::SetCostLabel(int price) {
    GameUi::SetPrice(priceButton, currency, price);
}

void UI_ThemeStore_Item::MakePurchase() {
    if (closeCB)
        closeCB();
}

// --- A tab ---

Ref<UI_SalesPackSwitchButton_Item> UI_SalesPackSwitchButton_Item::Create(const UiNode& list, int index) {
    // The box's name is also its key: ChangeTab compares it with "Tab" and the chosen index to
    // find the tab to mark. The name and that comparison must change together.
    const UiNode box = list.Box(Concat("Tab", index), 240, 130);
    const auto item = box.Add<UI_SalesPackSwitchButton_Item>();
    item->normalBack = box.Layer("Normal").Background("Theme_Card");
    item->checkedBack = box.Layer("Checked").Background("Theme_Card", Theme::kGold).Hidden();
    item->label = box.Label("Label").FontSize(30).MaxSize(210, 110);
    item->pip = box.Badge("Pip").Hidden();
    // The handler tests the tab first, as it may be gone when the click arrives.
    box.OnClick([item] {
        if (item)
            item->OnClick();
    });
    return item;
}

void UI_SalesPackSwitchButton_Item::SetInfo(const std::string& btnTitle, bool isChecked, bool monthCard) {
    isMonthCard = monthCard;
    label->SetText(btnTitle);
    ChangeBtnState(isChecked);
}

void UI_SalesPackSwitchButton_Item::ChangeBtnState(bool isChecked) {
    // The two backgrounds are switched as a pair, so that one of them shows at a time.
    checkedBack->SetActive(isChecked);
    normalBack->SetActive(!isChecked);
    label->SetColor(isChecked ? kCheckedText : kUncheckedText);
}

void UI_SalesPackSwitchButton_Item::SetPip(bool isOn) {
    pip->SetActive(isOn);
}

void UI_SalesPackSwitchButton_Item::OnClick() {
    // The tab's action runs first, so the page is already switched and refreshed when the pips are
    // set below.
    if (onClickCB)
        onClickCB();
    if (!isMonthCard) {
        SetPip(false);
        return;
    }
    const auto sales = Sales();
    // Each month card gets its own pip from its own flag: position 0 is the 30-day card, 1 and 2
    // are the lifetime cards.
    if (const auto panel = OpenPanel(); panel && panel->uIPanel_MonthCard) {
        panel->uIPanel_MonthCard->SetPip(0, sales->isNeedMonthPip_1);
        panel->uIPanel_MonthCard->SetPip(1, sales->isNeedMonthPip_2);
        panel->uIPanel_MonthCard->SetPip(2, sales->isNeedMonthPip_3);
    }
    // The tab keeps its pip while at least one card still needs one: with the first and third
    // flags off and the second on, it stays lit. Opening the page alone does not clear it, unlike
    // on the other tabs.
    SetPip(sales->isNeedMonthPip_1 || sales->isNeedMonthPip_2 || sales->isNeedMonthPip_3);
}

// --- The pages' countdown ---

void SalesPackPage::Update() {
    // The tick is tested last, so the timer does not advance while the countdown is off or has no
    // label.
    if (!countdownOn || !countDown || !WholeSecondPassed(timer))
        return;
    const TimeSpan left = endTime - TimeSystem::ServerDateTimeOffsetNow();
    countDown->SetText(OfferTime::Letters(left, 3));
}

template <class Page>
std::pair<UiNode, Ref<Page>> SalesPackPage::MakePage(const UiNode& parent, const std::string& name) {
    // A page starts hidden, because the pages lie in the same box and SwitchUIPanel shows the one
    // that fits the chosen pack.
    const UiNode page = parent.Column(name).Size(kPageWidth, kPageHeight).Gap(10).Align(Side::Top).Hidden();
    const Ref<Page> component = page.Add<Page>();
    const UiNode head = page.Row("Head").Gap(20);
    component->title = head.Heading("", "Title").FontSize(40).MaxSize(560, 60);
    component->countDown = head.Countdown("TimeLeft");
    // Both are returned: the node, so that the caller can add its own contents below the head, and
    // the component, so that it can store the parts it makes.
    return {page, component};
}

void SalesPackPage::ShowWindow(const SalesPackData_Base& pack) {
    endTime = pack.EndDate;
    // A timer preset to a whole second has the countdown written at the next Update instead of a
    // second later.
    timer = 1;
    title->SetText(ScriptLocalization::Get(pack.Title));
}

// --- The gift bag ---

Ref<UIPanel_SpiritGiftBag> UIPanel_SpiritGiftBag::Create(const UiNode& parent) {
    const auto [page, bag] = MakePage<UIPanel_SpiritGiftBag>(parent, "GiftBag");
    const UiNode main = page.Row("Main").Gap(24);
    const UiNode left = main.Column("Left").Width(320).Gap(8);
    const UiNode stage = left.Box("Stage", 300, 300);
    GameUi::Rays(stage, 340);
    bag->bigIcon = GameUi::Icon(stage, "Creature", 260).Get<Component_Kivo_DrawnObjectIcon>();
    bag->description = left.Text("", "Description").FontSize(26);
    const UiNode right = main.Column("Right").Width(560).Gap(12);
    const UiNode grid = right.Well("Rewards").Grid("Grid", 3).Gap(10);
    bag->rewardGrid = grid;
    // Six slots in a grid of three columns make two rows. ShowItem hides those that a pack does
    // not fill.
    for (int i = 0; i < kGiftBagRewards; ++i)
        bag->spiritGiftBagItemList.push_back(UI_SpiritGiftBag_Item::Create(grid, Concat("Reward", i), 140));
    bag->remaining = right.Label("Remaining").FontSize(28);
    const UiNode foot = right.Box("Foot", 420, 110);
    // One button serves three members: its object is shown and hidden, and its label carries the
    // store's price.
    const UiNode buy = foot.Button("Buy", "", &UIPanel_SpiritGiftBag::MakePurchase, ButtonStyle::Orange).Width(340);
    bag->buyBtn = buy;
    bag->storePrice = buy;
    bag->storePriceLabel = buy;
    UI_CumulativePoint::AddTo(buy);
    // Packs sold for gems use this second button in the same foot. Both buttons run MakePurchase,
    // and ShowItem shows the one that fits the pack's kind of payment.
    const UiNode gems = foot.PriceButton("Spend", &UIPanel_SpiritGiftBag::MakePurchase).Width(340);
    bag->gemPrice = gems;
    bag->greyBtn = foot.Button("SoldOut", "Misc/SOLDOUT", {}, ButtonStyle::Blue).Width(340);
    bag->greyBtn->GetComponent<Button>()->SetInteractable(false);
    return bag;
}

void UIPanel_SpiritGiftBag::RefreshPanel_SpiritGiftBag(const Shared<SalesPackData_Base>& pack) {
    // A pack of another kind fails the cast and leaves the page as it was. Setting one of the two
    // pack members clears the other, because ShowPack tells the kinds apart by whether salesPack
    // is set.
    if (const auto onePack = pack.As<SalesPackData_OnePack>()) {
        salesPack = onePack;
        salesIncrementPack = nullptr;
        ShowPack(pack);
    }
}

void UIPanel_SpiritGiftBag::RefreshPanel_Increment(const Shared<SalesPackData_Base>& pack) {
    if (const auto increment = pack.As<SalesPackData_Increment>()) {
        salesIncrementPack = increment;
        salesPack = nullptr;
        ShowPack(pack);
    }
}

void UIPanel_SpiritGiftBag::ShowPack(const Shared<SalesPackData_Base>& pack) {
    endTime = pack->EndDate;
    if (salesPack)
        RefreshInfo();
    else
        RefreshInfoIncrement();
    // A pack that ignores its dates has no countdown. The label's parent is hidden rather than the
    // label, so that the whole clock goes with it.
    countdownOn = !pack->isIngoreTimeDate;
    countDown->Object()->Parent()->SetActive(countdownOn);
}

void UIPanel_SpiritGiftBag::ShowItem(const Shared<SalesPackItem>& item, const std::string& fallbackIcon) {
    // The countdown is written at the next Update, so that the time of the pack shown before does
    // not stay for up to a second.
    timer = 1;
    description->SetText(ScriptLocalization::Get("SceneUI/TumlinsPackShop/Message1"));
    const auto& rewards = item->RewardPackItems;
    for (size_t i = 0; i < spiritGiftBagItemList.size(); ++i)
        ShowReward(spiritGiftBagItemList[i], i < rewards.size() ? &rewards[i] : nullptr);
    bigIcon->Show(BigIconOf(rewards, fallbackIcon));
    const auto definition = item->PackDefinition();
    CumulativePaymentManager::TryShowCumulativePoint(buyBtn, item->SalesID());
    const bool canBuy = item->CanBuy();
    // These three lines leave one button showing: the grey one when nothing can be bought, the
    // store button for a pack paid through the store, the gem button for the rest.
    greyBtn->SetActive(!canBuy);
    buyBtn->SetActive(canBuy && item->IsPay);
    gemPrice->SetActive(canBuy && !item->IsPay);
    // The store's price is fetched by pay id, while the gem price is known from the pack and is
    // drawn directly.
    if (item->IsPay)
        Billing::ShowPrice(storePriceLabel, item->PayID);
    else
        GameUi::SetPrice(gemPrice->GetComponent<PriceButton>(), CurrencyID::Premium, item->GemsCount);
    remaining->SetText(Remaining(canBuy ? item->Remaining() : 0));
    SpiritGiftBagBuyBtnCB(BuyAction(item));
}

void UIPanel_SpiritGiftBag::RefreshInfo() {
    if (!salesPack || !salesPack->OnePackItem)
        return;
    title->SetText(ScriptLocalization::Get(salesPack->Title));
    // The last argument is the creature shown when the rewards yield none of their own.
    ShowItem(salesPack->OnePackItem, "Tumlin_Beach_4");
}

void UIPanel_SpiritGiftBag::RefreshInfoIncrement() {
    // The step on sale is asked from the sales system each time instead of being taken from the
    // stored pack, so that after a purchase the page shows the next step.
    const auto item = Sales()->TryGetIncrementPack();
    if (!item) {
        // With no step left, the increment pack is closed before the tabs are rebuilt, so that the
        // rebuild reads the list as it stands after closing. The change to the default tab is
        // forced, since that index may equal the current one and would otherwise be ignored.
        Sales()->CloseIncrementPack();
        if (const auto panel = OpenPanel()) {
            panel->RefreshInfo(true);
            panel->ChangeTab(panel->defineIndex, true, true);
        }
        return;
    }
    // The title comes from the step itself, not from the pack, so it can change from one step to
    // the next.
    title->SetText(ScriptLocalization::Get(item->TitleStr));
    ShowItem(item, "Tumlin_Sakura_4");
}

void UIPanel_SpiritGiftBag::MakePurchase() {
    if (buyBtnCB)
        buyBtnCB();
}

// --- The pages of many items ---

void SalesPackItemsPage::ResetScrollView() {
    // The list sits inside a scroll view, so the view is looked up among its parents. Fraction 0
    // puts it back at the start.
    if (const Ref<ScrollView> view = m_list->GetComponentInParent<ScrollView>())
        view->SetFraction(0);
}

// --- The pack list ---

Ref<UIPanel_SuperValuePack> UIPanel_SuperValuePack::Create(const UiNode& parent) {
    const auto [page, packs] = MakePage<UIPanel_SuperValuePack>(parent, "ValuePacks");
    packs->m_list = page.ScrollColumn("Rows", 570).Gap(10);
    return packs;
}

void UIPanel_SuperValuePack::RefreshPanel_SuperValuePack(const Shared<SalesPackData_Base>& pack, bool resetScrollView) {
    ShowPackOfKind(*this, salesPack, pack, resetScrollView);
}

void UIPanel_SuperValuePack::RefreshInfo(bool resetScrollView) {
    ShowWindow(*salesPack);
    // The old rows go first, because the list is built anew from the pack; without this a refresh
    // after a purchase would add a second set below the first.
    DestroyRows(superValuePackItemGoList);
    // The price requests are gathered while the rows are built and sent in one call after the
    // loop, when the rows that take the answers are in place.
    std::vector<std::pair<Shared<BillingDataBase>, BillingSystemBase::PriceCallback>> prices;
    for (const Shared<SalesPackItem>& item : salesPack->PackItems) {
        const auto row = UI_SuperValuePack_Item::Create(UiNode(m_list, this), item->SalesID());
        row->SetPackData(item);
        superValuePackItemGoList.push_back(row);
        if (const auto definition = item->PackDefinition())
            prices.emplace_back(definition,
                                Bind(row, [row, vantelId = definition->VantelID](const BillingPriceInfo& info) {
                                    // Several products are asked for together, so a row takes a
                                    // price only when the answer carries its own product's id. An
                                    // answer for another pack leaves its label alone.
                                    if (info.VantelID() == vantelId)
                                        row->SetCostLabel(info.Price);
                                }));
    }
    Billing::SearchPriceInfoAsync_List(prices);
    // A refresh that keeps the current tab passes false, so that the player stays at the same
    // place in the list.
    if (resetScrollView)
        ResetScrollView();
}

// --- The theme store ---

Ref<UIPanel_ThemeStore> UIPanel_ThemeStore::Create(const UiNode& parent) {
    const auto [page, store] = MakePage<UIPanel_ThemeStore>(parent, "ThemeStore");
    store->m_list = page.ScrollGrid("Cells", 560, 4).Gap(12);
    return store;
}

void UIPanel_ThemeStore::RefreshPanel_ThemeStore(const Shared<SalesPackData_Base>& pack, bool resetScrollView) {
    ShowPackOfKind(*this, salesPack, pack, resetScrollView);
}

void UIPanel_ThemeStore::RefreshInfo(bool resetScrollView) {
    ShowWindow(*salesPack);
    DestroyRows(themeStoreItemGoList);
    for (const Shared<SalesPackItem>& item : salesPack->StoreItems) {
        const auto cell = UI_ThemeStore_Item::Create(UiNode(m_list, this), item->SalesID());
        themeStoreItemGoList.push_back(cell);
        // A cell has room for one reward, so the first one stands for the item. An item without
        // rewards leaves the cell's icon and name unset but still gets its price and buttons.
        if (!item->RewardPackItems.empty()) {
            const RewardPackItem& reward = item->RewardPackItems.front();
            cell->SetItemInfo(reward.ShowPrefabName(), "Gems_0", reward.ShowCountText());
        }
        // Gem prices are part of the item, so unlike the pack list this page asks the store for
        // nothing.
        cell->SetCostLabel(item->GemsCount);
        cell->tipBackground->SetActive(item->ShowDiscount());
        cell->SetValueInfo(DiscountKey(), item->Discount);
        const bool canBuy = item->CanBuy();
        cell->SetRemainingCount(canBuy ? item->Remaining() : 0);
        ShowButtons(cell->buyBtn, cell->greyBtn, canBuy);
        // The action replaces a direct purchase in the cell, so the cell needs no knowledge of the
        // sales system.
        cell->ThemeStoreItemBtnCB(BuyAction(item));
    }
    if (resetScrollView)
        ResetScrollView();
}

// --- A month card ---

Ref<UIPanel_SalesPackMonthCardSlot> UIPanel_SalesPackMonthCardSlot::Create(const UiNode& parent,
                                                                           const std::string& name) {
    const UiNode card = parent.Card(name).Size(320, 600).Padding(12, 14).Gap(4).Align(Side::Top);
    const auto slot = card.Add<UIPanel_SalesPackMonthCardSlot>();
    slot->title = card.Heading("", "Title").FontSize(32).MaxSize(300, 50);
    slot->countDown = card.Countdown("TimeLeft");
    // The holder is the countdown's parent, so that hiding it takes away the whole clock and not
    // just its text.
    slot->countDownHolder = slot->countDown->Object()->Parent();
    // Sized so that two-line tips, as longer languages write them, still leave room for the button.
    slot->mainIcon = GameUi::Icon(card, "Icon", 110).Get<Component_Kivo_DrawnObjectIcon>();
    const UiNode gems = card.Row("Gems").Gap(6);
    gems.Image("Gem", "Icon_Gem", 40);
    slot->dailyGems = gems.Number("Daily").FontSize(34);
    slot->totalGems = card.Label("Total").FontSize(24).MaxSize(296, 32);
    const UiNode rewards = card.Row("Rewards").Gap(8);
    slot->rewards = rewards;
    slot->sp1 = GameUi::RewardSlot(rewards, "Reward1", 84);
    slot->sp2 = GameUi::RewardSlot(rewards, "Reward2", 84);
    slot->tip1 = card.Small("", "Tip1").FontSize(22).MaxSize(296, 48);
    slot->tip2 = card.Small("", "Tip2").FontSize(22).MaxSize(296, 48);
    slot->tip3 = card.Small("", "Tip3").FontSize(22).MaxSize(296, 48);
    card.Spacer();
    slot->bottomTip = card.Small("", "BottomTip").FontSize(20).MaxSize(296, 50);
    slot->loading = card.Image("Loading", "Icon_Clock", 50).Hidden();
    // Room for the points badge that stands over the button's corner.
    card.Spacer(14);
    // The button keeps the same handler through all states of the card; ClickBtn decides from the
    // card's flags whether to buy, collect or answer with a tip.
    const UiNode button = card.Button(
                                  "Buy", "",
                                  [slot] {
                                      if (slot)
                                          slot->ClickBtn();
                                  },
                                  ButtonStyle::Blue)
                              .Width(260);
    slot->button = button;
    slot->price = button;
    UI_CumulativePoint::AddTo(button);
    slot->pip = card.Badge("Pip").Hidden();
    return slot;
}

void UIPanel_SalesPackMonthCardSlot::RefreshSlotUI(const Shared<PremiumCurrencyPackDefinition>& def,
                                                   const std::string& mainIconName, bool thirtyDays, bool owned,
                                                   bool collectedToday, const std::string& sp1RewardName,
                                                   int sp1RewardNum, const std::string& sp2RewardName, int sp2RewardNum,
                                                   int gemsNum) {
    // The card is first put back to a plain state, since the same card may have been waiting,
    // owned or for sale before. The owned and the unowned branch below then switch on what they
    // need. Callers that want a waiting card must set isNeedCardData after this call, because it
    // is cleared here.
    isNeedCardData = false;
    tip1->Object()->SetActive(true);
    loading->SetActive(false);
    isCollectedToday = collectedToday;
    isPay = owned;
    is30days = thirtyDays;
    definition = def;
    countDownHolder->SetActive(false);
    tip3->Object()->SetActive(false);
    bottomTip->Object()->SetActive(false);
    mainIcon->Show(mainIconName);
    price->SetText("???");
    dailyGems->SetText(ToText(gemsNum));
    // A card with 25 gems a day shows 750 here. An unowned lifetime card has no fixed number of
    // days, so its total is blanked further down.
    totalGems->SetText(Format(ScriptLocalization::Get("SceneUI/TumlinsPackShop/TotalGems"), gemsNum * kCardDays));
    bottomTip->SetText(ScriptLocalization::Get("SceneUI/TumlinsPackShop/MonthCardTip7"));
    tip2->SetText(ScriptLocalization::Get("SceneUI/TumlinsPackShop/MonthCardTip1"));
    title->SetText(ScriptLocalization::Get(thirtyDays ? "SceneUI/PremiumShop/MonthlyCardTitle"
                                                      : "SceneUI/PremiumShop/LifetimeCardTitle"));
    if (thirtyDays) {
        const auto sales = SalesPackSystem::Instance();
        // The pass's own end is used when there is a pass and its end is known. Otherwise the
        // window runs 30 days from the last UTC midnight: at 15:00 that leaves 29 days and 9
        // hours.
        endTime = DailyPass::Instance() && sales->monthLeftTime != DateTime::MinValue()
                      ? sales->monthLeftTime
                      : DateTime::UtcNow().Date().AddDays(kCardDays);
    }
    SetButtonSprite("Leaf Button Blue Big");
    if (owned) {
        // An owned card sells nothing, so its button earns no points.
        CumulativePaymentManager::TryHideCumulativePoint(button->Object());
        bottomTip->Object()->SetActive(true);
        tip1->SetText(ScriptLocalization::Get("SceneUI/TumlinsPackShop/MonthCardTip6"));
        rewards->SetActive(false);
        tip2->Object()->SetActive(false);
        countDownHolder->SetActive(thirtyDays);
        price->SetText(ScriptLocalization::Get(collectedToday ? "TaskResult/Received" : "Dialogs/Messaging_Claim"));
        SetButtonSprite(collectedToday ? "Leaf Button grey Big" : "Leaf Button Green Big");
        // The owned card is complete here. Going on would ask the store for a price and write it
        // over the claim text on the button.
        return;
    }
    if (def) {
        Billing::SearchPriceInfoAsync_One(def, Bind(this, [this](const BillingPriceInfo& info) {
                                              // The store may answer after the card has been
                                              // collected, and the button's text then has to stay.
                                              // The check compares translated texts, so it must
                                              // use the same term that ClickBtn and the owned
                                              // branch write.
                                              if (price->GetText() != ScriptLocalization::Get("TaskResult/Received"))
                                                  price->SetText(info.Price);
                                          }));
        CumulativePaymentManager::TryShowCumulativePoint(button->Object(), def->SaveID);
    }
    rewards->SetActive(true);
    tip1->SetText(ScriptLocalization::Get("SceneUI/TumlinsPackShop/MonthCardTip2"));
    tip2->Object()->SetActive(true);
    if (!thirtyDays)
        totalGems->SetText("");
    // A reward with an empty name hides its slot, so a product with a single reward shows one slot
    // and one with none shows neither.
    sp1->Object()->SetActive(!sp1RewardName.empty());
    if (!sp1RewardName.empty())
        sp1->SetRewardItem(UIGlobal::GetGiftRewardShowPrefabName(sp1RewardName), sp1RewardNum);
    sp2->Object()->SetActive(!sp2RewardName.empty());
    if (!sp2RewardName.empty())
        sp2->SetRewardItem(UIGlobal::GetGiftRewardShowPrefabName(sp2RewardName), sp2RewardNum);
    tip3->Object()->SetActive(true);
    tip3->SetText(ScriptLocalization::Get(thirtyDays ? "SceneUI/TumlinsPackShop/MonthCardTip3"
                                                     : "SceneUI/TumlinsPackShop/MonthCardTip4"));
}

void UIPanel_SalesPackMonthCardSlot::SetNotConnected(const std::string& iconName) {
    // The full refresh is used to reset the card to its unowned look with its title and icon. The
    // lines after it then hide the tips and rewards and show the waiting clock.
    RefreshSlotUI(nullptr, iconName, false, false, false, "", 0, "", 0, 0);
    for (const auto& label : {tip1, tip2, tip3})
        label->Object()->SetActive(false);
    rewards->SetActive(false);
    price->SetText("");
    loading->SetActive(true);
    // This comes after RefreshSlotUI, which clears the flag. While it is set, ClickBtn ignores
    // clicks, which matters because the card has no product to buy.
    isNeedCardData = true;
}

void UIPanel_SalesPackMonthCardSlot::SetOnlyDef(const Shared<PremiumCurrencyPackDefinition>& /*definition*/,
                                                const std::string& mainIconNam, const std::string& sp1RewardName,
                                                int sp1RewardNum, const std::string& sp2RewardName, int sp2RewardNum,
                                                int gemsNum) {
    // Without the product the card asks the store for no price and earns no points.
    RefreshSlotUI(nullptr, mainIconNam, false, false, false, sp1RewardName, sp1RewardNum, sp2RewardName, sp2RewardNum,
                  gemsNum);
    // The rewards and gems stay visible, but the price is removed and the clock shown. As in
    // SetNotConnected, these lines must follow the refresh that would undo them.
    price->SetText("");
    loading->SetActive(true);
    isNeedCardData = true;
}

void UIPanel_SalesPackMonthCardSlot::SetButtonSprite(const std::string& spriteName) {
    GameUi::SetStyle(button, UIGlobal::GetUIBtnTypeOfSprite(spriteName));
}

void UIPanel_SalesPackMonthCardSlot::Update() {
    // The countdown runs on an owned 30-day card; a lifetime card has no end, and an unowned card
    // shows no clock.
    if (!is30days || !isPay)
        return;
    const DateTime now = DateTime::UtcNow();
    countDown->SetText(OfferTime::Letters(endTime - now, 3));
    // Past the end, the pass is cleared only while the panel is found open; until then just the
    // countdown text is written.
    if (endTime > now || !OpenPanel())
        return;
    // The pass has ended.
    DailyPass::Clear();
    // Set here and not left to RefreshSlotUI, so that the expiry does not run again in the next
    // frame when there is no product to refresh the card with.
    isPay = false;
    if (const auto product = PremiumCurrencyPackDefinition::GetMonthlyCardDefinition()) {
        const auto [prefabName_1, num_1] = BundleItemOf(*product, 0);
        const auto [prefabName_2, num_2] = BundleItemOf(*product, 1);
        // The card goes back to being for sale, with the daily gems of a player without a pass.
        // RefreshSlotUI asks for the price again.
        RefreshSlotUI(product, "PremiumPack_VeryLarge", true, false, false, prefabName_1, num_1, prefabName_2, num_2,
                      kGemsWithoutPass);
    }
}

void UIPanel_SalesPackMonthCardSlot::ClickBtn() {
    // A waiting card was filled without a product, so it has to stop before the purchase below.
    if (isNeedCardData)
        return;
    if (!isPay) {
        Billing::TryMakePurchase(definition);
        return;
    }
    if (isCollectedToday) {
        Toast::ShowTip(ScriptLocalization::Get("Dialogs/DailyPassClaimed") +
                           ScriptLocalization::Get("Dialogs/DailyPassCollect_ComeBack"),
                       InfoTextColorID::Red, TextTypeID::Text);
        return;
    }
    // The 30-day card counts as collected once its dialog has been called. For a lifetime card
    // PremiumShopSystem reports whether it gave today's gems, and a card without a product gives
    // nothing.
    bool collected = false;
    if (is30days) {
        DailyPass::ShowDailyGemsCollectedDialogAndTryGiveGems();
        collected = true;
    } else if (definition) {
        collected = PremiumShopSystem::Instance()->TryGiveTodayGemsReward(definition->SaveID);
    }
    // The HUD is refreshed even when nothing was collected; the rest is done only after a
    // successful collection.
    RefreshHudSales();
    if (!collected)
        return;
    // The tabs are built anew, so that the month card tab's pip follows what is left to collect.
    if (const auto panel = OpenPanel())
        panel->ResetAllInfo(true);
    // The save is requested after the gems were given, so that it takes in the collection.
    SaveSet::Request(0);
    // The card is also set by hand, so that it shows the collected state and turns down a second
    // click even if no open panel was found to refresh it.
    isCollectedToday = true;
    SetButtonSprite("Leaf Button grey Big");
    price->SetText(ScriptLocalization::Get("TaskResult/Received"));
    pip->SetActive(false);
}

// Past the end of the bundle this gives a count of 0 instead of reading beyond the list, so
// callers can ask for items 0 and 1 of a product that has fewer.
std::pair<std::string, int> BundleItemOf(const PremiumCurrencyPackDefinition& product, size_t index) {
    if (index >= product.BundleItems.size())
        return {"", 0};
    return {product.BundleItems[index].BundleItemID, product.BundleItems[index].Amount};
}

// --- The month card page ---

Ref<UIPanel_SalesPackMonthCard> UIPanel_SalesPackMonthCard::Create(const UiNode& parent) {
    // The page is not made through MakePage, because it has no title or countdown of its own; each
    // card carries both.
    const UiNode page = parent.Column("MonthCards").Size(kPageWidth, kPageHeight).Gap(10).Align(Side::Top).Hidden();
    const auto cards = page.Add<UIPanel_SalesPackMonthCard>();
    const UiNode row = page.Row("Cards").Gap(16);
    cards->MonthCard_30days = UIPanel_SalesPackMonthCardSlot::Create(row, "Card30Days");
    cards->MonthCard_forever_1 = UIPanel_SalesPackMonthCardSlot::Create(row, "CardForever1");
    cards->MonthCard_forever_2 = UIPanel_SalesPackMonthCardSlot::Create(row, "CardForever2");
    cards->tip = page.Small("", "Tip").FontSize(24).MaxSize(980, 60);
    // Until the shop's lifetime cards fill them, the two cards wait for them.
    cards->RefreshUI_NotConnected();
    return cards;
}

void UIPanel_SalesPackMonthCard::Refresh() {
    const auto sales = SalesPackSystem::Instance();
    if (const auto product = PremiumCurrencyPackDefinition::GetMonthlyCardDefinition()) {
        const auto pass = DailyPass::Instance();
        const auto [prefabName_1, num_1] = BundleItemOf(*product, 0);
        const auto [prefabName_2, num_2] = BundleItemOf(*product, 1);
        // The card is filled with or without a pass. Without one it is unowned, not collected,
        // with 0 days collected and 25 gems a day; with one the values come from the pass.
        RefreshUI_30DaysCard(product, pass != nullptr, pass && pass->CollectedToday(), pass ? pass->DaysCollected : 0,
                             pass ? pass->GemsPerDay : kGemsWithoutPass, prefabName_1, num_1, prefabName_2, num_2);
    }
    // The lifetime cards are products of the shop with their purchase stamps, so their data is always there. With
    // fewer than two the cards stay as they were and the page is not marked seen.
    const auto shop = PremiumShopSystem::Instance();
    auto cards = PremiumShopSystem::PermanentCardDefList();
    if (cards.size() < 2)
        return;
    // Sorting by save id fixes which lifetime card goes to which place, whatever order the list
    // comes in. Without it the two cards could change places between refreshes.
    std::ranges::sort(cards, {}, [](const auto& card) { return card->SaveID; });
    if (const int count = shop->PermanentCardCount(); count == Lists::Count(cards) && count > 0) {
        // A card may list fewer than two gifts; a missing one is replaced by a reward with a count
        // of 0 instead of an index past the end.
        const auto gift = [](const PremiumCurrencyPackDefinition& card, size_t index) {
            return index < card.GiftRewards.size() ? card.GiftRewards[index] : GiftReward{"", 0};
        };
        // Card i is shown by refresh function i, each with its own icon. The loop runs over this
        // array, so cards past the second are left out.
        const std::array refresh = {&UIPanel_SalesPackMonthCard::RefreshUI_forever_1,
                                    &UIPanel_SalesPackMonthCard::RefreshUI_forever_2};
        for (size_t i = 0; i < refresh.size(); ++i) {
            const auto& card = cards[i];
            const bool isBuyPermanentCard = shop->HasPaidPermanentCard(card->SaveID);
            (this->*refresh[i])(card, isBuyPermanentCard, shop->HasCollectedPermanentCardToday(card->SaveID),
                                card->NumberOfGems, gift(*card, 0).name, gift(*card, 0).num, gift(*card, 1).name,
                                gift(*card, 1).num);
        }
    }
    // The page is marked as seen before the HUD is refreshed, so that the button is drawn with the
    // new mark.
    MMUtils::SetBool(SalesPackSystem::monthPipStr, true);
    RefreshHudSales();
    sales->isRefresh30daysCard = false;
}

void UIPanel_SalesPackMonthCard::RefreshUI_30DaysCard(const Shared<PremiumCurrencyPackDefinition>& definition,
                                                      bool isBuy30DaysCard, bool isCollected30DaysCard,
                                                      int /*collectNum30DaysCard*/, int gemsNum30DaysCard,
                                                      const std::string& prefabName_1, int num_1,
                                                      const std::string& prefabName_2, int num_2) {
    // This shared tip below the cards is written with the 30-day card, so it stays blank until
    // that card has been filled once.
    tip->SetText(ScriptLocalization::Get("SceneUI/TumlinsPackShop/MonthCardTip5"));
    MonthCard_30days->RefreshSlotUI(definition, "PremiumPack_VeryLarge", true, isBuy30DaysCard, isCollected30DaysCard,
                                    prefabName_1, num_1, prefabName_2, num_2, gemsNum30DaysCard);
}

void UIPanel_SalesPackMonthCard::RefreshUI_forever_1(const Shared<PremiumCurrencyPackDefinition>& definition,
                                                     bool isBuyMonthCard_1, bool isCollectedMonthCard_1, int gemsNum,
                                                     const std::string& prefabName_1, int num_1,
                                                     const std::string& prefabName_2, int num_2) {
    MonthCard_forever_1->RefreshSlotUI(definition, "PremiumPack_Large", false, isBuyMonthCard_1, isCollectedMonthCard_1,
                                       prefabName_1, num_1, prefabName_2, num_2, gemsNum);
}

void UIPanel_SalesPackMonthCard::RefreshUI_forever_2(const Shared<PremiumCurrencyPackDefinition>& definition,
                                                     bool isBuyMonthCard_2, bool isCollectedMonthCard_2, int gemsNum,
                                                     const std::string& prefabName_1, int num_1,
                                                     const std::string& prefabName_2, int num_2) {
    MonthCard_forever_2->RefreshSlotUI(definition, "PremiumPack_Medium", false, isBuyMonthCard_2,
                                       isCollectedMonthCard_2, prefabName_1, num_1, prefabName_2, num_2, gemsNum);
}

void UIPanel_SalesPackMonthCard::RefreshUI_NotConnected() {
    MonthCard_forever_1->SetNotConnected("PremiumPack_Large");
    MonthCard_forever_2->SetNotConnected("PremiumPack_Medium");
}

void UIPanel_SalesPackMonthCard::RefreshUI_OnlyDef_1(const Shared<PremiumCurrencyPackDefinition>& definition,
                                                     int gemsNum, const std::string& prefabName_1, int num_1,
                                                     const std::string& prefabName_2, int num_2) {
    MonthCard_forever_1->SetOnlyDef(definition, "PremiumPack_Large", prefabName_1, num_1, prefabName_2, num_2, gemsNum);
}

void UIPanel_SalesPackMonthCard::RefreshUI_OnlyDef_2(const Shared<PremiumCurrencyPackDefinition>& definition,
                                                     int gemsNum, const std::string& prefabName_1, int num_1,
                                                     const std::string& prefabName_2, int num_2) {
    MonthCard_forever_2->SetOnlyDef(definition, "PremiumPack_Medium", prefabName_1, num_1, prefabName_2, num_2,
                                    gemsNum);
}

void UIPanel_SalesPackMonthCard::SetPip(int pos, bool isOn) {
    // Positions 0, 1 and 2 are the cards from left to right; other positions are ignored.
    if (pos == 0)
        MonthCard_30days->SetPip(isOn);
    else if (pos == 1)
        MonthCard_forever_1->SetPip(isOn);
    else if (pos == 2)
        MonthCard_forever_2->SetPip(isOn);
}

// --- The panel ---

void UIPanel_SalesPackIntegration::Build(PanelBuilder<UIPanel_SalesPackIntegration>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.Dialog("SceneUI/TumlinsPackShop/Title", &PopupUIBase::ClickCloseBtnEvent, 1400);
    const UiNode row = body.Row("Main").Gap(16).Align(Side::Top);
    ui->tabs = row.ScrollColumn("Tabs", 640).Gap(12);
    const UiNode pages = row.Box("Pages", 1010, 660);
    // The four pages are made once and kept for the life of the panel. Later refreshes rebuild
    // only the tabs and the rows inside the pages.
    ui->uIPanel_SpiritGiftBag = UIPanel_SpiritGiftBag::Create(pages);
    ui->uIPanel_SuperValuePack = UIPanel_SuperValuePack::Create(pages);
    ui->uIPanel_ThemeStore = UIPanel_ThemeStore::Create(pages);
    ui->uIPanel_MonthCard = UIPanel_SalesPackMonthCard::Create(pages);
}

void UIPanel_SalesPackIntegration::InitPanel() {
    PopupUIBase::InitPanel();
    // Asks the next OnRefresh to build the tabs and open the default one.
    needReset = true;
}

void UIPanel_SalesPackIntegration::OnRefresh() {
    BringCurrenciesToFront(CurrentPackType == SalesPackType::Store);
    const auto sales = Sales();
    // The list of packs is brought up to date before the tabs are built from it: removed packs are
    // dropped first, and the increment pack is closed when there is no current offer pack.
    if (sales->isRemoved)
        sales->RefreshShowList();
    if (const auto offers = OfferPackManager::Instance(); !offers->GetCurentOfferPack())
        sales->CloseIncrementPack();
    // The flag is read and cleared in one step, so only the first refresh after InitPanel jumps to
    // the default tab. Later refreshes leave the player on the tab they chose.
    if (std::exchange(needReset, false)) {
        RefreshInfo(true);
        ChangeTab(defineIndex, true, true);
    }
}

void UIPanel_SalesPackIntegration::OnRemove() {
    // The HUD's currency buttons outlive this panel, so their depth is put back here; otherwise
    // they would stay in front after a visit to the store page.
    BringCurrenciesToFront(false);
    PopupUIBase::OnRemove();
}

void UIPanel_SalesPackIntegration::ResetAllInfo(bool resetCurrentTab) {
    // The two calls belong together, as new tabs start unchecked. With true, the current tab and
    // the scroll positions are kept; with false, the default tab opens and both views go back to
    // the start.
    RefreshInfo(!resetCurrentTab);
    ChangeTab(resetCurrentTab ? CurrentTabIndex : defineIndex, true, !resetCurrentTab);
}

// Pack lists, stores and month cards get a tab; the gift bags are sold through their own HUD buttons.
void UIPanel_SalesPackIntegration::RefreshInfo(bool resetScrollView) {
    // The old tabs are removed first, or the column would hold two sets after a rebuild.
    for (const auto& item : switchButtonItems)
        DestroyImmediate(item->Object());
    switchButtonItems.clear();
    const auto& packs = Sales()->ShowSalesPackList;
    for (size_t i = 0; i < packs.size(); ++i) {
        const SalesPackType type = packs[i]->PackType;
        if (type != SalesPackType::PackList && type != SalesPackType::Store && type != SalesPackType::Monthcard)
            continue;
        // A tab is numbered by the pack's place in the whole list, not among the tabs. With a gift
        // bag, a pack list and a store in that order, the tabs are Tab1 and Tab2, and ChangeTab
        // can use the number directly as a list index.
        const auto tab = UI_SalesPackSwitchButton_Item::Create(UiNode(tabs, this), static_cast<int>(i));
        const bool monthCard = type == SalesPackType::Monthcard;
        // A month card pack without a title of its own borrows the title of the monthly card.
        const std::string titleTerm =
            packs[i]->Title.empty() && monthCard ? "SceneUI/PremiumShop/MonthlyCardTitle" : packs[i]->Title;
        // The tab starts unchecked; the ChangeTab that follows a rebuild marks the current one.
        tab->SetInfo(ScriptLocalization::Get(titleTerm), false, monthCard);
        const int index = static_cast<int>(i);
        // A click is not forced, so a click on the tab already shown does not refresh its page or
        // move its scroll view.
        tab->OnClickCB(Bind(this, [this, index] { ChangeTab(index, false, true); }));
        if (monthCard) {
            bool waiting = false;
            tab->SetPip(Sales()->isNeedMonthCardPip(waiting));
        }
        switchButtonItems.push_back(tab);
        // The first pack that gets a tab becomes the default. It is set once and kept through
        // later rebuilds.
        if (defineIndex == -1)
            defineIndex = index;
    }
    if (resetScrollView)
        if (const Ref<ScrollView> view = tabs->GetComponentInParent<ScrollView>())
            view->SetFraction(0);
}

void UIPanel_SalesPackIntegration::ChangeTab(int salesPackIndex, bool force, bool resetScrollView) {
    const auto& packs = Sales()->ShowSalesPackList;
    // An index outside the list changes nothing: -1 when no pack got a tab, or 3 after the list
    // shrank from four packs to three. The force flag only lifts the check against the current
    // tab, which a rebuild needs.
    if (packs.empty() || salesPackIndex < 0 || salesPackIndex >= static_cast<int>(packs.size()) ||
        (!force && salesPackIndex == CurrentTabIndex))
        return;
    SwitchUIPanel(packs[salesPackIndex], salesPackIndex, resetScrollView);
    // A gift bag has no tab in this column, so choosing one leaves the tabs unchecked.
    for (const auto& tab : switchButtonItems)
        tab->ChangeBtnState(tab->Object()->Name() == Concat("Tab", salesPackIndex));
}

void UIPanel_SalesPackIntegration::SwitchUIPanel(const Shared<SalesPackData_Base>& packData, int salesPackIndex,
                                                 bool resetScrollView) {
    // The current index and type are stored before the page is filled, because OnRefresh,
    // ResetAllInfo and RefreshInfoIncrement rely on them later.
    CurrentTabIndex = salesPackIndex;
    CurrentPackType = packData->PackType;
    const SalesPackType type = packData->PackType;
    // A single pack and an increment pack share the gift bag page. The other types have a page
    // each, and one page shows at a time.
    uIPanel_SpiritGiftBag->Object()->SetActive(type == SalesPackType::OnePack || type == SalesPackType::Increment);
    uIPanel_SuperValuePack->Object()->SetActive(type == SalesPackType::PackList);
    uIPanel_ThemeStore->Object()->SetActive(type == SalesPackType::Store);
    uIPanel_MonthCard->Object()->SetActive(type == SalesPackType::Monthcard);
    // The gem and coin buttons are raised or lowered on each switch, so leaving the store for
    // another page puts them back.
    BringCurrenciesToFront(type == SalesPackType::Store);
    switch (type) {
    case SalesPackType::OnePack: uIPanel_SpiritGiftBag->RefreshPanel_SpiritGiftBag(packData); break;
    case SalesPackType::PackList: uIPanel_SuperValuePack->RefreshPanel_SuperValuePack(packData, resetScrollView); break;
    case SalesPackType::Store: uIPanel_ThemeStore->RefreshPanel_ThemeStore(packData, resetScrollView); break;
    case SalesPackType::Increment:
        uIPanel_SpiritGiftBag->RefreshPanel_Increment(packData);
        // Showing the increment pack counts as seeing it. The mark is written before the HUD is
        // refreshed, so that its button can follow it.
        MMUtils::SetBool(SalesPackSystem::incrementPipStr, true);
        RefreshHudSales();
        break;
    case SalesPackType::Monthcard: uIPanel_MonthCard->Refresh(); break;
    }
}

void UIPanel_SalesPackIntegration::RefreshInfoIncrement() {
    // The gift bag page also shows single packs, so being visible is not enough; the type must
    // match too, or a paid step would replace a single pack on the page.
    if (uIPanel_SpiritGiftBag->Object()->IsActiveSelf() && CurrentPackType == SalesPackType::Increment)
        uIPanel_SpiritGiftBag->RefreshInfoIncrement();
}

void UIPanel_SalesPackIntegration::OnCreate() {
    // Only the panel that the panel system holds open hears what its rules raise.
    SalesPackSystem::OnPanelReset.Add(this, [this](bool resetCurrentTab) {
        if (Ref<PopupUIBase> open; UIManager::Instance()->TryGetUI(SalesPackSystem::PanelKey, open) && &*open == this)
            ResetAllInfo(resetCurrentTab);
    });
    SalesPackSystem::OnIncrementPaid.Add(this, [this]() {
        if (Ref<PopupUIBase> open; UIManager::Instance()->TryGetUI(SalesPackSystem::PanelKey, open) && &*open == this)
            RefreshInfoIncrement();
    });
    DailyPass::OnBoughtWhileShown.Add(this, [this](const Shared<PremiumCurrencyPackDefinition>& def) {
        Ref<Oxa::UI::UIBase> open;
        const auto pass = DailyPass::Instance();
        // Without a pass there are no gems or days to show, and the purchase then leaves the page
        // as it is.
        if (!pass || !UIManager::Instance()->TryGetUI(SalesPackSystem::PanelKey, open) || !(open == this))
            return;
        const auto [prefabName_1, num_1] = BundleItemOf(*def, 0);
        const auto [prefabName_2, num_2] = BundleItemOf(*def, 1);
        // The card turns to owned and not yet collected at once, so the player can claim the first
        // day's gems without reopening the page.
        uIPanel_MonthCard->RefreshUI_30DaysCard(def, true, false, pass->DaysCollected, pass->GemsPerDay, prefabName_1,
                                                num_1, prefabName_2, num_2);
    });
}
