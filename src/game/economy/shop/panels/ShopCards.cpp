/*
 * Implements the cards of the shop's tabs: eggs and chests, buildings, timed offers and the
 * mystery item. A Show method stores the definition and UpdateInfo draws it; a press is checked in
 * Event_Pressed, and CompletePurchase then delivers the goods. Chest and building cards hand
 * ShopPurchase::Sale a function that places the object and returns whether it did, while timed
 * cards leave the whole sale to Component_Kivo_TimedShopMenu::Sell.
 */
#include "game/economy/shop/panels/ShopCards.h"

#include "game/core/time/ZoDate.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/catalog/PurchaseTallies.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/catalog/TimedShopMenu_ItemDefinition.h"
#include "game/economy/rewards/RewardDrop.h"
#include "game/economy/shop/Component_Constructible.h"
#include "game/economy/shop/Component_Kivo_BuildMenu.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/economy/shop/ShopPurchase.h"
#include "game/economy/shop/panels/Component_Kivo_LootInfoButton.h"
#include "game/events/seasonal/SeasonIslandSystem.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/objects/DrawnObject.h"

using ShopCard = Component_Kivo_ShopMenu_Scroll_Item;
using BuildingCard = Component_Kivo_BuildMenu_Scroll_Item;
using TimedCard = Component_Kivo_TimedShopMenu_Scroll_Item;
using MysteryCard = Component_Kivo_TimedShopMenu_Mystery_Item;

// Eggs and chests share one card class; ShowShopRow tells them apart by its filter.
REGISTER_PANEL("KIVO/UI_ShopCard_EggItem", ShopCard, &ShopCard::BuildCard<ShopCard>);
REGISTER_PANEL("KIVO/UI_ShopCard_ChestItem", ShopCard, &ShopCard::BuildCard<ShopCard>);
REGISTER_PANEL("KIVO/UI_ShopCard_BuildItem", BuildingCard, &BuildingCard::BuildCard<BuildingCard>);
REGISTER_PANEL("KIVO/UI_ShopCard_TimedItem", TimedCard, &TimedCard::BuildCard<TimedCard>);
REGISTER_PANEL("KIVO/UI_TimedShop_Mystery_Item", MysteryCard);

const CatalogItem* ShopCard::Row() const {
    return m_itemDefinition.Get();
}

void ShopCard::ShowShopRow(const Shared<ShopMenu_ItemDefinition>& item, ShopButtonID filter) {
    m_storeName = filter == ShopButtonID::EggShop ? "egg_shop" : "shop";
    m_itemDefinition = item;
    // Both ends of the name must match: SN_CH_X_Free makes a countdown card, SN_CH_X does not.
    // Such a card redraws its price every frame and takes its own path when pressed.
    isSeasonIslandCountDownCard = item->PrefabName().starts_with("SN_CH_") && item->PrefabName().ends_with("_Free");
    UpdateInfo();
}

// Means something only for an item with a limit, so callers ask HasLimit first. A limit of 5 with
// 3 saved purchases leaves 2.
int ShopCard::PurchasesLeft() const {
    return m_itemDefinition->Limit - ShopSaveManager::GetLimitedPurchases(m_itemDefinition->PrefabName());
}

void ShopCard::UpdateInfo() {
    ShowCatalogItem(*m_itemDefinition);
    // A locked item shows no quantity, even if it has a limit.
    if (m_itemDefinition->Unlocked() && m_itemDefinition->HasLimit())
        ShowQuantityLeft(PurchasesLeft());
}

void ShopCard::Update() {
    if (isSeasonIslandCountDownCard)
        ShowSeasonCountdown();
}

