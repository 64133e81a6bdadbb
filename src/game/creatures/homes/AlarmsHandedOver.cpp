#include "game/creatures/homes/ZoAlarmClockManager.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/PurchaseDelivery.h"

// The alarm clocks hand over a bought alarm clock as the purchase is delivered.
namespace {

[[maybe_unused]] const bool kAlarmHandGiven =
    (PurchaseDelivery::GiveHand(
         PurchaseDelivery::Handover::AlarmBonus,
         [](PurchaseDelivery& order) { ZoAlarmClockManager::OnPurchaseAlarm(order.Product()->SaveID); }),
     true);

} // namespace
