/*
 * Registers, while the program's static objects are initialized, what the club does when
 * PurchaseDelivery hands over four kinds of product. The event pass goes to the league system, an
 * event pack is logged and reported to the running event, and either battle pass leads to a chat
 * message.
 */
#include "game/core/play/PlayState.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/PurchaseDelivery.h"
#include "game/events/league_event/LeagueActivityData.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/league/LeagueSystem.h"

// The club hands over its event's pass and packs, and tells its chat of a bought battle pass, as a purchase is
// delivered.
namespace {

using Handover = PurchaseDelivery::Handover;

void HandOverLeagueEventPack(PurchaseDelivery& order) {
    // Outside a league event level, or before the event's data is there, the pack adds nothing to
    // the event.
    if (const auto league = LeagueSystem::Instance(); league->IsInLeagueEventLevel() && league->currentEventData) {
        ZoAnalyticsHelper::LeagueEvent_BuyPack(PlayState::CurrentLevelID(), order.Product()->VantelID);
        order.ReportActivity(league->currentEventData->EventID, order.Product()->SaveID);
    }
}

void TellTheClubOfTheBattlePass(PurchaseDelivery&) {
    LeagueSystem::Instance()->TrySendBattlePassMessage();
}

void GiveLeagueHands() {
    PurchaseDelivery::GiveHand(Handover::LeagueEventPremiumPass,
                               [](PurchaseDelivery&) { LeagueSystem::Instance()->BuyGoldPassSuccessCallBack(); });
    PurchaseDelivery::GiveHand(Handover::LeagueEventPack, &HandOverLeagueEventPack);
    PurchaseDelivery::GiveHand(Handover::BattlePass, &TellTheClubOfTheBattlePass);
    PurchaseDelivery::GiveHand(Handover::PremiumBattlePass, &TellTheClubOfTheBattlePass);
}

// The comma expression makes the registration call and then yields true; the constant exists only
// to have that call made.
[[maybe_unused]] const bool kLeagueHandsGiven = (GiveLeagueHands(), true);

} // namespace
