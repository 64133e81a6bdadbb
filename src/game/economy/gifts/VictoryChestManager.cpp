/*
 * Keeps the victory chests a player has won in static slots and turns waiting into a reward. A
 * chest enters the first empty slot, has its wait started on request and is ready once the clock
 * has run past the time its definition gives. No timer runs here: the state is worked out at each
 * query from the stored name, flag and start time. Winning, starting, speeding up and collecting
 * each lead to a save and raise UpdatedChests. Delivery must come before collection, because
 * emptying the slot erases the name by which the reward is found.
 */
#include "game/economy/gifts/VictoryChestManager.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/rewards/RewardDrop.h"
#include "game/economy/spend/Spend.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/records/player/PlayerPartRecords.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/animation/Tween.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/services/notifications/UPushNotification.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

// The slots are their world's: a second start in one process begins with three empty ones.
AT_START_UP(Engine::OnWorldEnd(&VictoryChestManager::DeleteChestsInventory));

Shared<MatchObjectDefinition> VictoryChestVO::Definition() const {
    return MatchObjectDefinition::ContainsKey(m_chestPrefabName)
               ? MatchObjectDefinition::GetDefinition(m_chestPrefabName)
               : Shared<MatchObjectDefinition>();
}

// A negative wait counts as zero, and so does a name without a definition, so such a chest is
// ready as soon as it is started.
TimeSpan VictoryChestVO::TimeToUnlockFromDefinition() const {
    const auto definition = Definition();
    return definition ? TimeSpan::FromSeconds(std::max(0.0f, definition->TimedUnlockSeconds)) : TimeSpan::Zero();
}

TimeSpan VictoryChestVO::TimeSinceUnlockStarted() const {
    return ZoDate::UtcNow() - m_timeUnlockStarted;
}

VictoryChestState VictoryChestVO::GetState() const {
    if (!IsNotEmpty())
        return VictoryChestState::Empty;
    // The flag has to be tested before the time. IsReady only compares times, and a chest gets a
    // start time on arrival, so one that has lain locked for longer than its wait would otherwise
    // pass as ready.
    if (!m_hasStartedUnlocking)
        return VictoryChestState::Locked;
    return IsReady() ? VictoryChestState::Ready : VictoryChestState::Unlocking;
}

int VictoryChestVO::TimeToUnlockInSeconds() const {
    const double left = (TimeToUnlockFromDefinition() - TimeSinceUnlockStarted()).TotalSeconds();
    // The fraction is cut off: 90.9 seconds left give 90, and the last part of a second gives 0
    // while IsReady is still false. An overdue chest gives 0 as well.
    return std::max(0, static_cast<int>(left));
}

std::string VictoryChestVO::GetFormattedTimeRemaining() const {
    return UIGlobal::GetFormatTime(TimeToUnlockFromDefinition() - TimeSinceUnlockStarted(), 2);
}

float VictoryChestVO::GetRemainingTimePercentage() const {
    const double duration = TimeToUnlockFromDefinition().TotalMilliseconds();
    const double elapsed = TimeSinceUnlockStarted().TotalMilliseconds();
    // A chest without a wait counts as finished, which also avoids dividing by zero. Otherwise the
    // result has no upper cap: with a wait of two hours, 30 minutes passed give 0.25 and three
    // hours give 1.5.
    if (duration <= 0)
        return 1;
    return static_cast<float>(elapsed / duration);
}

int VictoryChestVO::TapGemCost() const {
    const auto definition = Definition();
    return definition ? definition->OnTapGemCost : 0;
}

