#include "game/economy/currency/CurrencyPickups.h"

#include "game/app/Game.h"
#include "game/core/data/CurrencyID.h"
#include "game/economy/currency/Currencies.h"
#include "game/level/Level.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

REGISTER_COMPONENT(Component_MagicEmblem);
REGISTER_COMPONENT(Component_Stone);
REGISTER_COMPONENT(Component_PremiumCurrency);
REGISTER_COMPONENT(Component_Energy);
REGISTER_COMPONENT(Component_PointsObject);

namespace {

int CollectPickup(const Component& pickup, CurrencyID currency) {
    const auto object = pickup.GetComponent<DrawnObject>();
    return Currencies::Credit(currency, static_cast<int>(object->Strength()), EnumEconEarnType::COLLECT, object);
}

// What does not fit under the cap falls from the bar back onto the board.
void CollectWithOverflow(const Component& pickup, CurrencyID currency, const std::string& overflowPrefab) {
    const int remainder = CollectPickup(pickup, currency);
    if (remainder <= 0)
        return;
    Log::Guard("currency overflow", [&] {
        const Ref<SceneObject> bar = Component_OnTapBehavior::HudTargets::Get().BarIcon(
            currency == CurrencyID::Emblems ? CurrencyID::Emblems : CurrencyID::Stone);
        Globals::HandleCurrencyRemainderCreation(GuiManager::GetWorldPositionOfGUI(bar).XY(), overflowPrefab,
                                                 remainder);
    });
}

} // namespace

void Component_MagicEmblem::Event_EmblemHitUI() {
    CollectWithOverflow(*this, CurrencyID::Emblems, "Magic_Coin_Overflow");
}

void Component_Stone::Event_StoneHitUI() {
    CollectWithOverflow(*this, CurrencyID::Stone, "Stone_Overflow");
}

void Component_PremiumCurrency::Event_PremiumCurrencyHitUI() {
    CollectPickup(*this, CurrencyID::Premium);
}

void Component_Energy::Event_EnergyHitUI() {
    CollectPickup(*this, CurrencyID::Energy);
}

void Component_PointsObject::Event_PointsHitUI() {
    Game::ActiveLevel()->UpdatePointsCount(static_cast<int>(GetComponent<DrawnObject>()->Strength()), true);
}
