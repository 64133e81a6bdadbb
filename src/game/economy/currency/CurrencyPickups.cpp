/*
 * Turns taps on board objects into currency or points. A tap handler fires the event of the
 * matching component, which grants the object's strength as a whole number, and then sends the
 * object flying to the HUD and shows the amount. Coins and stone are refused at the tap when their
 * store is full, and a part that does not fit goes back to the board. Energy and premium currency
 * have neither the check nor the overflow, and points go to the level instead of the wallet. The
 * handlers are registered at start up.
 */
#include "game/economy/currency/CurrencyPickups.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tips/TomeTip.h"
#include "game/level/Level.h"
#include "game/level/PlayLevel.h"
#include "game/presentation/audio/VibrateSystem.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/presentation/effects/FloatingTextManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

REGISTER_COMPONENT(Component_MagicEmblem);
REGISTER_COMPONENT(Component_Stone);
REGISTER_COMPONENT(Component_PremiumCurrency);
REGISTER_COMPONENT(Component_Energy);
REGISTER_COMPONENT(Component_PointsObject);

namespace {

// Returns the part of the pickup that the wallet did not take. The strength loses its fraction
// first: 50.7 asks for 50, and if 30 of them are moved, 20 come back. A caller that ignores the
// result gives that part up.
int CollectPickup(const Component& pickup, CurrencyID currency) {
    const auto object = pickup.GetComponent<DrawnObject>();
    const int amount = static_cast<int>(object->Strength());
    return amount - Currencies::Grant(currency, amount, EnumEconEarnType::COLLECT, object).Moved();
}

// What does not fit under the cap falls from the bar back onto the board.
void CollectWithOverflow(const Component& pickup, CurrencyID currency, const std::string& overflowPrefab) {
    const int remainder = CollectPickup(pickup, currency);
    if (remainder <= 0)
        return;
    Log::Guard("currency overflow", [&] {
        // Any currency other than Emblems starts from the stone bar, so a third currency with an
        // overflow would need its own case here.
        const Ref<SceneObject> bar = Component_OnTapBehavior::HudTargets::Get().BarIcon(
            currency == CurrencyID::Emblems ? CurrencyID::Emblems : CurrencyID::Stone);
        // The bar lives in the GUI and the remainder on the board, hence the change to a world
        // position.
        Globals::HandleCurrencyRemainderCreation(GuiManager::GetWorldPositionOfGUI(bar).XY(), overflowPrefab,
                                                 remainder);
    });
}

using HudTargets = Component_OnTapBehavior::HudTargets;

int WholeStrengthOfPickup(Ref<DrawnObject> pickup) {
    return static_cast<int>(pickup->Strength());
}

// Refuses a coin. The text and the tip come with every refused tap, but the banner only in a home
// area, and not while the stone banner is up.
void ShowCoinsFull(Component_OnTapBehavior& tap) {
    FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Storage_CoinsFull"), InfoTextColorID::Red,
                                 tap.Owner());
    const HudTargets& hud = HudTargets::Get();
    if (PlayState::InAHomeArea() && !hud.SpendBannerShows(CurrencyID::Stone))
        hud.ShowSpendBanner(CurrencyID::Emblems);
    TomeTip::ShowGameTip(GameTipTypeID::Tip_CoinsFull);
}

// Pays one coin without any pickup component, so it grants directly rather than through
// CollectPickup. A single coin cannot be split, so after the check for a full store no remainder
// is handled.
void AwardSingleCoin(Component_OnTapBehavior& tap) {
    if (Currencies::IsFull(CurrencyID::Emblems))
        return ShowCoinsFull(tap);
    Currencies::Grant(CurrencyID::Emblems, 1, EnumEconEarnType::COLLECT);
    tap.FlyTo(HudTargets::Get().BarIcon(CurrencyID::Emblems));
    tap.ShowAmount("+$1", CurrencyID::Emblems);
}

} // namespace

// Energy is collected without asking whether its bar is full; what the grant does not move is not
// put back on the board.
void Component_OnTapBehavior::CustomCall_EnergyTapped(Component_OnTapBehavior& tap) {
    tap.GetComponent<Component_Energy>()->Event_EnergyHitUI();
    tap.FlyTo(HudTargets::Get().BarIcon(CurrencyID::Energy));
    tap.ShowAmount(Concat("+", tap.Owner()->Strength()), CurrencyID::Energy);
}

