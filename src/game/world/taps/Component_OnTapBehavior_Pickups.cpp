/*
 * Pays out tapped pickups and sends them to the HUD. An event pickup pays its amount first, to the
 * tower level, the league or the current event, and gets back an action for the bar. That action
 * is kept until the pickup arrives, so the balance changes at the tap while the bar moves later.
 * FlyTo and ShowAmount are the shared steps for showing a pickup's flight and its amount.
 */
#include "game/world/taps/Component_OnTapBehavior.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/presentation/audio/VibrateSystem.h"
#include "game/presentation/effects/Flasher.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/social/league/LeagueSystem.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// The cast drops the fraction: a strength of 2.9 counts as 2.
int WholeStrengthOf(Ref<DrawnObject> pickup) {
    return static_cast<int>(pickup->Strength());
}

// Pays the amount to the event being played. Gives what the event's bar does when the pickup reaches it, or nothing
// when there is no event.
std::optional<Action<>> PayEventCurrency(int amount) {
    // The order decides who is paid: a tower level comes before the league, and the league before
    // the current event. Each branch returns, so one pickup is paid into one place.
    Shared<TumlinsTowerShowLevel> towerLevel;
    if (TumlinsTowerSystem::Instance()->IsInTumlinsTowerLevel(PlayState::CurrentLevelID(), towerLevel)) {
        TumlinsTowerSystem::Instance()->RecieveEventCurrency(towerLevel->eventID, amount, {});
        // The level record is shared with the action, and its tier and points are read on arrival,
        // not at the moment of paying.
        return Action<>([towerLevel] {
            Component_OnTapBehavior::OnTowerPickupArrived.Raise(
                towerLevel->eventID, towerLevel->pointsTier, towerLevel->progressInTier, towerLevel->totalPointsInTier);
        });
    }
    if (LeagueSystem::Instance()->IsInLeagueEventLevel()) {
        LeagueSystem::Instance()->RecieveEventCurrency(amount);
        // An empty action still means that the amount was paid. Only nullopt tells the caller that
        // no event took it.
        return Action<>();
    }
    const Shared<SaveData_Event> event = ZoEventManager::GetEventSaveDataForCurrentEvent();
    if (!event)
        return std::nullopt;
    // Read before paying, because the bar starts from the old value: with progress 40 and an
    // amount of 5, the event is raised with 40 and 45.
    const int progress = event->EventProgress();
    ZoEventManager::RecieveEventCurrency(amount, {});
    return Action<>(
        [progress, amount] { Component_OnTapBehavior::OnEventPickupArrived.Raise(progress, progress + amount); });
}

} // namespace

void Component_OnTapBehavior::FlyTo(Ref<SceneObject> target) {
    m_owner->Deselect();
    m_owner->TryFlyToUIAtScreenLocation(target);
    Flasher::FlashWhite(m_owner);
}

void Component_OnTapBehavior::ShowAmount(const std::string& text, CurrencyID currency) {
    FloatingText::CreateCurrencyFloatingText(text, currency, m_owner->RootPosition(), m_owner->Definition->ItemLevel);
}

void Component_OnTapBehavior::CustomCall_EventCurrencyTapped() {
    if (PlayState::InAHomeArea())
        return PayOneCoinInAHomeArea(*this);
    VibrateSystem::Haptic(HapticTypes::Selection);
    const int amount = WholeStrengthOf(m_owner);
    const std::optional<Action<>> animateBar = PayEventCurrency(amount);
    // Nothing was paid, so the pickup stays where it is, without a flash or an amount.
    if (!animateBar)
        return;
    m_owner->Deselect();
    Flasher::FlashWhite(m_owner);
    ShowAmount(Concat("+", amount), CurrencyID::Emblems);

    // The flight may end after this function has returned, so the callback owns copies of the
    // pickup reference and the bar's action.
    const auto arrive = [pickup = m_owner, animateBar] {
        pickup->TrySetToSetToDying(DeathReasonID::ReachedTarget, true);
        (*animateBar)();
    };
    // A pickup that has paid must go even without a bar to fly to, or it could be collected again.
    if (const Ref<SceneObject> bar = EventBarTarget ? EventBarTarget() : nullptr)
        m_owner->TryFlyToUIAtScreenLocation(bar, arrive);
    else
        arrive();
}