void ShopCard::ShowSeasonCountdown() {
    const auto island = SeasonIslandSystem::Instance();
    // Until the island system is initialised the card shows the countdown, even if the free chest
    // might be due.
    if (island->isInit && island->CanBuyFreeNow()) {
        m_price->SetPrice(ScriptLocalization::Get("UI/Btn/Free"));
        return;
    }
    // The wait ends six hours after the stored date: with 10:00 stored, a look at 13:00 shows
    // three hours. Both sides are UTC.
    const TimeSpan left = island->FreeCardRefreshDate.UtcDateTime() + TimeSpan::FromHours(6) - ZoDate::UtcNow();
    m_price->SetPrice(UIGlobal::GetFormatTime_BySecond_TwoUnit(left), "Icon_Clock");
}

void ShopCard::Event_Pressed() {
    if (!isSeasonIslandCountDownCard) {
        // A limited item with nothing left ignores the press; an item without a limit skips the
        // count.
        if (!m_itemDefinition->HasLimit() || PurchasesLeft() > 0)
            PressCatalogItem(*m_itemDefinition, AudioManager::Instance()->SFX_LevelComplete_1);
    } else if (SeasonIslandSystem::Instance()->CanBuyFreeNow()) {
        SeasonIslandSystem::Instance()->RefreshFreeFinishDate();
        TryBuy(m_itemDefinition->ObjectDef, m_itemDefinition->CurrencyType);
    }
}

void ShopCard::CompletePurchase() {
    const ShopMenu_ItemDefinition& item = *m_itemDefinition;
    const int panel = Component_Kivo_ShopMenu::ChestTab.PanelPixels();
    // Run by the sale to hand over the object. It returns false when a board is up but the object
    // could not be created, so that the sale is not completed for nothing.
    const auto drop = [&item, panel] {
        const auto bought = RewardDrop::InFreeCell(item.PrefabName(), ShopPurchase::DropPoint(panel));
        // Without a board the object waits with the camp's drops, and is paid for as one dropped.
        if (!bought && RewardDrop::BoardIsUp()) {
            Log::Error("Create drawnObject failed! " + item.PrefabName());
            return false;
        }
        RewardDrop::Follow(bought, panel);
        return true;
    };
    // Charges CurrentCost, the price held by the card. When Make reports failure, the method
    // leaves before any analytics or refresh, so no success is recorded.
    if (!ShopPurchase::Sale(item.ObjectDef, item.CurrencyType, CurrentCost, EnumEconSpendType::BUY_ITEM, drop)
             .Marking(item)
             .Make())
        return;
    // One tag beginning with season_ is enough to report a seasonal chest as well.
    if (std::ranges::any_of(item.Tags, [](const std::string& tag) { return tag.starts_with("season_"); }))
        ZoAnalyticsHelper::SeasonIsland_BuyChest(item.PrefabName());
    Component_Kivo_ShopMenu::RefreshCurrentlyShowingMenuItems();
    ReportFunnelStep("success");
}

void BuildingCard::ShowBuildRow(const Shared<BuildMenu_ItemDefinition>& item) {
    m_storeName = "build_shop";
    m_itemDefinition = item;
    UpdateInfo();
}

void BuildingCard::UpdateInfo() {
    ShowCatalogItem(*m_itemDefinition);
}

// Has no limit to check, unlike the chest card, and so goes straight to the shared press handling.
void BuildingCard::Event_Pressed() {
    PressCatalogItem(*m_itemDefinition, AudioManager::Instance()->SFX_LevelComplete_2);
}

