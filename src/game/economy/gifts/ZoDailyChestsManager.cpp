/*
 * Decides when the camp's daily chest is due, hands it out on a tap and places the plinth that
 * shows it. The due check, the countdown and the bar's fraction all derive from one stored time,
 * that of the last claim, and a fixed interval. A tap goes through TryClaimChest, which picks the
 * chest and then moves the time and the count on, before the object is put on the board. This
 * state is static: it travels with the player's record and is cleared when the world ends.
 */
#include "game/economy/gifts/ZoDailyChestsManager.h"

#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/gifts/DailyChestDefinition.h"
#include "game/economy/gifts/ZoDailyChestView.h"
#include "game/economy/rewards/RewardDrop.h"
#include "game/persistence/records/FileTime.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

namespace {} // namespace

void Component_OnTapBehavior::CustomCall_OnDailyChestPlinthTapped(Component_OnTapBehavior& tap) {
    const std::string chestName = ZoDailyChestsManager::TryClaimChest();
    // The claim checks for itself that a chest is due, so a tap on a bare plinth gets an empty
    // name and ends here.
    if (chestName.empty())
        return;
    const Ref<DrawnObject> chest = DrawnObject::CreateAtPointAndSwoopToFreeCell(
        chestName, tap.Owner()->DrawnCenter().XY(), {}, "ParticleRoot_ShopBuyImpact", true);
    if (!chest)
        return;
    FloatingText::CreateInfoText("+" + MatchObjectDefinition::GetDefinition(chestName)->Name() + "!",
                                 InfoTextColorID::Green, chest, true, true, true, true, TextAppearLocationID::Above);
    AudioManager::Play(AudioManager::SFX_Moon_GachaHit);
    RewardDrop::Follow(chest);
}

AT_START_UP(Engine::OnWorldEnd(&ZoDailyChestsManager::ForgetCamp));
AT_START_UP(Component_OnTapBehavior::RegisterTapFunction(
    "CustomCall_OnDailyChestPlinthTapped", &Component_OnTapBehavior::CustomCall_OnDailyChestPlinthTapped));

DateTime ZoDailyChestsManager::TimeOfLastDailyChest() {
    // Without a stored claim, a time kDaysBackForNewPlayer days ago stands in. It is fixed at the
    // first reading, so later calls measure from the same moment instead of one that slides along
    // with the clock.
    if (!s_timeOfLastDailyChest)
        s_timeOfLastDailyChest = ZoDate::UtcNow() - TimeSpan::FromDays(kDaysBackForNewPlayer);
    return *s_timeOfLastDailyChest;
}

bool ZoDailyChestsManager::IsDailyChestUnlocked() {
    // The server's time is required, so the device's clock alone cannot make a chest due.
    return TimeSystem::IsGetServerSuccess() && PlayState::InAHomeArea() &&
           DrawnObject::TotalDragonPower >= kPowerForChest &&
           ZoDate::UtcNow() > TimeOfLastDailyChest() + dailyChestInterval;
}

TimeSpan ZoDailyChestsManager::GetTimeUntilDailyChestUnlocked() {
    // Turns negative once the chest is overdue, and the plinth's label relies on that sign.
    return TimeOfLastDailyChest() + dailyChestInterval - ZoDate::UtcNow();
}

float ZoDailyChestsManager::GetFractionOfTimeLeft() {
    // The result is the part of the wait that has passed: 0 right after a claim, 0.75 with a
    // quarter of the interval left, and above 1 when overdue. Callers clamp it themselves.
    return static_cast<float>(1 - GetTimeUntilDailyChestUnlocked().TotalSeconds() / dailyChestInterval.TotalSeconds());
}

std::string ZoDailyChestsManager::GetIdOfNextDailyChest() {
    return DailyChestDefinition::GetChestDefinitionAfterDays(s_totalDailyFreeChestsReceived).ChestId;
}

std::string ZoDailyChestsManager::TryClaimChest() {
    if (!IsDailyChestUnlocked())
        return {};
    // The id must be read before the reset, which raises the count that the id is chosen by.
    std::string chest = GetIdOfNextDailyChest();
    ResetDailyChestTimer();
    return chest;
}

