/*
 * Registers with PurchaseDelivery what happens when an event product, a pass or a pack is
 * delivered, one handler for each Handover kind dealt with here. Registration is a side effect of
 * initialising the constant at the end, so no function has to be called for it. A handler gets the
 * order, reads the product from it where needed, passes the purchase to the manager concerned and
 * in some cases reports the activity. The manager instances are fetched inside the handlers, so
 * registering touches none of them during static initialisation.
 */
#include "game/core/play/PlayState.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/PurchaseDelivery.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live/ZoTimedEventOfferManager.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/DivoShipBattlePassManager.h"
#include "game/events/passes/LevelPassManager.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/passes/TumlinPowerPassManager.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"

// The events, their passes and their packs hand over what the player bought of them, as the purchase is delivered.
namespace {

using Handover = PurchaseDelivery::Handover;

// OnPayPremiumPassSuccess runs before Grant, and both come before the reports. This is the one
// handler here that calls Grant itself.
void HandOverEventPremiumPass(PurchaseDelivery& order) {
    ActivitySystem_Moon::Instance()->OnPayPremiumPassSuccess();
    order.Grant();
    const auto event = ZoEventManager::eventDefinition;
    // With no event definition at delivery the pass is still handed over, and both reports carry
    // an empty event ID.
    const std::string eventId = event ? event->GetID() : "";
    ZoAnalyticsHelper::BuyEventPremiumPass(eventId);
    order.ReportActivity(eventId, "pass");
}

void HandOverTowerPack(PurchaseDelivery& order) {
    const auto& product = order.Product();
    // The tower system is asked about the level being played and fills `floor` when the level is
    // one of its own. Bought elsewhere, the pack is not reported here.
    if (Shared<TumlinsTowerShowLevel> floor;
        TumlinsTowerSystem::Instance()->IsInTumlinsTowerLevel(PlayState::CurrentLevelID(), floor)) {
        // One is added for the report, so levelIndex 0 is reported as 1.
        ZoAnalyticsHelper::TumlinsTower_BuyPack(floor->levelIndex + 1, product->VantelID);
        order.ReportActivity(floor->eventID, product->SaveID);
    }
}

void HandOverEventPack(PurchaseDelivery& order) {
    // Without a save record for the current event there is nothing to mark, save or report.
    if (const auto event = ZoEventManager::GetEventSaveDataForCurrentEvent()) {
        // Set before the save below, so that the save can include it.
        event->hasBuyEventPack = true;
        ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
        order.ReportActivity(event->m_eventId, order.Product()->SaveID);
    }
}

void GiveEventHands() {
    PurchaseDelivery::GiveHand(Handover::BattlePassLastCardGold, [](PurchaseDelivery& order) {
        BattlePassActivity::Instance()->BuyLastCardPayCB();
        order.ReportActivity("battlepass", "lastpack_gold");
    });
    PurchaseDelivery::GiveHand(Handover::BattlePassLastCardPurple, [](PurchaseDelivery& order) {
        BattlePassActivity::Instance()->BuyLastCardNormalCB();
        order.ReportActivity("battlepass", "lastpack_purple");
    });
    PurchaseDelivery::GiveHand(Handover::BattlePass,
                               [](PurchaseDelivery&) { BattlePassActivity::Instance()->OnPayGoldPass(); });
    PurchaseDelivery::GiveHand(Handover::PremiumBattlePass,
                               [](PurchaseDelivery&) { BattlePassActivity::Instance()->OnPayPremiumGoldPass(); });
    PurchaseDelivery::GiveHand(Handover::EventPremiumPass, &HandOverEventPremiumPass);
    PurchaseDelivery::GiveHand(Handover::TowerPremiumPass, [](PurchaseDelivery& order) {
        TumlinsTowerSystem::Instance()->OnPayPremiumPassSuccess(order.Product());
    });
    PurchaseDelivery::GiveHand(Handover::ShipPremiumPass, [](PurchaseDelivery& order) {
        DivoShipBattlePassManager::Instance()->PaySucessAction(order.Product());
    });
    PurchaseDelivery::GiveHand(Handover::NewPassPremiumPass, [](PurchaseDelivery& order) {
        NewPassManager::Instance()->PaySuccessCallBack(order.Product());
    });
    PurchaseDelivery::GiveHand(Handover::LevelPass, [](PurchaseDelivery& order) {
        LevelPassManager::Instance()->OnPayGoldPass(order.Product());
    });
    PurchaseDelivery::GiveHand(Handover::TumlinPowerPass, [](PurchaseDelivery& order) {
        TumlinPowerPassManager::Instance()->OnPayGoldPass(order.Product());
    });
    // The event definition is read when the order is delivered, not when the handler is
    // registered.
    PurchaseDelivery::GiveHand(Handover::EventOffer, [](PurchaseDelivery&) {
        ZoTimedEventOfferManager::OnPurchaseEventOffer(ZoEventManager::eventDefinition);
    });
    PurchaseDelivery::GiveHand(Handover::TowerPack, &HandOverTowerPack);
    PurchaseDelivery::GiveHand(Handover::EventPack, &HandOverEventPack);
}

// The comma expression runs the registration for its effect and then yields true. Nothing reads
// the constant, hence maybe_unused.
[[maybe_unused]] const bool kEventHandsGiven = (GiveEventHands(), true);

} // namespace
