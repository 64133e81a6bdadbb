#include "game/economy/purchase/PurchaseDelivery.h"
#include "game/minigame/host/NewYearPassManager.h"
#include "game/minigame/host/VorivTwoActivity.h"

// The mini-game hands over its pass and its packs as a purchase is delivered.
namespace {

void GiveMinigameHands() {
    using Handover = PurchaseDelivery::Handover;
    PurchaseDelivery::GiveHand(Handover::NewYearPass, [](PurchaseDelivery& order) {
        NewYearPassManager::Instance()->PaySuccess(order.Product());
    });
    PurchaseDelivery::GiveHand(Handover::VorivTwoPack, [](PurchaseDelivery& order) {
        VorivTwoActivity::Instance()->GivePackReward(order.Product());
    });
}

[[maybe_unused]] const bool kMinigameHandsGiven = (GiveMinigameHands(), true);

} // namespace
