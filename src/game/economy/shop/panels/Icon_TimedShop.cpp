/*
 * Fills a small strip with timed offers and sells them through the shared confirmation dialog.
 * RefreshAllItems assigns the items to the fixed places and hides the strip when there are none. A
 * tap goes through TryBuy, the confirmation and CompletePurchase, with _purchaseInProgress
 * blocking a second purchase until the first is confirmed or refused.
 */
#include "game/economy/shop/panels/Icon_TimedShop.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/economy/catalog/TimedShopMenu_ItemDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/economy/shop/ShopPurchase.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

void Icon_TimedShop::Build(PanelBuilder<Icon_TimedShop>& ui) {
    ui.FitContent().AsRow().Background("Theme_Card").Padding(12, 10).Gap(6);
    const Ref<Icon_TimedShop> strip = ui.Get<Icon_TimedShop>();
    for (size_t i = 0; i < strip->m_places.size(); ++i) {
        const UiNode column = ui.Column(Concat("Offer", i + 1)).Gap(0);
        Place& place = strip->m_places[i];
        place.root = column;
        // Captures the place's index and not its item, because RefreshAllItems puts other items
        // into the same place later.
        place.icon = GameUi::Icon(column, "Icon", 76).OnClick([strip, i] {
            if (const auto& definition = strip->m_places[i].item->ObjectDef)
                UIGlobal::ShowDrawnObjectInfoWindow(definition->Facts());
        });
        place.buy = column.Box("Price", 124, 52)
                        .PriceButton("Buy", [strip, i] { strip->TryBuy(strip->m_places[i].item); })
                        .Scale(0.5f);
    }
}

bool Icon_TimedShop::IsAvailable() {
    return !PlayState::NoPurchaseModeOn && GuidePlayManager::IsNoPlay() && UberShopSystem::IsTimedShopOpen();
}

void Icon_TimedShop::RefreshAllItems() {
    using Shop = Component_Kivo_TimedShopMenu;
    std::vector<Shop::Item> shown = IsAvailable() ? Shop::BuyableItems() : std::vector<Shop::Item>{};
    // Once the list reaches past k_mysteryIndex, its last item takes the strip alone, or the strip
    // goes empty if that item is sold out.
    if (shown.size() > Shop::k_mysteryIndex)
        shown = shown.back()->Remaining() > 0 ? std::vector{shown.back()} : std::vector<Shop::Item>{};

    Object()->SetActive(!shown.empty());
    for (size_t i = 0; i < m_places.size(); ++i) {
        Place& place = m_places[i];
        // Places beyond the list drop their item: with two offers, the third is cleared and
        // hidden.
        place.item = i < shown.size() ? shown[i] : nullptr;
        place.root->SetActive(i < shown.size());
        if (!place.item)
            continue;
        place.icon->Show(place.item->PrefabName);
        // A sold-out offer keeps its picture but loses its button.
        place.buy->Object()->SetActive(place.item->Remaining() > 0);
        ShopPurchase::ShowPrice(place.buy, place.item->CurrencyType, place.item->GetCurrentCost());
    }
}

void Icon_TimedShop::TryBuy(const Shared<TimedShopMenu_ItemDefinition>& item) {
    // Read once and carried through to the sale, so the price confirmed is the price charged.
    const int cost = item->GetCurrentCost();
    if (_purchaseInProgress || item->Remaining() <= 0)
        return;
    // Only missing gems are answered here.
    const auto covers = item->CurrencyType == CurrencyID::Premium ? ShopPurchase::CheckBalance : Currencies::CanAfford;
    if (!covers(item->CurrencyType, cost))
        return;
    // Set before Confirm, whose callbacks clear it. Set afterwards, a callback that ran at once
    // would leave the strip blocked.
    _purchaseInProgress = true;
    ShopPurchase::Confirm(item->ObjectDef, item->CurrencyType, cost,
                          Bind(this, [this, item, cost] { CompletePurchase(item, cost); }),
                          Bind(this, [this] { _purchaseInProgress = false; }));
}

void Icon_TimedShop::CompletePurchase(const Shared<TimedShopMenu_ItemDefinition>& item, int cost) {
    using Shop = Component_Kivo_TimedShopMenu;
    _purchaseInProgress = false;
    // The balance is asked again because it may have changed while the dialog was open. The 0
    // stands where the shop's card passes its panel's size, as no drawer is open here. Analytics
    // count offers from 1, so the first is reported as 1.
    if (Currencies::CanAffordOrTip(item->CurrencyType, cost) && Shop::Sell(item, cost, 0))
        ZoAnalyticsHelper::SendEventMainPanelBuyTimedShop(Lists::IndexOf(Shop::smartTimedShopIds, item) + 1);
}
