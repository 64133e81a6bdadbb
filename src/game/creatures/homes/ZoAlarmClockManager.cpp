/*
 * Offers alarm clocks in the camp as its star count grows and records the ones bought. Star
 * changes and entering home both lead to SpawnAwardedAlarms, which turns the newly reached star
 * goals into objects dropped on the board. A purchase removes the clock's offer, drops the bought
 * clock's object and raises OnClockBought. Both paths share the state in s_game, which OnLoad
 * fills from the player's save and OnSave writes back. Bought clocks, offers on the board and
 * offers still inside loot orbs compete for the same three places.
 */
#include "game/creatures/homes/ZoAlarmClockManager.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/goals/level/Goal.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/components/Component_AlarmBonus.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

void Component_OnTapBehavior::CustomCall_OnTapAlarmBonus(Component_OnTapBehavior& tap) {
    if (const Ref<Component_AlarmBonus> alarm = tap.GetComponent<Component_AlarmBonus>())
        UIManager::Show(MakeShared<UIPanelData_TimedBonus>(alarm->alarmClock, alarm->GetTimeRemaining()));
}

AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_OnTapAlarmBonus",
                                                         &Component_OnTapBehavior::CustomCall_OnTapAlarmBonus));

namespace {

// The offers of alarm clocks follow the stars as the goals earn them.
[[maybe_unused]] const bool kHearsStars = (Goal::OnStarEarned.Add(&ZoAlarmClockManager::OnStarCountUpdated), true);

constexpr int k_reductionPerClock = 15;
constexpr int k_reductionOfMergedAlarms = 50;
// Must stay in rising order: GetAwardingStarGoals hands out the lowest goals first, and
// OnEnterHome splits the list by position.
constexpr std::array k_alarmStarGoals{10, 15, 22, 40, 55, 70, 125, 135, 145};

// Purchases are stored by `id` but GetNextAlarmClock looks them up by `iapId`, so the two must
// stay equal, as the lambda makes them. The order of the table is the order in which clocks are
// offered.
const std::vector<Shared<ZoAlarmClock>>& AlarmClocks() {
    const auto clock = [](const std::string& id, int timeout, int discount) {
        return MakeShared<ZoAlarmClock>(
            ZoAlarmClock{id, id, PrefabDB::kPrefabName_AlarmBonus_0, k_reductionPerClock, timeout, discount, ""});
    };
    static const std::vector clocks{clock("alarm_bonus_1", 1800, 75), clock("alarm_bonus_2", 7200, 25),
                                    clock("alarm_bonus_3", 86400, 0)};
    return clocks;
}

Ref<DrawnObject> DropAlarmIntoCamp(const std::string& prefabName) {
    return DrawnObject::CreateInFreeCell(prefabName, "ParticleRoot_EarthImpact", true);
}

// An offer still packed in an orb takes up a place too. Only the first prefab of the bundle is
// looked at.
bool HoldsAlarmBonus(Ref<LootOrb> orb) {
    const Ref<DrawnObject> object = orb->m_drawnObject;
    return object && object->HasCustomLoot() &&
           object->CustomLootBundle()->GetPrefabAtIndex(0) == PrefabDB::kPrefabName_AlarmBonus_0;
}

} // namespace

// Repeats are dropped because CanSpawnAlarm compares the sizes of these lists with the tables; a
// goal saved twice would use up two of the nine.
void ZoAlarmClockManager::OnLoad(const SaveData_PlayerData& playerData) {
    spawnedStarGoals = Lists::Distinct(playerData.spawnedStarGoals);
    purchasedAlarmIds = Lists::Distinct(playerData.purchasedAlarmIds);
    totalSleepReduction = playerData.totalSleepReduction;
}

void ZoAlarmClockManager::OnSave(SaveData_PlayerData& playerData) {
    playerData.spawnedStarGoals = spawnedStarGoals;
    playerData.purchasedAlarmIds = purchasedAlarmIds;
    playerData.totalSleepReduction = totalSleepReduction;
}

bool ZoAlarmClockManager::IsEnabled() {
    return VorivTumlinsAppConfig::ALARM_BONUSES_ENABLED();
}

int ZoAlarmClockManager::GetStarCount() {
    return PlayLevel::CurrentLevelData()->GoalsCompleteInAllChains();
}

std::vector<Ref<Component_AlarmBonus>> ZoAlarmClockManager::GetAlarmBonusesOnBoard() {
    return Lists::Where(Scenes::FindComponents<Component_AlarmBonus>(),
                        [](Ref<Component_AlarmBonus> bonus) { return bonus->isOnCell(); });
}

int ZoAlarmClockManager::GetAlarmBonusCountOnBoard() {
    return Lists::Count(GetAlarmBonusesOnBoard()) + Lists::CountIf(Scenes::FindComponents<LootOrb>(), HoldsAlarmBonus);
}

