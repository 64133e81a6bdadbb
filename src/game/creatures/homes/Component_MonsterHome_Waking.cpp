/*
 * Wakes sleepers before their time, for payment, for a watched video or on plain command. For a
 * paid waking the click fixes a price and opens a dialog, the confirmation checks the balance and
 * spends, and the spend's grant wakes the queue with bonus energy. A video wakes one creature
 * instead, picked by full work capacity. Waking the queue goes through Wake_N_Sleepers; a picked
 * creature leaves through ForceWakeUpDragon, which sees to the next sleeper and the meter itself.
 */
#include "game/creatures/homes/Component_MonsterHome.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Spend.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/ads/ZoPlayer.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/Track.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/globals/Globals.h"

namespace {

// A video is not worth offering for a sleep that ends this soon.
constexpr int k_almostAwakeSeconds = 60;

// Ranks by the definition's capacity, not by what the creature has left, so how tired it is plays
// no part.
int FullCapacityOf(Ref<Monster> monster) {
    return monster->MonsterDef()->WorkCapacity;
}

} // namespace

int Component_MonsterHome::GetSpeedUpCost() const {
    if (Sleepers.empty())
        return 0;
    const float cost =
        m_speedUpCostPerMinute * (AppointmentSecondsLeft() / 60) + SleepSeconds() / 60 * (Lists::Count(Sleepers) - 1);
    // Zero is kept for an empty home, which Event_SpeedUpClicked takes as nothing to sell. One
    // sleeper with 90 seconds left at a rate of 0.5 gives 0.5 * 1 = 0.5, cut to 0 and raised to 1.
    return std::max(int(cost), 1);
}

void Component_MonsterHome::Event_SpeedUpClicked() {
    // The price is held from here to the confirmation, so the player pays what the dialog showed
    // though the sleep runs on meanwhile.
    m_agreedUponSpeedUpCost = GetSpeedUpCost();
    if (m_agreedUponSpeedUpCost == 0)
        return;
    currentWaveSleeperHome = this;
    UIManager::Show(ModalDialogDefinition::Presets::PurchaseConfirmation(
        ScriptLocalization::Get("Script/Dialog_WakeAll_Title"), ScriptLocalization::Get("Script/Dialog_WakeAll_Body"),
        CurrencyID::Premium, m_agreedUponSpeedUpCost, true, nullptr, false,
        Bind(this, &Component_MonsterHome::Event_SpeedUpConfirmed), {}, true, ADRewardType::SleeperTime));
}

void Component_MonsterHome::Event_SpeedUpConfirmed() {
    // The last sleeper may have woken while the dialog was open.
    if (Sleepers.empty())
        return;
    const int cost = m_agreedUponSpeedUpCost;
    if (!Currencies::CanAfford(CurrencyID::Premium, cost)) {
        Currencies::ReportShortfall(CurrencyID::Premium);
        GuiManager::ErrorMessage(Format("Somehow confirmed a speed up when the player can't afford it. Cost: {0} {1}",
                                        cost, EnumName(CurrencyID::Premium)));
        return;
    }
    if (m_progressMeter)
        m_progressMeter->ActivateSpeedUp();
    Globals::CreateFromPrefabAt("ParticleRoot_SpeedUp", m_drawnObject->RootPosition());
    AudioManager::Play(AudioManager::SFX_WakeDragons);
    // The sleepers wake in the frame that pays for it, and the save at its end holds both.
    Spend{.cost = cost,
          .spendType = EnumEconSpendType::WAKE_UP,
          .object = m_drawnObject->Definition,
          .grant =
              [this] {
                  SpedUp_WakeAllDragons();
                  return true;
              }}
        .Make();
    Track::SpendGems(PlayState::CurrentLevelID(), cost, "Sleep Speed Up");
    Track::SpendGems_SpeedUpSleep(cost);
}

