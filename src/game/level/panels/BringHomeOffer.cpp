/*
 * Builds the list of rewards a won level offers by running a fixed series of random rolls on one
 * temporary offer. The steps share an item list, a slot counter and a free-item counter, and the
 * counters left by one step decide what later steps may still add, so reordering them changes the
 * odds as well as the display. The chest, the premium reward and forced objects use no slot, so
 * the list can grow longer than `allowed`. Leftover board objects come last and fill what remains.
 */
#include "game/level/panels/BringHomeOffer.h"

#include "game/economy/gifts/VictoryChestManager.h"
#include "game/level/LevelData.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

std::vector<BringHomeOffer::Item> BringHomeOffer::Roll(const Shared<LevelData>& level, int allowed, bool isTutorial,
                                                       std::vector<Ref<DrawnObject>> boardObjects) {
    BringHomeOffer offer(level, allowed);
    offer.AddVictoryChest();
    if (isTutorial) {
        offer.AddFreeItem(level->FreeRewardEgg, 1);
    } else {
        offer.RollEgg();
        if (level->PremiumReward && Globals::Chance(level->PremiumRewardChance))
            offer.m_items.push_back({level->PremiumReward});
    }
    offer.AddForcedObjects(boardObjects, isTutorial);
    if (offer.MayAddFreeItem() && offer.m_slots < allowed && level->FreeCoin1)
        offer.AddFreeItem(level->FreeCoin1, level->FreeCoin_CountRange.Random());

    // Nests claim their slots before the free rewards are rolled, yet are appended after them in
    // the list.
    const auto nests = isTutorial ? std::vector<Shared<MatchObjectDefinition>>() : offer.RollNests();
    const int freeRewards = Globals::RandomInt(1, 2);
    offer.RollFreeReward(level->FreeReward_Chance1);
    if (freeRewards == 2)
        offer.RollFreeReward(level->FreeReward_Chance2);
    for (const auto& nest : nests)
        offer.m_items.push_back({nest});

    if (offer.m_slots < allowed && !level->CreationLootDisabled)
        offer.AddBoardObjects(std::move(boardObjects));
    // A level may leave a reward unset; such an entry is dropped here, though any slot it took
    // stays counted.
    std::erase_if(offer.m_items, [](const Item& item) { return !item.definition; });
    return offer.m_items;
}

bool BringHomeOffer::MayAddFreeItem() const {
    // A negative MaxFreeLoot means no cap, while 0 refuses further free items.
    return m_level->MaxFreeLoot < 0 || m_freeCount < m_level->MaxFreeLoot;
}

void BringHomeOffer::AddFreeItem(const Shared<MatchObjectDefinition>& definition, int count) {
    m_items.push_back({.definition = definition, .free = true, .count = count});
    ++m_slots;
    ++m_freeCount;
}

void BringHomeOffer::AddVictoryChest() {
    if (!VictoryChestManager::FeatureIsActive() || !m_level->HasTimedChests())
        return;
    const auto& chests =
        Globals::Chance(Globals::k_rareEggChance) ? m_level->TimedChests_BigSize : m_level->TimedChests_BasicSize;
    // Past the last tier the last chest is reused: tier 5 with three chests gives index 2.
    const int tier = std::min(VictoryChestManager::GetCurrentTierIndex(), Lists::Count(chests) - 1);
    m_items.push_back({MatchObjectDefinition::GetDefinition(chests[tier])});
}

void BringHomeOffer::RollEgg() {
    const bool isFree = Globals::Chance(Globals::k_pickAndChoose_BasicEggIsFreeChance_VictoryChest) && MayAddFreeItem();
    if (!isFree && !Globals::Chance(Globals::k_pickAndChoose_ChanceOfBasicEggIfNotFree))
        return;
    const bool isRare = Globals::Chance(Globals::k_rareEggChance) && m_level->RareRewardEgg;
    m_items.push_back({.definition = isRare ? m_level->RareRewardEgg : m_level->FreeRewardEgg, .free = isFree});
    ++m_slots;
    m_freeCount += isFree;
}

void BringHomeOffer::AddForcedObjects(std::vector<Ref<DrawnObject>>& boardObjects, bool allFree) {
    const auto isForced = [](Ref<DrawnObject> object) { return object->Definition->ForceIntoTakeHomeList; };
    for (auto object = boardObjects.rbegin(); object != boardObjects.rend(); ++object)
        if (isForced(*object))
            m_items.push_back({(*object)->Definition, *object, allFree || (*object)->Definition->TakeHomeCost == 0});
    // Removed from the caller's list, so that AddBoardObjects cannot offer the same object twice.
    std::erase_if(boardObjects, isForced);
}

std::vector<Shared<MatchObjectDefinition>> BringHomeOffer::RollNests() {
    std::vector<Shared<MatchObjectDefinition>> nests;
    for (const auto& [nest, chance] :
         {std::pair(m_level->ExaltedReward_Nest, Globals::k_pickAndChoose_ExaltedNestChance),
          std::pair(m_level->EliteReward_Nest, Globals::k_pickAndChoose_EliteNestChance)}) {
        if (m_slots < m_allowed && nest && Globals::Chance(chance)) {
            nests.push_back(nest);
            ++m_slots;
        }
    }
    return nests;
}

void BringHomeOffer::RollFreeReward(const Shared<MatchObjectDefinition>& definition) {
    // Stops one slot short of the limit, so free rewards leave room for something else: with 5
    // allowed, one is added at 3 used slots but not at 4.
    if (!definition || !MayAddFreeItem() || m_slots >= m_allowed - 1)
        return;
    const int count = LevelData::k_countRangePerNormalFreeItem.Random();
    AddFreeItem(definition, count > 2 && Globals::CoinFlip() ? 2 : count);
}

void BringHomeOffer::AddBoardObjects(std::vector<Ref<DrawnObject>> boardObjects) {
    std::vector<Ref<DrawnObject>> droppedCreatures;
    // The caller guarantees a free slot, so the limit is at least 1 and the draw never meets an
    // empty list.
    while (Lists::Count(boardObjects) > m_allowed - m_slots)
        if (const Ref<DrawnObject> dropped = Globals::RemoveRandomElement(boardObjects); dropped->IsAMonster())
            droppedCreatures.push_back(dropped);
    // One lost creature comes back on top of the limit: with 5 allowed, 2 used and 6 objects,
    // three are dropped, and 4 are offered if a creature was among them.
    if (!droppedCreatures.empty())
        boardObjects.insert(boardObjects.begin(), Globals::RandomElement(droppedCreatures));
    for (const Ref<DrawnObject>& object : boardObjects)
        m_items.push_back({object->Definition, object});
}
