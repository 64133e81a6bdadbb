/*
 * Puts up the panels that sell energy and shop items for gems, give energy for an ad, and switch
 * double energy on and announce it. The static Build methods lay out the widgets and store them in
 * the panel's fields, and the OnShowUI overrides fill in texts and prices when a panel opens.
 * Prices and stock are held by the shared VorivTwoActivity, so its pack data is refreshed before a
 * price is read from it. A gem purchase checks the premium balance, lets the activity carry out
 * the buy, and only then starts effects or redraws. The board panel may be absent, so whatever
 * touches it first asks whether it is shown.
 */
#include "game/minigame/host/panels/UIPanel_VorivTwo_Energy.h"

#include "game/core/patterns/SystemMonoEvent.h"
#include "game/core/time/SecondTick.h"
#include "game/economy/currency/Currencies.h"
#include "game/minigame/engine/ExtensionTool.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/engine/VorivTwoSystem.h"
#include "game/minigame/host/AssetSystem.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/VorivTwoEnergy.h"
#include "game/minigame/host/VorivTwoTool.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo_ShowTip.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

using namespace MiniGame::VorivTwo;

REGISTER_PANEL("Vgui/UIPanel_VorivTwo_EnergyPopup", UIPanel_VorivTwo_EnergyPopup);
// UIPanelData_VorivTwo_Energy spells out this same path, so the two strings have to change
// together.
REGISTER_PANEL("Vgui/UIPanel_VorivTwo_EnergyShop", UIPanel_VorivTwo_EnergyShop);
REGISTER_PANEL("Vgui/UIPanel_VorivTwo_DoubleEnergyTip", UIPanel_VorivTwo_DoubleEnergyTip);
// UIPanel_VorivTwo_DoubleEnergyTip::Get opens the notice by this path, so a rename has to reach
// that call too.
REGISTER_PANEL("Vgui/UIPanel_VorivTwo_ShowDoubleEnergyActive", UIPanel_VorivTwo_ShowDoubleEnergyActive);

namespace {

// The gem price of an item that the item table does not define.
constexpr int kUnknownItemCost = 99;

// Callers use the result without a null check, so these panels need the activity instance to exist
// for as long as they are open.
Ref<VorivTwoActivity> ShopHost() {
    return VorivTwoActivity::Instance();
}

// Gives null while the board panel is not shown. The popup has no controller of its own and passes
// this result on as it is, whereas the shop keeps the controller that came with its panel data.
VorivController* ShopBoardController() {
    const Ref<UIPanel_VorivTwo> board = UIPanel_VorivTwo::Shown();
    return board ? board->Controller() : nullptr;
}

// Energy icons fly into the board's energy count.
void FlyEnergy(int count, Vec3 from) {
    // The effect needs the board's group as parent and its energy count as target, so without a
    // shown board it is skipped. The callers have granted the energy before they come here, so
    // only the animation is lost.
    if (const Ref<UIPanel_VorivTwo> board = UIPanel_VorivTwo::Shown()) {
        board->RefreshGems();
        VorivTwoTool::CreateVorivTwoItemFlyingEffect(VorivTwoEnergy::kCurrencyName, count, board->_mainGroup->Object(),
                                                     from, board->EnergyTrans->Position());
    }
}

// The event is sent even when the first activity part or its map data is absent; the level name is
// then an empty string.
void TrackShop(const std::string& catalog, int cost) {
    const auto part = ShopHost()->activityPart1;
    const std::string level = part && part->MapData ? part->MapData->LevelName : std::string();
    Oxa::Analytics::AnalyticsUtils::TrackActivityEvent(level, catalog, static_cast<float>(cost), false);
}

} // namespace

// A null board leaves the controller reference empty. The shop turns an empty reference back into
// a null pointer whenever it calls the activity.
UIPanelData_VorivTwo_Energy::UIPanelData_VorivTwo_Energy(VorivController* board, UIShowLayer layer,
                                                         const std::string& uniqueID)
    : UIPanelDataBase("Vgui/UIPanel_VorivTwo_EnergyShop", layer, uniqueID),
      controller(board ? Ref<VorivController>(board) : Ref<VorivController>()) {}