int Component_MonsterHome::CalculateBonusWorkCapacityPerDragonForPurchaseWakeAll(int forNumDragons) {
    if (forNumDragons == 0 || Monster::NumMonsters() == 0)
        return 0;
    // Integer division shares out the pool of 100: 8 creatures give 12 each, 5 would give 20 but
    // are held to 15, and above 100 creatures the share of 0 is lifted to 1.
    return Math::Clamp(k_BONUS_WORK_CAPACITY_WHEN_PAYING_TO_WAKE / Monster::NumMonsters(), 1,
                       k_BONUS_WORK_CAPACITY_CAP_PER_DRAGON);
}

void Component_MonsterHome::SpedUp_WakeAllDragons() {
    const int bonus = CalculateBonusWorkCapacityPerDragonForPurchaseWakeAll(Lists::Count(Sleepers)) +
                      GetNewPlayerBonusEnergyForSingleDragon();
    // The cap applies again to the sum: a share of 12 and a new player's bonus of 5 give 15, not
    // 17.
    Wake_N_Sleepers(Lists::Count(Sleepers), std::min(bonus, k_BONUS_WORK_CAPACITY_CAP_PER_DRAGON));
    FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Info_BonusEnergy"), InfoTextColorID::Green,
                                 m_drawnObject);
}

Ref<Monster> Component_MonsterHome::GetBestMonster() const {
    // std::ranges::max needs a non-empty range, so an empty queue has to return here, and the
    // result may be null. With 60 seconds or less to go, the current sleeper is chosen whatever
    // its capacity.
    if (Sleepers.empty() || AppointmentSecondsLeft() <= k_almostAwakeSeconds)
        return currentSleeper;
    return std::ranges::max(Sleepers, {}, FullCapacityOf);
}

void Component_MonsterHome::ForceWakeUpDragon(Ref<Monster> monster) {
    monster->RefreshWorkCapacity();
    ForceDragonOutOfHome(monster, true, false);
    // With no current sleeper left after the exit, the next in the queue gets its turn; otherwise
    // the running appointment goes on.
    if (!currentSleeper)
        TrySetNextSleeper();
    UpdateProgressMeterPresence();
    FloatingText::CreateInfoText(Format(ScriptLocalization::Get("Script/Rewarded_Woke_Up_N_Dragons"), 1),
                                 InfoTextColorID::Blue, m_drawnObject);
}

void Component_MonsterHome::WakeOneForRewardedVideo() {
    const Ref<Monster> best = GetBestMonster();
    if (!best) {
        Wake_N_Sleepers(1);
        SaveSet::Request(0);
        return;
    }
    ForceWakeUpDragon(best);
    if (const auto player = PlaySession::Current()->player)
        player->IncrementRvDragonSleepCount();
    SaveSet::Request(0);
}

void Component_MonsterHome::AwakeAllDragons() {
    for (const Ref<Component_MonsterHome>& home : GetAllMonsterHomes())
        home->ForceWakeAllDragons();
}

void Component_MonsterHome::ForceWakeAllDragons() {
    Wake_N_Sleepers(Lists::Count(Sleepers), GetNewPlayerBonusEnergyForSingleDragon());
    // Walks a copy, since bringing a creature out can change Relaxers and would upset a loop over
    // the list itself.
    for (const Ref<Monster>& relaxer : std::vector(Relaxers)) {
        relaxer->RefreshWorkCapacity();
        ForceDragonOutOfHome(relaxer, true, false);
    }
}

int Component_MonsterHome::WakeAllSleepers() {
    return Lists::Count(Wake_N_Sleepers(Lists::Count(Sleepers)));
}

Ref<Component_MonsterHome>
Component_MonsterHome::GetRewardedVideoCandidateHome(const std::vector<Ref<Component_MonsterHome>>& allHomes) {
    const auto candidates = Lists::Where(allHomes, [](Ref<Component_MonsterHome> home) {
        return home->AppointmentSecondsLeft() > k_almostAwakeSeconds;
    });
    if (candidates.empty())
        return {};
    return std::ranges::max(candidates, {},
                            [](Ref<Component_MonsterHome> home) { return FullCapacityOf(home->GetBestMonster()); });
}
