/*
 * Opens the offers that cost premium currency, real money or an ad, and applies some of what was
 * bought. Most handlers build a panel's data from the definition they are given and pass it to
 * UIManager, so the purchase itself starts later, from the panel's own callbacks. Several passes
 * share one helper that joins the dialog to billing and analytics. The one-time showcase and the
 * duplicate offer check their conditions first and stay silent when these are not met.
 */
#include "game/hud/area/InLevel_UIEventHandler.h"

#include "game/core/play/PlayState.h"
#include "game/core/services/ZoServices.h"
#include "game/economy/catalog/BundleService.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/panels/ModalDefinition_DailyPassConfirm_v2.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/shop/Component_Kivo_BuildMenu.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/dupes/panels/Modal_ProgressionDupeOffer.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// The dialog type is a parameter so that a pass can have its own look. A type used here must
// accept the same constructor arguments as the default one.
template <class Dialog = ModalDefinition_DailyPassConfirm_v2>
void ConfirmPass(const Shared<PremiumCurrencyPackDefinition>& pass, const std::string& titleKey,
                 const std::string& body) {
    // Both callbacks hold their own copy of the shared pointer, so the pass lives until the player
    // answers, long after this function has returned.
    const auto confirm = [pass] {
        ZoAnalyticsHelper::SendUIEvent("DailyPassConfirm", "Okay");
        Billing::Instance()->TryMakePurchase(pass);
    };
    const auto cancel = [pass] {
        ZoAnalyticsHelper::SendUIEvent("DailyPassConfirm", "Cancel");
        // A cancelled pass is reported to the store funnel with the place it was offered in: "map"
        // in the world, "in_game" elsewhere.
        ZoAnalyticsHelper::SendStoreFunnelIAPEvent("iap", "cancel", pass, PlayState::InWorld() ? "map" : "in_game");
    };
    UIManager::Instance()->OpenUIPanel(MakeShared<Dialog>(pass, ScriptLocalization::Get(titleKey), body,
                                                          ScriptLocalization::Get("Dialogs/IAP_Bonus_Objects"),
                                                          UIBtnType::Blue, "???", confirm, cancel),
                                       UIShowLayer::PopupNear);
}

} // namespace

// This handler and the four after it take no argument, so each fixes the number of its own land. A
// further land needs a handler of its own.
void InLevel_UIEventHandler::CompletePremiumLandPurchase() {
    PremiumShopSystem::LiftLandFog(1);
}

void InLevel_UIEventHandler::CompletePremiumLandPurchase2() {
    PremiumShopSystem::LiftLandFog(2);
}

void InLevel_UIEventHandler::CompletePremiumLandPurchase3() {
    PremiumShopSystem::LiftLandFog(3);
}

void InLevel_UIEventHandler::CompletePremiumLandPurchase4() {
    PremiumShopSystem::LiftLandFog(4);
}

void InLevel_UIEventHandler::CompletePremiumLandPurchase5() {
    PremiumShopSystem::LiftLandFog(5);
}

// The land's ID picks the content of the panel, and the flag tells it whether the land's goal is
// already met.
void InLevel_UIEventHandler::TryShowPremiumLandFogGoalInfoPanel(bool isGoalComplete, const std::string& premiumLandId) {
    UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_PremiumLand>(premiumLandId, isGoalComplete));
}

void InLevel_UIEventHandler::ShowPremiumLand2TimedOffer(bool isGoalComplete) {
    TryShowPremiumLandFogGoalInfoPanel(isGoalComplete, "premium_land_2");
}

void InLevel_UIEventHandler::ShowDailyPassConfirmation(const Shared<PremiumCurrencyPackDefinition>& def) {
    // This dialog gets the definition alone, without the texts and callbacks that ConfirmPass
    // supplies to the others.
    UIManager::Instance()->OpenUIPanel(MakeShared<ModalDefinition_DailyPassConfirm>(def));
}

void InLevel_UIEventHandler::ShowDailyPass4Confirmation(const Shared<PremiumCurrencyPackDefinition>& def) {
    ConfirmPass(def, "SceneUI/PremiumShop/MonthlyCardTitle", ScriptLocalization::Get("Dialogs/DailyPassConfirm_Body"));
}