void UIPanel_VorivTwo_EnergyPopup::Build(PanelBuilder<UIPanel_VorivTwo_EnergyPopup>& ui) {
    const UiNode mask = ui.Mask(&UIPanel_VorivTwo_EnergyPopup::Hide, "MaskGroup", "MaskBtn");
    ui->maskBtn = mask.Find("MaskBtn").Object();
    const UiNode body = ui.Sheet("MainGroup", "Dialogs/Voriv2/EnergyPack", &UIPanel_VorivTwo_EnergyPopup::Hide, 760);
    // The title belongs to the sheet's ribbon, outside the body that Sheet returns, so the search
    // starts one node up.
    ui->titleText = body.Up().Find("Ribbon/Title").Object()->GetComponent<Label>();
    const UiNode energy = body.Row("Energy").Gap(10);
    energy.Image("EnergyIcon", Picture("VorivTwoEnergy"), 120);
    ui->energyText = energy.Number("EnergyCount", "100").FontSize(72);
    const UiNode gems = body.PriceButton("Gems", &UIPanel_VorivTwo_EnergyPopup::BuyWithGems, ButtonStyle::Green);
    ui->gemsBtn = gems;
    ui->gemsBtnText = Ref<PriceButton>(gems)->amount;
    ui->tipText = body.Small("Dialogs/Voriv2/Freeenergy", "Tip");
    const UiNode ad = body.Button("Ad", "Script/Rewarded_Ask_Confirm_Button", &UIPanel_VorivTwo_EnergyPopup::WatchAd,
                                  ButtonStyle::Blue);
    ui->adBtn = ad;
    ui->adBtnText = Ref<Label>(ad);
}

Routine UIPanel_VorivTwo_EnergyPopup::OnShowUI() {
    const Ref<VorivTwoActivity> host = ShopHost();
    // This has to come before the price is read below, so that the button shows the price of the
    // refreshed pack data.
    host->RefreshEnergyPackData(ShopBoardController());
    titleText->SetText(ScriptLocalization::Get("Dialogs/Voriv2/EnergyPack"));
    // This is only the text on the panel. BuyWithGems passes a card index and no amount, so a
    // change of the granted energy has to be repeated here by hand.
    energyText->SetText("100");
    gemsBtn->GetComponent<PriceButton>()->SetPrice(ToText(host->EnergyCard1Cost()), Picture("VorivTwoGems"));
    tipText->SetText(ScriptLocalization::Get("Dialogs/Voriv2/Freeenergy"));
    adBtnText->SetText(ScriptLocalization::Get("Script/Rewarded_Ask_Confirm_Button"));
    co_await VguiPanelBase::OnShowUI();
}

// The price is read again at the press rather than taken from the button's text, so the balance is
// checked against the activity's current price.
void UIPanel_VorivTwo_EnergyPopup::BuyWithGems() {
    const Ref<VorivTwoActivity> host = ShopHost();
    const int cost = host->EnergyCard1Cost();
    if (!Currencies::CanAfford(CurrencyID::Premium, cost)) {
        // A player short of gems is led to the pack offer, and this popup is not hidden.
        host->OpenCurrentPack(ShopBoardController());
        return;
    }
    host->BuyEnergyCard(0);
    Hide();
    // The 6 goes to the flying effect alone and says nothing of the energy bought, which is shown
    // as 100. FlyEnergy works on the board and not on this panel, so it can follow Hide. The popup
    // has no card to start from and passes a default position.
    FlyEnergy(6, {});
}

void UIPanel_VorivTwo_EnergyPopup::WatchAd() {
    if (!AdManager::CanShowAD_Normal())
        return;
    // The energy is claimed inside the callback and not after the PlayAd call, so nothing is
    // granted and the popup stays open until the ad manager runs it.
    AdManager::PlayAd(ADTag::VorivTwoEnergy, Bind(this, [this] {
                          VorivTwoActivity::ClaimAdEnergy();
                          Hide();
                          FlyEnergy(6, {});
                      }));
}

void UIPanel_VorivTwo_EnergyPopup::Hide() {
    UIManager::Instance()->HideUI(this);
}