void VictoryChestVO::StartUnlocking() {
    m_hasStartedUnlocking = true;
    m_timeUnlockStarted = ZoDate::UtcNow();
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

void VictoryChestVO::SetEmpty() {
    m_hasStartedUnlocking = false;
    // The name alone makes the slot empty; the flag and the time are reset with it so that nothing
    // of the old chest stays behind.
    m_chestPrefabName = k_Empty;
    m_timeUnlockStarted = ZoDate::UtcNow();
}

Shared<SaveData_VictoryChest> VictoryChestVO::ToSaveData() const {
    const auto record = MakeShared<SaveData_VictoryChest>();
    record->m_chestPrefabName = m_chestPrefabName;
    const int64_t seconds = m_timeUnlockStarted.ToUnixTimeSeconds();
    // A start before 1970 is stored as 0, so the record never holds a negative time.
    record->m_timeUnlockStarted = std::max<int64_t>(0, seconds);
    record->m_hasStartedUnlocking = m_hasStartedUnlocking;
    return record;
}

// The thresholds themselves belong to the lower tier: 199 gives 0, 200 and 374 give 1, and 375
// gives 2.
int VictoryChestManager::TierForHealedLand(int healedLand) {
    if (healedLand > CHEST_THRESHOLDS[1])
        return 2;
    return healedLand > CHEST_THRESHOLDS[0] ? 1 : 0;
}

int VictoryChestManager::GetCurrentTierIndex() {
    const auto home = LevelDataManager::Find(Level::LevelHomeID);
    if (!home)
        return 0;
    // The stats are loaded on demand, so this must come before they are read. If there are still
    // none, the lowest tier applies.
    home->TryLoadHomeStats();
    return home->HomeStats ? TierForHealedLand(home->HomeStats->m_healedLand) : 0;
}

bool VictoryChestManager::IsThereFreeSpace() {
    return Lists::Any(chestsInventory, [](const VictoryChestVO& slot) { return !slot.IsNotEmpty(); });
}

int VictoryChestManager::NumberOfOccupiedSlots() {
    return Lists::CountIf(chestsInventory, [](const VictoryChestVO& slot) { return slot.IsNotEmpty(); });
}

void VictoryChestManager::Report(const std::string& step, const std::string& prefabName, int secondsLeft) {
    ZoAnalyticsHelper::SendRewardChestEvent("victory", step, prefabName, NumberOfOccupiedSlots(), secondsLeft);
}

void VictoryChestManager::AddNewChestToInventory(const std::string& prefabName) {
    const auto empty =
        std::ranges::find_if(chestsInventory, [](const VictoryChestVO& slot) { return !slot.IsNotEmpty(); });
    // With no empty slot the chest is not kept and only the error is logged, so IsThereFreeSpace
    // should be asked before a chest is given.
    if (empty == chestsInventory.end()) {
        Log::Error(kFullRoomError);
        return;
    }
    // Reported before the slot is filled, so the number of occupied slots sent along does not
    // count the new chest: the first one reports 0.
    Report("received", prefabName);
    empty->m_chestPrefabName = prefabName;
    // Only a placeholder until the wait begins; StartUnlocking sets the time that counts.
    empty->m_timeUnlockStarted = ZoDate::UtcNow();
    empty->m_hasStartedUnlocking = false;
    // The chest room is part of the player's record, saved as a chest joins it or begins to unlock.
    SaveSet::Request();
    UpdatedChests.Raise();
}

void VictoryChestManager::StartUnlocking(int chestIndex) {
    VictoryChestVO& slot = chestsInventory.at(chestIndex);
    slot.StartUnlocking();
    SaveSet::Request();
    UpdatedChests.Raise();
    Report("unlock_started", slot.m_chestPrefabName);
    // Asked after the start has been set, since the seconds left are counted from it.
    UPushNotification::SendPushBoxHomeTimeOver(slot.TimeToUnlockInSeconds());
}

void VictoryChestManager::CollectChest(int chestIndex, bool isSkipped) {
    VictoryChestVO& slot = chestsInventory.at(chestIndex);
    // The seconds, the name and the report are all taken while the slot still holds its chest, as
    // SetEmpty wipes them. The number of occupied slots in the report therefore includes this
    // chest.
    const int secondsLeft = slot.TimeToUnlockInSeconds();
    const std::string prefabName = slot.m_chestPrefabName;
    Report(isSkipped ? "unlock_skipped" : "collected", prefabName, secondsLeft);
    slot.SetEmpty();
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    UpdatedChests.Raise();
    UPushNotification::SendPushBoxHomeTimeOver(0);
}

bool VictoryChestManager::IsUnlockingInProgress() {
    return GetChestCurrentlyUnlocking().has_value();
}

// Gives a copy, so changing the result does not touch the slot. A chest that is ready but not
// collected is passed over, which lets the next one start while it still waits in its slot.
std::optional<VictoryChestVO> VictoryChestManager::GetChestCurrentlyUnlocking() {
    for (const VictoryChestVO& slot : chestsInventory)
        if (slot.IsUnlocking() && !slot.IsReady())
            return slot;
    return std::nullopt;
}

std::string VictoryChestManager::FormatHours(TimeSpan span) {
    // Days are folded into hours and minutes are dropped: 1 day, 5 hours and 40 minutes give 29.
    const int hours = span.Days() * 24 + span.Hours();
    return Format(ScriptLocalization::Get("Script/Time_Hour_Unit"), hours);
}

void VictoryChestManager::SpeedUpByAd(int chestIndex) {
    VictoryChestVO& slot = chestsInventory.at(chestIndex);
    // An earlier start means more time passed: a chest of five hours that has waited one now
    // counts three and has two left. With two hours or less to go it becomes ready at once.
    slot.m_timeUnlockStarted = slot.m_timeUnlockStarted - TimeSpan::FromHours(2);
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    UpdatedChests.Raise();
}

void VictoryChestManager::DeliverChest(int chestIndex) {
    const auto definition = chestsInventory.at(chestIndex).Definition();
    if (!definition)
        return;
    const auto record = RewardDrop::PaidRecord(definition);
    // Away from a home area no object is made; the record is kept on the bring-home list instead.
    if (!PlayState::InAHomeArea()) {
        SaveLoad::AddItemToSavedBringHomeRewards(record);
        return;
    }
    if (const auto object = DrawnObject::LoadFromSave_Entity(record, true)) {
        object->SetRootPosition(GuiManager::GetScreenCenterInWorldSpace().XY());
        Globals::JumpDropToFreeMetaCell_OrShoveIntoOrb(object, true, RewardDrop::kImpactParticles);
        Tween::ShakeCamera_VerticalImpact();
    }
}

void VictoryChestManager::OnSave(SaveData_PlayerData& playerData) {
    // Empty slots are written too, because OnLoad matches chests to slots by position. The list is
    // appended to, so it must arrive empty.
    for (const VictoryChestVO& slot : chestsInventory)
        playerData.victoryChestsInventory.push_back(slot.ToSaveData());
}

void VictoryChestManager::OnLoad(const SaveData_PlayerData& playerData, int format) {
    const auto& saved = playerData.victoryChestsInventory;
    // A shorter list leaves the remaining slots as they are, entries beyond the last slot are
    // ignored, and a null entry leaves its slot unchanged.
    for (int k = 0; k < chestCount && k < Lists::Count(saved); ++k) {
        if (!saved[k])
            continue;
        chestsInventory[k] = saved[k]->ToVictoryChestVO(format);
        // A chest still waiting gets its notification set again, with the time that is left now.
        if (chestsInventory[k].IsUnlocking() && !chestsInventory[k].IsReady())
            UPushNotification::SendPushBoxHomeTimeOver(chestsInventory[k].TimeToUnlockInSeconds());
    }
}

void VictoryChestManager::DeleteChestsInventory() {
    chestsInventory = {};
}

void VictoryChestManager::Debug_ReduceUnlockTimeInUnlockingChest() {
    // For a wait of three hours the start moves to 2:59:30 ago, which leaves 30 seconds. A chest
    // that was already ready counts as started too, so it has to wait again. Nothing is saved or
    // raised here.
    for (VictoryChestVO& slot : chestsInventory)
        if (slot.IsUnlocking())
            slot.m_timeUnlockStarted = ZoDate::UtcNow() - slot.TimeToUnlockFromDefinition() + TimeSpan::FromSeconds(30);
}

int VictoryChestManager::AdLimitPerDay() {
    // The fallback of 0 means that no ad is offered until the configuration gives a limit.
    return RemoteConfigSystem::GetRemoteConfig_Int("ad_chest_room_limit", 0);
}

bool VictoryChestManager::CanWatchAd() {
    return AdManager::TryGetDayWatchTimes(kNotificationAdKey) < AdLimitPerDay() && AdManager::HasRewardAd();
}

bool VictoryChestManager::BuyOpenNow(int chestIndex) {
    // The price and the definition are read here, but the grant holds only the index and looks the
    // slot up again when it runs, so the slot must keep its chest until then.
    const VictoryChestVO& slot = chestsInventory.at(chestIndex);
    return Spend{.cost = slot.TapGemCost(),
                 .spendType = EnumEconSpendType::SPEEDUP,
                 .object = slot.Definition(),
                 .grant =
                     [chestIndex] {
                         DeliverChest(chestIndex);
                         CollectChest(chestIndex, true);
                         return true;
                     }}
        .Make();
}
