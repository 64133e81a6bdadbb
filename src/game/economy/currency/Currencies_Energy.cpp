/*
 * Gives back energy as time passes and sells a refill to the cap for premium currency. The timer
 * in `s_nextEnergyTime`, the balance and the cap are the shared state: the regeneration credits
 * points from the timer, and the price and the time to full are worked out afresh from what is
 * missing. The dialogs only make the offer; their confirm callback does the charging. Turning the
 * offer down can lead on to the camp.
 */
#include "game/economy/currency/Currencies.h"

#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/economy/buffs/BuffImproveInfo.h"
#include "game/economy/buffs/BuffImproveManager.h"
#include "game/economy/spend/Spend.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/Track.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"

using Script = ScriptLocalization::Script;

// The buff is the fraction taken off the wait: at 3600 seconds, a buff of 0.25 gives 2700. A buff
// of 1 or more would give zero or less, so the result is held at one second at least.
int Currencies::EnergyInterval() {
    const float buff = BuffImproveManager::Instance()->GetBuffValue(BuffImproveID::Dragon_Energe_Recovery);
    return std::max(1, static_cast<int>(static_cast<float>(k_energyEveryNSeconds) * (1 - buff)));
}

// Priced by the missing point: 5 missing at 8 each cost 40. Energy can stand above its cap, which
// would make the product negative, hence the floor of 0.
int Currencies::CostToRefillEnergy() {
    return std::max(0, (GetCurrencyCaps(CurrencyID::Energy) - Energy()) * k_energyCostInPremium);
}

int Currencies::GetEnergyToFullTime() {
    const int missing = GetCurrencyCaps(CurrencyID::Energy) - Energy();
    if (missing <= 0)
        return 0;
    // A timer that is unset or has run out counts as a whole interval.
    const int toNextPoint =
        s_nextEnergyTime && s_nextEnergyTime->Going() ? s_nextEnergyTime->SecondsLeft() : EnergyInterval();
    // The running timer already covers the first missing point, so only the others take a full
    // interval: 3 missing with 600 seconds left and an interval of 3600 give 600 + 2 * 3600 =
    // 7800.
    return toNextPoint + (missing - 1) * EnergyInterval();
}

void Currencies::UpdateEnergyFromAppointment() {
    // The first call only starts the timer and credits nothing; points can come from later calls.
    if (!s_nextEnergyTime) {
        s_nextEnergyTime = TimeStamp(EnergyInterval());
        return;
    }
    const int points = s_nextEnergyTime->Appointment_GetElapsedCycles(EnergyInterval(), true);
    if (points > 0)
        Credit(CurrencyID::Energy, points, EnumEconEarnType::TIME_PASS);
    else if (points < 0)
        GuiManager::ErrorMessage(
            "Energy Appointment wants to credit the player with negative energy. Something is wrong!");
}

void Currencies::ShowRefillEnergyDialog() {
    if (IsFull(CurrencyID::Energy))
        return;
    const auto offer = ModalDialogDefinition::Presets::PurchaseConfirmation(
        Script::Dialog_RefillChalices_Title(), Script::Dialog_RefillChalices_Body(), CurrencyID::Premium,
        CostToRefillEnergy(), true, {}, false, Event_EnergyRefillPurchaseRequested);
    UIManager::Instance()->OpenUIPanel(offer, UIShowLayer::PopupFront);
}

// With energy at its cap no dialog opens, whatever `energyNeeded` says.
void Currencies::ShowNotEnoughEnergyDialog(int energyNeeded) {
    if (IsFull(CurrencyID::Energy))
        return;
    AudioManager::Play(AudioManager::SFX_ShowNeedChalices);
    const std::string body = Script::Dialog_NotEnoughChalices_BodyA() + "\n" + Script::Dialog_NotEnoughChalices_BodyB();
    const auto offer = ModalDialogDefinition::Presets::PurchaseConfirmation(
        Script::Dialog_NotEnoughChalices_Title(), body, CurrencyID::Premium, CostToRefillEnergy(), true, {}, false,
        Event_EnergyRefillPurchaseRequested, Event_BuyEnergyCancelledAfterNotEnoughEnergyDialog, true,
        ADRewardType::Energy);
    if (const auto confirmation = offer.As<ModalConfirmPurchaseDefinition>())
        confirmation->energyToPlay = energyNeeded;
    UIManager::Instance()->OpenUIPanel(offer, UIShowLayer::PopupNear);
}

// Without an ad to show, this falls back at once to the purchase dialog. Otherwise that dialog
// comes up through `Event_GoOutNoThanks`.
void Currencies::ShowNotEnoughEnergyAutoTimeToAD(int energyNeeded) {
    constexpr float kDelaySeconds = 5;
    if (!AdManager::CanShowAD_RewardedInterstitial()) {
        ShowNotEnoughEnergyDialog(energyNeeded);
        return;
    }
    AudioManager::Play(AudioManager::SFX_ShowNeedChalices);
    UIManager::Show(ModalDialogDefinition::Presets::AutoToAdDialog(
        Script::Dialog_AutoToAd_Title(), Script::Dialog_AutoToAd_Body(), Event_WaitDelayTimeToAd, Event_GoOutNoThanks,
        ADTag::Default, false, "", false, kDelaySeconds, {}, ADRewardType::Energy));
}

void Currencies::Event_EnergyRefillPurchaseRequested() {
    // Worked out again because energy may have come back while the dialog stood open: an offer
    // made at 40 charges 32 after one more point. It is kept in a local because the grant below
    // fills the energy, after which the same call would no longer give the price paid.
    const int cost = CostToRefillEnergy();
    if (!CanAfford(CurrencyID::Premium, cost)) {
        GuiManager::ErrorMessage(
            Concat("Somehow confirmed a Chalice purchase when the player can't afford it. Cost: ", cost, " Premium"));
        return;
    }
    Spend{.cost = cost,
          .spendType = EnumEconSpendType::BUY_ENERGY,
          .grant =
              [] {
                  GrantToFull(CurrencyID::Energy, EnumEconEarnType::BUY_ENERGY);
                  return true;
              }}
        .Make();
    AudioManager::Play(AudioManager::SFX_RefillEnergy);
    Track::SpendGems_RefillChalices(cost);
}

void Currencies::Event_BuyEnergyCancelledAfterNotEnoughEnergyDialog() {
    // The order matters: the session is dereferenced only once the player is known to be in the
    // world.
    if (!PlayState::InWorld() || !PlaySession::Current()->IsCampUnlocked())
        return;
    const auto shortcut = ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        Script::Dialog_NoEnergy_ShortcutToCamp_Header(), Script::Dialog_NoEnergy_ShortcutToCamp_Body(),
        Script::Button_PlayCamp(), true, MatchObjectDefinition::GetDefinition("Tutorial_GoToCamp"), false, {},
        UIShowLayer::PopupFront, Event_BuyEnergyCancelledAfterNotEnoughEnergyDialog_PressedPlayCamp);
    UIManager::Instance()->OpenUIPanel(shortcut, UIShowLayer::PopupFront, ShowUIType::ReplaceFirst);
}

void Currencies::Event_BuyEnergyCancelledAfterNotEnoughEnergyDialog_PressedPlayCamp() {
    UIManager::Instance()->HideAllUI();
    // The load is put off until after the UI is told to hide, and the session is looked up when
    // the callback runs, not captured now.
    Routines::After(1, [] { PlaySession::Current()->Request_LoadHome(false); });
}