void VorivTwoUI_EnergyShop_Energy::SetCard(const std::string& titleKey, int count, int cost, Action<> buyCB) {
    txt_title->SetText(ScriptLocalization::Get(titleKey));
    txt_count->SetText(ToText(count));
    btn_buy->GetComponent<PriceButton>()->SetPrice(ToText(cost), Picture("VorivTwoGems"));
    // RefreshUI sets the same card again and again. Without the clearing, a card set three times
    // would hold three callbacks, and one press would buy three times.
    btn_buy->onClick.Clear();
    btn_buy->onClick.Add(std::move(buyCB));
}

void VorivTwoUI_EnergyShop_Card::SetCard(const std::string& prefabName, int count, Action<> buyCB) {
    // The icon is rebuilt only when the card changes to another item. When a purchase takes the
    // count from 3 to 2, the card is set again with the same name and keeps its icon, and only the
    // texts and callbacks are renewed.
    if (!selectShowItemGO || lastShowItemPrefab != prefabName) {
        if (selectShowItemGO)
            Destroy(selectShowItemGO);
        selectShowItemGO = AssetSystem::ShowIcon(prefabName, itemRoot, 110);
        lastShowItemPrefab = prefabName;
    }
    txt_Count->SetText(Text::Replace(ScriptLocalization::Get("Obj/EventXmas/Remaining"), "{0}", ToText(count)));
    // An item missing from the table is still offered, at the fallback price. BuyItem checks the
    // balance against the same number.
    const Shared<VorivItemConfig> item = VorivItemConfig::Find(prefabName);
    btn_Buy->GetComponent<PriceButton>()->SetPrice(ToText(item ? item->PriceGems : kUnknownItemCost),
                                                   Picture("VorivTwoGems"));
    btn_Question->onClick.Clear();
    // The handler takes the name from the card at the moment of the press, so the tip matches the
    // icon on display.
    btn_Question->onClick.Add(this, [this] {
        if (!lastShowItemPrefab.empty())
            UIManager::Instance()->ShowUI(MakeShared<UIPanelData_VorivTwo_ShowTip>(lastShowItemPrefab));
    });
    btn_Buy->onClick.Clear();
    btn_Buy->onClick.Add(std::move(buyCB));
}

void VorivTwoUI_EnergyShop_Tab::SetTab(bool show) {
    showGO->SetActive(show);
    hideGO->SetActive(!show);
}

