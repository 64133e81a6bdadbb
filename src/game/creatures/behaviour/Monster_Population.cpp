/*
 * Answers questions about the creatures as a group and changes them together. The figures come
 * from the shared lists that creatures enter and leave in their life cycle: Monsters for capacity,
 * states and strength, ActiveMonsters for crowding and for whether the camp sleeps. Those lists
 * outlive a level, so Monster_SceneChangeCleanup has to empty them between scenes. Loading a
 * picture from the data folder also has its place here.
 */
#include "game/creatures/behaviour/Monster.h"

#include "game/core/logging/LogUtils.h"
#include "game/creatures/behaviour/Being.h"
#include "game/creatures/behaviour/MonsterStateID.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/goals/level/GoalManager.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/WindLoot.h"

// Lets the wind loot ask whether the camp sleeps. The comma makes the whole expression yield true,
// whatever the assignment itself gives.
AT_START_UP((WindLoot::CampAsleep = &Monster::AllMonstersAlseep, true));

namespace {

// Empty when none is left. Equals are decided by coin flips.
std::string TakeStrongest(std::vector<Ref<Monster>>& monsters) {
    Ref<Monster> best;
    for (const Ref<Monster>& monster : monsters) {
        // The first creature gets a lead of 1 and is always taken. With powers 5, 8, 8 the first 8
        // leads by 3, and the second leads by 0 and needs the coin. Among three equals a fair coin
        // favours the last: one half against a quarter for each of the others.
        const int lead = best ? monster->Definition->DragonPower - best->Definition->DragonPower : 1;
        if (lead > 0 || (lead == 0 && Globals::CoinFlip()))
            best = monster;
    }
    // Taking the winner out of the caller's list is what lets the next call find the runner-up.
    // With an empty list there is nothing to remove and the name is empty.
    return Lists::Remove(monsters, best) ? best->Definition->PrefabName : "";
}

} // namespace

int Monster::CountNumInState(MonsterStateID state) {
    return Lists::CountIf(Monsters, [&](Ref<Monster> monster) { return monster->MonsterState == state; });
}

bool Monster::WouldBoardBeTooFullOfActiveMonstersWithNMore(int n) {
    // Reaching the limit already counts as too full: if it were 50, then 48 active creatures and 2
    // more would be refused.
    return Lists::Count(ActiveMonsters) + n >= k_maxActiveMonsters;
}

bool Monster::ExistHome() {
    return Lists::Any(Component_MonsterHome::GetAllMonsterHomes(),
                      [](Ref<Component_MonsterHome> home) { return !home->m_drawnObject->Dead(); });
}

bool Monster::AllMonstersAlseep() {
    // The power tells a camp whose creatures are all inactive from one that has none.
    return ActiveMonsters.empty() && TotalDragonPower > 0;
}

int Monster::GetTotalWorkCapacity() {
    // For loaded creatures the initial capacity is what their record had left, so the sum is not
    // that of the kinds' full capacities.
    return Lists::Sum(Monsters, [](Ref<Monster> monster) { return monster->m_workCapacityInitial; });
}

int Monster::GetTotalRemainingWorkCapacity() {
    return Lists::Sum(Monsters, [](Ref<Monster> monster) { return monster->m_workCapacityLeft; });
}

int Monster::GetTotalDragonsDiscovered() {
    // Counts kinds, not living creatures. The comparison relies on the order of the discovery
    // states: those after JustDiscoveredAndUnlockable count too.
    return Lists::CountIf(MatchObjectDefinition::Definitions.Values(),
                          [](const Shared<MatchObjectDefinition>& definition) {
                              return definition->IsAMonsterDef() &&
                                     definition->m_discoveryState >= DiscoveryItemStateID::JustDiscoveredAndUnlockable;
                          });
}

int Monster::TryGetCampTotalStars() {
    const Shared<LevelData> camp = LevelDataManager::Find(Level::LevelHomeID);
    return camp && camp->HomeStats ? camp->HomeStats->m_starsEarned : 0;
}

void Monster::SetBestDragons(std::string& bestDragon1, std::string& bestDragon2, std::string& bestDragon3) {
    // A copy, as each pick removes its creature. With fewer than three creatures the remaining
    // names come out empty.
    std::vector<Ref<Monster>> candidates = Monsters;
    bestDragon1 = TakeStrongest(candidates);
    bestDragon2 = TakeStrongest(candidates);
    bestDragon3 = TakeStrongest(candidates);
}

void Monster::SetHomeFocus() {
    const auto homes = Component_MonsterHome::GetAllMonsterHomes();
    // The maximum of an empty range is undefined; without houses the focus stays as it was.
    if (homes.empty())
        return;
    Component_MonsterHome::FocusedHome = std::ranges::max(homes, {}, [](Ref<Component_MonsterHome> home) {
        // Pairs compare by sleepers first and by item level only on a tie: 2 sleepers at level 5
        // beat 1 sleeper at level 9.
        return std::pair(home->Sleepers.size(), home->m_drawnObject->Definition->ItemLevel);
    });
}

void Monster::ResetAllMonsterCapacity() {
    for (const Ref<Monster>& monster : Monsters) {
        // Only a creature still on its way gives up its errand; one already using an object stays
        // there.
        if (monster->BeingSubState_UseObjectState == BeingSubState_UseObjectStateID::EnRoute)
            monster->AbandonAction();
        monster->RefreshWorkCapacity();
    }
}

void Monster::Save_TryForceAllMonstersToIdle() {
    for (const Ref<Monster>& monster : Monsters)
        monster->SetToIdleIfInterruptible(false);
}

void Monster::Monster_SceneChangeCleanup() {
    Monsters.clear();
    ActiveMonsters.clear();
    BestBuilders.clear();
    // Entries of guests that were never restored must not meet the creatures of the next level.
    LoadingSleeperToHomeGuidMap.clear();
    LoadingRelaxerToHomeGuidMap.clear();
    TotalDragonPower = 0;
}

void Monster::LevelLoadComplete() {
    GoalManager::DragonPowerChanged();
}

void Monster::SetUploadPicDictMap(const std::string& name, const std::string& imagePath) {
    if (CheckUploadPicName(name))
        m_uploadPicDict.Set(name, imagePath);
}

bool Monster::CheckUploadPicName(const std::string& name) {
    return m_uploadPicDict.ContainsKey(name);
}

void Monster::LoadTextureFromLocal(const std::string& relativePath, Action<Picture> callback) {
    // Without a path nothing is reported: the callback is not called at all.
    if (relativePath.empty() || !callback)
        return;
    // Joined as plain text, so any separator needed has to come from one of the two parts.
    const std::string path = Application::DataFolder().string() + relativePath;
    LogUtils::Log("LoadTexture at local file://" + path);
    Picture picture;
    try {
        if (Text::Contains(relativePath, ".."))
            throw Error("The path leaves the data folder.");
        picture = Picture::FromBitmap(path, Bitmap::Decode(Files::Read(path).value()));
    } catch (const std::exception& e) {
        LogUtils::Log(std::string("加载本地图片失败requestPhotoWritePermission;") + e.what());
    }
    // Stands after the try block, so a caught failure still reaches the caller, with the picture
    // as it was constructed.
    callback(picture);
}