void ZoDailyChestsManager::ResetDailyChestTimer() {
    s_timeOfLastDailyChest = ZoDate::UtcNow();
    ++s_totalDailyFreeChestsReceived;
    // The day's mark is saved at the end of the frame, with the chest that the tap puts on the board in it: a save now
    // would hold the mark without its chest.
    SaveSet::Request(0);
}

void ZoDailyChestsManager::FastForwardToNextChest() {
    // The due check asks for more than the interval, so the chest comes due as soon as the clock
    // moves on from here. The count stays as it is, and no save is requested.
    s_timeOfLastDailyChest = ZoDate::UtcNow() - dailyChestInterval;
}

Ref<DrawnObject> ZoDailyChestsManager::SpawnChest() {
    // The plinth is scenery of every visit: it leaves the camp's random sequence as it found it.
    const Random::KeptSequence kept;
    const Ref<DrawnObject> plinth = DrawnObject::Create(Daily_Chest_Prefab);
    if (!plinth)
        return {};
    plinth->CreatedDuringAreaLoad = true;
    plinth->SetRootPosition(k_chestSpawnPoint.XY());
    plinth->UpdateZ(true);
    // Its first frame would draw its counters from the shared sequence.
    plinth->MainInitialization();
    return plinth;
}

bool ZoDailyChestsManager::IsEnable() {
    return !PlayState::isInLoadingScene();
}

void ZoDailyChestsManager::OnEnterCamp(bool hasChest) {
    // The visit is counted apart from the plinth, so it counts even when none is placed.
    if (hasChest)
        ++s_numOfTimesPlayerEnteredCamp;
    if (IsEnable())
        SpawnChest();
}

void ZoDailyChestsManager::OnEnterFriendCamp() {
    if (!IsEnable())
        return;
    // The call sets a flag in the view that its Update then follows, so the look is applied again
    // in later frames, also to parts that were not yet found at this moment.
    if (const Ref<DrawnObject> plinth = SpawnChest())
        if (const Ref<ZoDailyChestView> view = plinth->GetComponentInChildren<ZoDailyChestView>(true))
            view->ShowFriendCampLook();
}

void ZoDailyChestsManager::OnSave(SaveData_PlayerData& playerData) {
    // Reading through the getter gives a player without a claim a real time to store. Anything
    // before 1970 becomes 0, which OnLoad takes as no claim.
    playerData.timeOfLastDailyChest = std::max<int64_t>(0, TimeOfLastDailyChest().ToUnixTimeSeconds());
    playerData.totalDailyChestsReceived = s_totalDailyFreeChestsReceived;
    playerData.numOfTimesPlayerEnteredCamp = s_numOfTimesPlayerEnteredCamp;
}

void ZoDailyChestsManager::ForgetCamp() {
    // Emptied rather than set to a date, so that the next reading starts over as for a new player.
    s_timeOfLastDailyChest.reset();
    s_totalDailyFreeChestsReceived = 0;
    s_numOfTimesPlayerEnteredCamp = 0;
}

// The unit of the stored time depends on the record's format: from the current format on it is
// Unix seconds, while older records hold a file time that has to be converted. The format passed
// in must therefore be that of the record being read.
void ZoDailyChestsManager::OnLoad(const SaveData_PlayerData& playerData, int format) {
    // A record that never held a claim counts as a new player's.
    if (playerData.timeOfLastDailyChest == 0)
        s_timeOfLastDailyChest.reset();
    else
        s_timeOfLastDailyChest = format >= SaveData_PlayerData::Format
                                     ? DateTime::FromUnixTimeSeconds(playerData.timeOfLastDailyChest)
                                     : FileTime::ToUtc(playerData.timeOfLastDailyChest);
    s_totalDailyFreeChestsReceived = playerData.totalDailyChestsReceived;
    s_numOfTimesPlayerEnteredCamp = playerData.numOfTimesPlayerEnteredCamp;
}