void UIPanel_VorivTwo_EnergyShop::Build(PanelBuilder<UIPanel_VorivTwo_EnergyShop>& ui) {
    // The mask gets an empty action here, unlike the popup's mask, which hides its panel. Closing
    // the shop is wired through the sheet's Hide action instead.
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode body = ui.Sheet("MainGroup", "Obj/VorivTwo/Shop/Title", &UIPanel_VorivTwo_EnergyShop::Hide, 1100);
    ui->btn_Close = body.Up().Find("Close").Object();
    const UiNode tabRow = body.Row("Tabs").Gap(10);
    const std::array<const char*, 2> tabTerms{"Dialogs/Voriv2/EnergyPack", "Obj/VorivTwo/Shop/Items"};
    // The tab number is also the index into tabTerms, tabBtns and tabs and the page number given
    // to RefreshUI, so a third tab needs all of them extended.
    for (int i = 0; i < 2; ++i) {
        const UiNode tab = tabRow.Box(Concat("Tab", i), 300, 84).OnClick([panel = ui.Panel(), i] {
            // A press on the tab already open is ignored, which spares a redraw of the same page.
            if (panel->tabIndex != i)
                panel->RefreshUI(i);
        });
        const Ref<VorivTwoUI_EnergyShop_Tab> look = tab.Object()->AddComponent<VorivTwoUI_EnergyShop_Tab>();
        look->hideGO = tab.Layer("Off").Background(Picture("Theme_TabOff"));
        look->showGO = tab.Layer("On").Background(Picture("Theme_TabOn"));
        tab.Label("Label").Term(tabTerms[i]).OneLine();
        ui->tabBtns[i] = tab.Object()->GetComponent<Button>();
        ui->tabs[i] = look;
    }
    ui->txt_Desc = body.Small("", "Refresh");
    ui->EnergyRoot = body.Row("EnergyRoot").Gap(40);
    for (int i = 0; i < 2; ++i) {
        // Object names count from 1 while the array counts from 0: index 0 is EnergyCard1 with an
        // icon of 120, and index 1 is EnergyCard2 with an icon of 150.
        const UiNode card = UiNode(ui->EnergyRoot).Card(Concat("EnergyCard", i + 1)).Gap(8).Width(320);
        const Ref<VorivTwoUI_EnergyShop_Energy> energy = card.Object()->AddComponent<VorivTwoUI_EnergyShop_Energy>();
        energy->txt_title = card.Text("", "Title");
        card.Image("Icon", Picture("VorivTwoEnergy"), 120 + i * 30);
        energy->txt_count = card.Number("Count").FontSize(48);
        energy->btn_buy = card.PriceButton("Buy").Object()->GetComponent<Button>();
        ui->energyCards[i] = energy;
    }
    ui->ShopRoot = body.Grid("ShopRoot", 4).Gap(16);
    // Both the fixed card and the six stock cards come from this builder. It leaves the texts
    // empty and the buttons without an action; the card's SetCard supplies them when the items
    // page is drawn.
    const auto itemCard = [&](const std::string& name) {
        const UiNode card = UiNode(ui->ShopRoot).Card(name).Gap(6).Width(220);
        const Ref<VorivTwoUI_EnergyShop_Card> shop = card.Object()->AddComponent<VorivTwoUI_EnergyShop_Card>();
        // The fixed card stands out in yellow.
        const bool fixed = name == "FirstCard";
        shop->bg_yellow = card.Layer("BgYellow").Background(Picture("Theme_TabOn"), Theme::kGold).Alpha(0.45f);
        shop->bg_white = card.Layer("BgWhite").Background(Picture("Theme_TabOn"));
        shop->bg_yellow->SetActive(fixed);
        shop->bg_white->SetActive(!fixed);
        const UiNode item = card.Box("Item", 120, 120);
        shop->itemRoot = item.Box("ItemRoot", 120, 120);
        shop->btn_Question = item.IconButton("Question", Picture("Question_Mark"), {}, 40)
                                 .Anchor(Side::TopRight, 4, 4)
                                 .Object()
                                 ->GetComponent<Button>();
        shop->txt_Count = card.Small("", "Count");
        shop->btn_Buy = card.PriceButton("Buy").Object()->GetComponent<Button>();
        return shop;
    };
    ui->firstShopCard = itemCard("FirstCard");
    for (int i = 0; i < 6; ++i)
        ui->shopCards[i] = itemCard(Concat("Card", i + 1));
}

void UIPanel_VorivTwo_EnergyShop::Hide() {
    UIManager::Instance()->HideUI(this);
}

Routine UIPanel_VorivTwo_EnergyShop::OnShowUI() {
    // If the panel data is of another type, the controller stays what it was.
    if (const auto record = UIPanelData.As<UIPanelData_VorivTwo_Energy>())
        controller = record->controller;
    RefreshLabel();
    ShopHost()->RefreshEnergyPackData(controller ? &*controller : nullptr);
    // The shop opens on the energy page, whichever page was open when it was last closed.
    RefreshUI(0);
    co_await VguiPanelBase::OnShowUI();
}

void UIPanel_VorivTwo_EnergyShop::Update() {
    // The countdown and the check for new stock need no finer step than a second, so the other
    // frames end here.
    if (!WholeSecondPassed(timer))
        return;
    RefreshLabel();
    // New stock can fall due while the shop is open. The page is then redrawn at the current
    // tabIndex, so the player stays on the same tab and the buy buttons are bound to the new
    // items.
    if (ShopHost()->EnergyPackDataDue()) {
        ShopHost()->RefreshEnergyPackData(controller ? &*controller : nullptr);
        RefreshUI(tabIndex);
    }
}

void UIPanel_VorivTwo_EnergyShop::RefreshLabel() {
    // The stock lasts an hour from refreshTime. With a refresh at 10:00 and the time now 10:45,
    // the label counts down from 15 minutes.
    const TimeSpan left = ShopHost()->refreshTime.AddHours(1) - Oxa::TimerSystem::UtcNow();
    txt_Desc->SetText(Text::Replace(ScriptLocalization::Get("Script/Friend_List_Refresh"), "{0}",
                                    ExtensionTool::GetCountDownString(left)));
}