void BuildingCard::CompletePurchase() {
    const BuildMenu_ItemDefinition& item = *m_itemDefinition;
    const int panel = Component_Kivo_BuildMenu::Tab.PanelPixels();
    const auto place = [this, &item, panel] {
        // What lands on the board is the building site, not the finished building. The panel size
        // goes into both DropPoint and Follow, so the drop and the view allow for the same drawer.
        const auto site = DrawnObject::CreateInFreeCell(item.BuildSitePrefabName, RewardDrop::kImpactParticles, true,
                                                        false, true, ShopPurchase::DropPoint(panel), 0.5f);
        // With no free cell the player is told why, and the false return ends the purchase without
        // a success step.
        if (!site) {
            UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
                ScriptLocalization::Get("Script/Dialog_NotEnoughSpace_Title"),
                ScriptLocalization::Get("Script/Dialog_NotEnoughSpace_Body")));
            return false;
        }
        const auto constructible = site->GetComponent<Component_Constructible>();
        if (!constructible) {
            GuiManager::ErrorMessage("Constructible component was NULL on purchased object: " +
                                     item.BuildSitePrefabName);
            return false;
        }
        // Gives the site its definition, without which it would not know what it is to become.
        // Done before the floating text and Follow present it to the player.
        constructible->Init(m_itemDefinition);
        FloatingText::CreateInfoText(
            Concat("+ ", ScriptLocalization::Get("Script/FloatingText_BuildSite"), " ", item.ObjectDef->Name()),
            InfoTextColorID::Green, site);
        RewardDrop::Follow(site, panel);
        return true;
    };
    if (!ShopPurchase::Sale(item.ObjectDef, item.CurrencyType, CurrentCost, EnumEconSpendType::BUY_ITEM, place).Make())
        return;
    Component_Kivo_BuildMenu::TriggerBuildMenu();
    ReportFunnelStep("success");
}

void TimedCard::ShowTimedOffer(const Shared<TimedShopMenu_ItemDefinition>& item) {
    m_itemDefinition = item;
    UpdateInfo();
}

void TimedCard::UpdateInfo() {
    ShowObject(m_itemDefinition->ObjectDef);
    // The cost is asked of the item again on each update, since a timed offer's current cost can
    // differ from the one drawn before.
    ShowPrice(m_itemDefinition->CurrencyType, m_itemDefinition->GetCurrentCost());
    ShowQuantityLeft(m_itemDefinition->Remaining());
}

void TimedCard::Event_Pressed() {
    // Sold-out offers stay on their cards, so the press has to be refused here.
    if (m_itemDefinition->Remaining() > 0)
        TryBuy(m_itemDefinition->ObjectDef, m_itemDefinition->CurrencyType);
}

void TimedCard::CompletePurchase() {
    // The same Sell serves the HUD strip; this card passes the open tab's panel size, where the
    // strip passes 0.
    Component_Kivo_TimedShopMenu::Sell(m_itemDefinition, CurrentCost, Component_Kivo_TimedShopMenu::Tab.PanelPixels());
}

void MysteryCard::Build(PanelBuilder<MysteryCard>& ui) {
    ui.AsColumn().Size(CommonShopCardItem::kWidth, CommonShopCardItem::kHeight).Background("Theme_Well");
    ui.Padding(16, 18).Gap(10);
    ui.Text("Dialogs/Smart_Timed_Shop_Divo_Mystery_Item_Label", "Name").FontSize(32);
    ui.Image("Picture", "Question_Mark", 150);
    ui.Text("Dialogs/Smart_Timed_Shop_Mystery_Item_Hint").FontSize(24);
    const UiNode ticks = ui.Row("Ticks").Gap(10);
    // Makes one slot for each element of m_ticks, so the array's size alone sets how many are
    // drawn.
    for (Ref<SceneObject>& tick : ui->m_ticks)
        tick = ticks.Slot("Slot", 70).Image("Tick", "Icon_Check", 56);
    Component_Kivo_LootInfoButton::AddTo(ui, LootInfoType::DIVO_MYSTERY_ITEM);
}

// Tick and offer share an index: when offer 1 is sold out, the second slot is ticked. Each call
// sets all slots, so ticks from an earlier set of offers are cleared.
void MysteryCard::RefreshTicks() {
    for (size_t slot = 0; slot < m_ticks.size(); ++slot)
        m_ticks[slot]->SetActive(Component_Kivo_TimedShopMenu::IsSoldOut(slot));
}