void InLevel_UIEventHandler::ShowDailyPass5Confirmation(const Shared<PremiumCurrencyPackDefinition>& def) {
    // Differs from the other passes in its dialog type as well as in its texts.
    ConfirmPass<ModalDefinition_DailyPassConfirm_Special>(def, "SceneUI/PremiumShop/AdvMonthlyCardTitle",
                                                          ScriptLocalization::Get("Dialogs/DailyPassConfirm_Body2"));
}

void InLevel_UIEventHandler::ShowDailyPass6Confirmation(const Shared<PremiumCurrencyPackDefinition>& def) {
    ConfirmPass(def, "SceneUI/PremiumShop/MonthlyCardTitle3",
                ScriptLocalization::Get("Dialogs/DailyPassConfirm_Body3"));
}

void InLevel_UIEventHandler::ShowDailyPass7Confirmation(const Shared<PremiumCurrencyPackDefinition>& def) {
    // The prefix is added here and is not part of the localized text, so translations need not
    // repeat it.
    ConfirmPass(def, "SceneUI/PremiumShop/AdFreeTitle1",
                "[983A07]" + ScriptLocalization::Get("SceneUI/PremiumShop/AdFreeBody1"));
}

void InLevel_UIEventHandler::ShowTimedBundle(const Shared<BundleData>& bundleData) {
    // A dialog that is already held is opened again as it is, and the bundle passed in is then not
    // used.
    if (const auto open = CommonUISystem::Instance()->ModalTimedBundle)
        UIManager::Instance()->OpenUIPanel(open);
    else
        UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_TimedBundle>(bundleData));
}

void InLevel_UIEventHandler::ShowProgressionDupeOffer(Ref<DrawnObject> glassCase, const std::string& itemInsideCase) {
    Shared<MatchObjectDefinition> item;
    // The offer needs both the case and a known item inside it. An unknown name leaves item empty,
    // so it must not be read before this check.
    if (!glassCase || !MatchObjectDefinition::TryGetValue(itemInsideCase, item))
        return;
    // The ad version is limited to home areas and to items with an ad number above zero.
    const bool forAd = PlayState::InAHomeArea() && item->dupeADNumber > 0;
    // An ad offer needs no gem price. An item that costs 0 gems and has dupeADNumber 2 is offered
    // at home, but not in a level, where the price must be at least 1. The price itself may differ
    // in an event area.
    if (forAd || item->GetDupeCostGems(PlayState::InAnEventArea()) >= 1)
        UIManager::Instance()->OpenUIPanel(
            MakeShared<UIPanelData_ProgressionDupeOffer>(forAd, glassCase, itemInsideCase), UIShowLayer::Normal);
}

void InLevel_UIEventHandler::CheckToShowLegendaryShowcase() {
    constexpr const char* kShownKey = "has_legendary_showcase_shown";
    constexpr int kStarsForShowcase = 65;
    const auto store = ZoServices::GetDB();
    // With 64 stars nothing happens; from 65 on the showcase opens, unless the stored key says
    // that it has been shown.
    if (LevelDataManager::TotalStarsEarned() < kStarsForShowcase || store->GetBool(kShownKey))
        return;
    CommonUISystem::Instance()->LegendaryItemsShowcase->SetActive(true);
    // The stored flag makes this a one-time event. Without it the showcase would come up at each
    // later check, as the star count stays above the limit.
    store->SetBool(kShownKey, true, true);
    ZoAnalyticsHelper::SendZenShowcaseEvent();
}

void InLevel_UIEventHandler::RefreshUberShop() {
    // The pip on the button adds up three shops: 2 buildings, 1 chest and 0 eggs ready to unlock
    // give 3.
    const int count = Component_Kivo_BuildMenu::BuildShopReadyToUnlockCount +
                      Component_Kivo_ShopMenu::ChestShopReadyToUnlockCount +
                      Component_Kivo_ShopMenu::EggShopReadyToUnlockCount;
    UberShopSystem::RefreshUberShop();
    CommonUISystem::MainPanel()->UberShopButton->SetPipStatus(count);
}

Routine InLevel_UIEventHandler::TryToStartLandOfferChecker() {
    while (PlayState::InAHomeArea() && !ShopSaveManager::DidPurchasePremiumLand2)
        co_await Seconds(1);
}