// Page 0 holds the energy cards and page 1 the items. The index is stored first because Update
// redraws whatever page tabIndex names. Only the visible page is filled, so switching tabs has to
// go through here to get current prices and counts.
void UIPanel_VorivTwo_EnergyShop::RefreshUI(int index) {
    tabIndex = index;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
        tabs[i]->SetTab(i == index);
    EnergyRoot->SetActive(index == 0);
    ShopRoot->SetActive(index == 1);
    const Ref<VorivTwoActivity> host = ShopHost();
    if (index == 0) {
        // The first card's price is asked of the activity at each redraw, while the second card's
        // price is a constant. The counts 100 and 500 are display texts; the purchase itself is
        // chosen by the card index.
        energyCards[0]->SetCard("Dialogs/Voriv2/EnergyPack", 100, host->EnergyCard1Cost(),
                                Bind(this, [this] { BuyEnergy(0); }));
        energyCards[1]->SetCard("Dialogs/Voriv2/EnergyPack", 500, VorivTwoActivity::kEnergyCard2Cost,
                                Bind(this, [this] { BuyEnergy(1); }));
        return;
    }
    // The callback holds its own copy of the name, so a press buys the item this card was set to,
    // even if the activity's field has changed since.
    firstShopCard->SetCard(host->firstCardPrefabData, host->firstCardCount,
                           Bind(this, [this, name = host->firstCardPrefabData] { BuyItem(name, true); }));
    size_t shown = 0;
    // There are six cards whatever the size of the stock. Four entries fill the first four cards
    // and leave two to be hidden below; of eight entries, the last two are not shown.
    for (const auto& [name, count] : host->shopPrefabData) {
        if (shown >= shopCards.size())
            break;
        // An earlier, shorter stock may have hidden this card, so it has to be switched on again.
        shopCards[shown]->Object()->SetActive(true);
        shopCards[shown]->SetCard(name, count, Bind(this, [this, name] { BuyItem(name, false); }));
        ++shown;
    }
    for (; shown < shopCards.size(); ++shown)
        shopCards[shown]->Object()->SetActive(false);
}

void UIPanel_VorivTwo_EnergyShop::BuyEnergy(int card) {
    const Ref<VorivTwoActivity> host = ShopHost();
    // The price is taken once, before the purchase, so the tracked amount is the one that was
    // checked against the balance. After the buy, EnergyCard1Cost is asked again only by the
    // redraw.
    const int cost = card == 0 ? host->EnergyCard1Cost() : VorivTwoActivity::kEnergyCard2Cost;
    if (!Currencies::CanAfford(CurrencyID::Premium, cost)) {
        host->OpenCurrentPack(controller ? &*controller : nullptr);
        return;
    }
    host->BuyEnergyCard(card);
    TrackShop(card == 0 ? "shop_energy1" : "shop_energy2", cost);
    FlyEnergy(card == 0 ? 6 : 10, energyCards[card]->Object()->Position());
    RefreshUI(0);
}

void UIPanel_VorivTwo_EnergyShop::BuyItem(const std::string& prefabName, bool first) {
    const Ref<VorivTwoActivity> host = ShopHost();
    // This refers to the activity's own counter, not to a copy. It is only read here; the purchase
    // is left to BuyShopItem.
    int& remaining = first ? host->firstCardCount : host->shopPrefabData[prefabName];
    const Shared<VorivItemConfig> item = VorivItemConfig::Find(prefabName);
    // This has to stay equal to kUnknownItemCost, or the card would show one price and the balance
    // be checked against another.
    const int cost = item ? item->PriceGems : 99;
    // A sold-out item and a balance too small both end the press without any message. Unlike
    // BuyEnergy, this does not lead to the pack offer.
    if (remaining < 1 || !Currencies::CanAfford(CurrencyID::Premium, cost))
        return;
    host->BuyShopItem(prefabName, first, controller ? &*controller : nullptr);
    TrackShop(first ? "shop_firstcard" : "shop_othercard", cost);
    if (const Ref<UIPanel_VorivTwo> board = UIPanel_VorivTwo::Shown())
        board->RefreshGems();
    // The redraw comes last because it replaces the callback that holds the string behind
    // prefabName. The name should not be read after this call.
    RefreshUI(1);
}