// Points have no bar among the currencies, so the object flies to the portrait, and the floating
// text takes its place and level from the object itself.
void Component_OnTapBehavior::CustomCall_PointsTapped(Component_OnTapBehavior& tap) {
    const Ref<DrawnObject> points = tap.Owner();
    tap.GetComponent<Component_PointsObject>()->Event_PointsHitUI();
    tap.FlyTo(HudTargets::Get().Portrait());
    FloatingText::CreateBonusPointsText(Concat("+", points->Strength()), WholeStrengthOfPickup(points),
                                        FloatingTextManager::PointsAmountNames.front(), points->RootPosition(),
                                        points->Definition->ItemLevel);
}

void Component_OnTapBehavior::CustomCall_PremiumTapped(Component_OnTapBehavior& tap) {
    VibrateSystem::Haptic(HapticTypes::Selection);
    tap.GetComponent<Component_PremiumCurrency>()->Event_PremiumCurrencyHitUI();
    tap.FlyTo(HudTargets::Get().BarIcon(CurrencyID::Premium));
    tap.ShowAmount(Concat("+", WholeStrengthOfPickup(tap.Owner()), "!"), CurrencyID::Premium);
}

// With room left the stone is collected. With none it is left where it is and the player is told
// why, unless the coin banner is already up: then the tap does nothing, not even the text or the
// tip. Coins differ here, as ShowCoinsFull holds back only the banner.
void Component_OnTapBehavior::CustomCall_StoneTapped(Component_OnTapBehavior& tap) {
    const HudTargets& hud = HudTargets::Get();
    const Ref<DrawnObject> stone = tap.Owner();
    if (!Currencies::IsFull(CurrencyID::Stone)) {
        VibrateSystem::Haptic(HapticTypes::Selection);
        tap.GetComponent<Component_Stone>()->Event_StoneHitUI();
        tap.FlyTo(hud.BarIcon(CurrencyID::Stone));
        tap.ShowAmount(Concat("+", WholeStrengthOfPickup(stone)), CurrencyID::Stone);
        TomeTip::ShowGameTip(GameTipTypeID::Tip_StoneCollected, stone->Definition);
    } else if (!hud.SpendBannerShows(CurrencyID::Emblems)) {
        FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Storage_StoneFull"), InfoTextColorID::Red, stone);
        hud.ShowSpendBanner(CurrencyID::Stone);
        TomeTip::ShowGameTip(GameTipTypeID::Tip_StoneFull);
    }
}

// A full store is refused before the event, so a coin is not turned wholly into overflow. With
// some room the event runs, and the text names the whole strength: a coin of 50 with room for 30
// shows +$50, while 20 go to the overflow.
void Component_OnTapBehavior::CustomCall_EmblemTapped(Component_OnTapBehavior& tap) {
    if (Currencies::IsFull(CurrencyID::Emblems))
        return ShowCoinsFull(tap);
    VibrateSystem::Haptic(HapticTypes::Selection);
    tap.GetComponent<Component_MagicEmblem>()->Event_EmblemHitUI();
    tap.FlyTo(HudTargets::Get().BarIcon(CurrencyID::Emblems));
    tap.ShowAmount(Concat("+$", WholeStrengthOfPickup(tap.Owner())), CurrencyID::Emblems);
}

// Each handler is registered under a string, so renaming the function alone does not change the
// key it is found by.
AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_EmblemTapped",
                                                         &Component_OnTapBehavior::CustomCall_EmblemTapped));
AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_StoneTapped",
                                                         &Component_OnTapBehavior::CustomCall_StoneTapped));
AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_PremiumTapped",
                                                         &Component_OnTapBehavior::CustomCall_PremiumTapped));
AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_PointsTapped",
                                                         &Component_OnTapBehavior::CustomCall_PointsTapped));
AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_EnergyTapped",
                                                         &Component_OnTapBehavior::CustomCall_EnergyTapped));
// The comma gives the whole expression the value true in place of the assigned handler.
AT_START_UP((Component_OnTapBehavior::PayOneCoinInAHomeArea = &AwardSingleCoin, true));

void Component_MagicEmblem::Event_EmblemHitUI() {
    CollectWithOverflow(*this, CurrencyID::Emblems, "Magic_Coin_Overflow");
}

void Component_Stone::Event_StoneHitUI() {
    CollectWithOverflow(*this, CurrencyID::Stone, "Stone_Overflow");
}

// The remainder from CollectPickup is ignored, as it is for energy below.
void Component_PremiumCurrency::Event_PremiumCurrencyHitUI() {
    CollectPickup(*this, CurrencyID::Premium);
}

void Component_Energy::Event_EnergyHitUI() {
    CollectPickup(*this, CurrencyID::Energy);
}

// The fraction is dropped as for the currencies, so a strength of 12.8 counts 12 points. It needs
// an active level to count them in.
void Component_PointsObject::Event_PointsHitUI() {
    PlayLevel::ActiveLevel()->UpdatePointsCount(static_cast<int>(GetComponent<DrawnObject>()->Strength()), true);
}