Ref<Component_AlarmBonus> ZoAlarmClockManager::GetInGameAlarmBonusWithId(const std::string& alarmId) {
    return Lists::Find(GetAlarmBonusesOnBoard(), [&](Ref<Component_AlarmBonus> bonus) {
        return bonus->alarmClock && bonus->alarmClock->id == alarmId;
    });
}

bool ZoAlarmClockManager::CanSpawnAlarm() {
    return purchasedAlarmIds.size() < AlarmClocks().size() && spawnedStarGoals.size() < k_alarmStarGoals.size() &&
           GetAlarmBonusCountOnBoard() < Lists::Count(AlarmClocks());
}

// Picks the reached goals that have not been used, lowest first, as far as there is room. With one
// clock bought and one offer on the board the room is 3 - 1 - 1 = 1, so at 22 stars with goal 10
// used only 15 is returned.
std::vector<int> ZoAlarmClockManager::GetAwardingStarGoals(int starCount) {
    const int room = Lists::Count(AlarmClocks()) - GetAlarmBonusCountOnBoard() - Lists::Count(purchasedAlarmIds);
    std::vector<int> awarding;
    for (const int goal : k_alarmStarGoals)
        if (goal <= starCount && Lists::Count(awarding) < room && !Lists::Contains(spawnedStarGoals, goal))
            awarding.push_back(goal);
    return awarding;
}

// The goal is recorded before the drop and stays recorded even if no object comes back, so it is
// not awarded a second time.
void ZoAlarmClockManager::SpawnFor(int starGoal) {
    Lists::AddUnique(spawnedStarGoals, starGoal);
    if (const Ref<DrawnObject> bonus = DropAlarmIntoCamp(PrefabDB::kPrefabName_AlarmBonus_0))
        AudioManager::PlayAt(AudioManager::SFX_StarImpact, bonus->Root());
}

void ZoAlarmClockManager::SpawnAwardedAlarms() {
    std::ranges::for_each(GetAwardingStarGoals(GetStarCount()), SpawnFor);
}

void ZoAlarmClockManager::OnStarCountUpdated() {
    if (IsEnabled() && PlayState::InAHomeArea() && CanSpawnAlarm())
        SpawnAwardedAlarms();
}

// The early goals give an alarm only at the moment they are reached; the last ones make up for it here.
void ZoAlarmClockManager::OnEnterHome() {
    if (!IsEnabled() || !CanSpawnAlarm())
        return;
    // Marks the reached ones among the first 9 - 3 = 6 goals (10 to 70) as used without dropping
    // anything, which leaves 125, 135 and 145 to be awarded. Entering with 130 stars and nothing
    // recorded marks six goals and then drops one offer, for 125.
    for (const int goal : std::span(k_alarmStarGoals).first(k_alarmStarGoals.size() - AlarmClocks().size()))
        if (goal <= GetStarCount())
            Lists::AddUnique(spawnedStarGoals, goal);
    SpawnAwardedAlarms();
}

Shared<ZoAlarmClock> ZoAlarmClockManager::GetNextAlarmClock() {
    return Lists::Find(AlarmClocks(), [](const Shared<ZoAlarmClock>& clock) {
        return !Lists::Contains(purchasedAlarmIds, clock->iapId) && !GetInGameAlarmBonusWithId(clock->id);
    });
}

Shared<ZoAlarmClock> ZoAlarmClockManager::GetAlarmClockWithId(const std::string& id) {
    return Lists::Find(AlarmClocks(), [&](const Shared<ZoAlarmClock>& clock) { return clock->id == id; });
}

Shared<ZoAlarmClock> ZoAlarmClockManager::GetAlarmClockWithStoreId(const std::string& storeId) {
    return Lists::Find(AlarmClocks(), [&](const Shared<ZoAlarmClock>& clock) { return clock->iapId == storeId; });
}

void ZoAlarmClockManager::OnPurchaseAlarm(const std::string& alarmStoreId) {
    const Shared<ZoAlarmClock> clock = GetAlarmClockWithStoreId(alarmStoreId);
    // An unknown store id throws before any state has changed.
    if (!clock)
        throw Error("There is no alarm clock with the store id " + alarmStoreId);
    Lists::AddUnique(purchasedAlarmIds, clock->id);
    // Recomputed from the count instead of added to, so a repeated purchase of the same clock
    // changes nothing: two different clocks give 30 either way.
    totalSleepReduction = Lists::Count(purchasedAlarmIds) * k_reductionPerClock;
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    if (PlayState::InAHomeArea()) {
        if (const auto offer = GetInGameAlarmBonusWithId(clock->id))
            offer->drawnObject->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
        DropAlarmIntoCamp(PrefabDB::kPrefabName_AlarmBonus_1);
    }
    OnClockBought.Raise(clock);
}

void ZoAlarmClockManager::OnAlarmsVoriv() {
    totalSleepReduction = k_reductionOfMergedAlarms;
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}