void UIPanel_VorivTwo_DoubleEnergyTip::Build(PanelBuilder<UIPanel_VorivTwo_DoubleEnergyTip>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    // Neither the mask nor the sheet gets a closing action, so the button below is the one control
    // wired up here.
    const UiNode body = ui.Sheet("MainGroup", "Obj/VorivTwo/DoubleEnergy/Title", {}, 760);
    const UiNode icons = body.Row("Icons").Gap(8);
    icons.Image("Energy1", Picture("VorivTwoEnergy"), 110);
    icons.Image("Energy2", Picture("VorivTwoEnergy"), 110);
    body.Text("Obj/VorivTwo/DoubleEnergy/Body", "Body");
    ui->btn_get =
        body.Button("Get", "Obj/VorivTwo/DoubleEnergy/Get", &UIPanel_VorivTwo_DoubleEnergyTip::Get, ButtonStyle::Green);
}

void UIPanel_VorivTwo_DoubleEnergyTip::Get() {
    // The callback captures nothing of the panel, so it does not depend on the tip still existing
    // when it runs.
    UIManager::Instance()->HideUI(this, {}, [] {
        const Ref<UIPanel_VorivTwo> board = UIPanel_VorivTwo::Shown();
        // Without a board there is no controller to pass on, so double energy is left as it is and
        // no notice opens.
        if (!board)
            return;
        // The switch has to come before the notice, which picks its text from DoubleEnergyType
        // when it opens.
        VorivTwoSystem::SetDoubleEnergy(true, board->Controller());
        UIManager::Instance()->ShowUI(
            MakeShared<UIPanelDataBase>("Vgui/UIPanel_VorivTwo_ShowDoubleEnergyActive", UIShowLayer::Vgui_PopUp));
    });
}

void UIPanel_VorivTwo_ShowDoubleEnergyActive::Build(PanelBuilder<UIPanel_VorivTwo_ShowDoubleEnergyActive>& ui) {
    const UiNode main = ui.Layer("MainGroup");
    const UiNode pill = main.Pill("Notice").AsRow().Gap(12).Padding(30, 14);
    pill.Image("Energy", Picture("VorivTwoEnergy"), 80);
    ui->txt = pill.Number("Text").FontSize(44);
}

Routine UIPanel_VorivTwo_ShowDoubleEnergyActive::OnShowUI() {
    // The text follows the state at the moment of opening, so the same panel can announce both
    // switching on and switching off.
    txt->SetText(ScriptLocalization::Get(VorivTwoSystem::DoubleEnergyType ? "Dialogs/Voriv2/PowerBoost/Open"
                                                                          : "Dialogs/Voriv2/PowerBoost/Close"));
    co_await VguiPanelBase::OnShowUI();
    // The delay starts once the base routine has finished, so the opening does not eat into it. It
    // runs on SystemMonoEvent rather than on this panel, which may be gone when the delay ends;
    // hence the check of the captured reference.
    SystemMonoEvent::Instance()->StartRoutine(Routines::Delayed(1, [panel = Ref(this)] {
        if (panel)
            UIManager::Instance()->HideUI(panel);
    }));
}

Routine UIPanel_VorivTwo_ShowDoubleEnergyActive::ShowPopupTween() {
    // The alpha is set to 0 first so that the fade starts from invisible. The fade takes 0.15
    // seconds and the wait 0.3, which leaves 0.15 seconds at full strength before the routine
    // ends.
    _mainGroup->SetAlpha(0);
    Tweens::FadeTo(_mainGroup, 1, 0.15f);
    co_await RealSeconds(0.3f);
}

Routine UIPanel_VorivTwo_ShowDoubleEnergyActive::HidePopupTween() {
    // The wait is twice the length of the fade, so the group has time to reach 0 before the
    // routine ends.
    Tweens::FadeTo(_mainGroup, 0, 0.15f);
    co_await RealSeconds(0.3f);
}
