/*
 * Gathers the eggs and creatures of the world into a book with one tab per breed, and keeps which
 * breeds were discovered and which were seen. BuildBook passes the breeds, the objects and the
 * saved record to the constructor, which makes the tabs first and then files the objects under
 * them through AddObj. An item is held both by guid and in its breed's list, and AddObj and
 * RemoveObj change the two together. GetSaveObj copies the two lists of breed ids into a record,
 * which a later book can start from.
 */
#include "game/creatures/book/TumlinsBook.h"

#include "game/core/logging/LogUtils.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/persistence/records/files/SaveData_TumlinsBook.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/DiscoveryChain.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

std::string TumlinsBookTab::breedName() const {
    return ScriptLocalization::Get(breed.shortNameKey);
}

TumlinsBook::TumlinsBook(const std::vector<TumlinsBreed>& allBreeds, const std::vector<Ref<DrawnObject>>& objects,
                         const Shared<SaveData_TumlinsBook>& saved) {
    // Without a record both lists start empty, and a breed becomes discovered only through an
    // object filed below.
    if (saved) {
        seenBreeds = saved->seenBreeds;
        discoveredBreeds = saved->discoveredBreeds;
    }
    for (const TumlinsBreed& breed : allBreeds) {
        // Makes the breed's key even if it has no objects, because IsValidObj accepts only breeds
        // with a key. A second row with the same id fails to insert and gets no tab.
        if (!items.try_emplace(breed.id).second)
            continue;
        const Shared<TumlinsBookTab> tab = TumlinsBookBuilder::BuildBreed(breed);
        tab->isDiscovered = Lists::Contains(discoveredBreeds, breed.id);
        tab->isSeen = Lists::Contains(seenBreeds, breed.id);
        breeds.push_back(tab);
    }
    // AddObj needs the keys and tabs made above. Sorting waits until all objects are in, and
    // SortBreeds has to come after them because AddObj may set isDiscovered, which is part of its
    // sort key.
    for (const Ref<DrawnObject>& obj : objects)
        AddObj(obj, false);
    SortBreeds();
    for (auto& [id, list] : items)
        SortItems(list);
}

// The object must not be null; one without a definition gives an empty id.
std::string TumlinsBook::GetBreedId(Ref<DrawnObject> obj) {
    return obj->Definition ? obj->Definition->m_locKey_Chain : "";
}

// The tests run from left to right, so the first two guard the calls that read through the object
// and its definition.
bool TumlinsBook::IsValidObj(Ref<DrawnObject> obj) const {
    return obj && obj->Definition && !obj->IsIcon && (obj->IsAMonster() || obj->HasCategory(CategoryID::Eggs)) &&
           !obj->Dead() && items.contains(GetBreedId(obj));
}

// Returns null and leaves the book unchanged for an object that is not valid or is already in.
Shared<TumlinsBookItem> TumlinsBook::AddObj(Ref<DrawnObject> obj, bool doSort) {
    if (!IsValidObj(obj))
        return nullptr;
    // A guid filed twice would leave two items in the breed's list but one in the map, and
    // RemoveObj could then take out only one of them.
    if (itemsByGuid.contains(obj->GUID())) {
        LogUtils::LogWarning(
            Format("Duplicate item in dragon book: {0}={1}", obj->GUID(), obj->Definition->PrefabName));
        return nullptr;
    }
    const Shared<TumlinsBookItem> item = TumlinsBookBuilder::BuildItem(obj);
    itemsByGuid[item->guid] = item;
    items[item->breedId].push_back(item);
    // The tab is there: IsValidObj has found the breed's key, and the constructor made a tab with
    // each key.
    GetBreed(item->breedId)->isDiscovered = true;
    Lists::AddUnique(discoveredBreeds, item->breedId);
    if (doSort) {
        SortItems(items[item->breedId]);
        SortBreeds();
    }
    return item;
}

// By guid alone, so that an object which has died since it was added still leaves.
bool TumlinsBook::RemoveObj(Ref<DrawnObject> obj) {
    const Shared<TumlinsBookItem> item = obj && !obj->IsIcon ? GetItem(obj->GUID()) : nullptr;
    if (!item)
        return false;
    // The local pointer keeps the item alive once the map lets go of it, so its breedId can still
    // be read for the list. The breed stays discovered even when its last item leaves.
    itemsByGuid.erase(item->guid);
    std::erase(items[item->breedId], item);
    return true;
}

void TumlinsBook::SetSeen(const std::string& breedId) {
    if (const Shared<TumlinsBookTab> tab = GetBreed(breedId))
        tab->isSeen = true;
    // Kept even when no tab has this id, so GetSaveObj still writes it.
    Lists::AddUnique(seenBreeds, breedId);
}

Shared<TumlinsBookTab> TumlinsBook::GetBreed(const std::string& breedId) const {
    for (const Shared<TumlinsBookTab>& tab : breeds)
        if (tab->breedId() == breedId)
            return tab;
    return nullptr;
}

Shared<TumlinsBookItem> TumlinsBook::GetItem(uint64_t guid) const {
    const auto found = itemsByGuid.find(guid);
    return found == itemsByGuid.end() ? nullptr : found->second;
}

// The list is a copy, so a caller may add or remove objects while looping over it, but the items
// in it are shared with the book.
TumlinsBook::Items TumlinsBook::GetItems(const std::string& breedId) const {
    const auto found = items.find(breedId);
    return found == items.end() ? Items{} : found->second;
}

// In order of guid, not of breed or place in the chain.
TumlinsBook::Items TumlinsBook::GetAllItems() const {
    Items all;
    for (const auto& [guid, item] : itemsByGuid)
        all.push_back(item);
    return all;
}

// The first call for a prefab counts its items in the whole book and stores the answer. Later
// calls return that answer, even after AddObj or RemoveObj, until ClearVorivInfoCache is called.
TumlinsBookItem::VorivInfo TumlinsBook::GetVorivInfo(const std::string& prefabName) {
    using enum TumlinsBookItem::VorivInfo;
    // Stored as None at once, so a prefab that is unknown or cannot be matched is remembered too
    // and not looked up again.
    const auto [cached, isNew] = m_vorivInfoCache.try_emplace(prefabName, None);
    Shared<MatchObjectDefinition> definition;
    if (isNew && MatchObjectDefinition::TryGetValue(prefabName, definition) && definition->Matchable()) {
        const auto count =
            std::ranges::count_if(itemsByGuid, [&](const auto& entry) { return entry.second->prefab == prefabName; });
        // Two items give None, four give Voriv3 and five or more give Voriv5. The larger bound is
        // tested first, since five would also pass the test for three.
        cached->second = count >= 5 ? Voriv5 : count >= 3 ? Voriv3 : None;
    }
    return cached->second;
}

// An egg shares its slot with the creatures of one level less.
TumlinsBook::LevelCounts TumlinsBook::GetCountPerLevel(const std::string& breedId) const {
    LevelCounts counts{};
    for (const Shared<TumlinsBookItem>& item : GetItems(breedId)) {
        // The slots run from 0 to 10, so an item of level 11 is logged and left out rather than
        // counted past the end of the array.
        if (item->level >= int(counts.size()))
            LogUtils::LogError("Dragon level is higner then expected. Increase array size.");
        else
            ++counts[std::max(0, item->level - (item->type == TumlinsBookItem::Type::Egg))];
    }
    return counts;
}

Shared<SaveData_TumlinsBook> TumlinsBook::GetSaveObj() const {
    const auto record = MakeShared<SaveData_TumlinsBook>();
    record->seenBreeds = seenBreeds;
    record->discoveredBreeds = discoveredBreeds;
    return record;
}

void TumlinsBook::SortBreeds() {
    // False sorts before true, so a discovered breed with sortOrder 7 stands ahead of an
    // undiscovered one with 2.
    std::ranges::stable_sort(breeds, {}, [](const Shared<TumlinsBookTab>& tab) {
        return std::pair(!tab->isDiscovered, tab->breed.sortOrder);
    });
}

void TumlinsBook::SortItems(Items& list) {
    std::ranges::stable_sort(list, {}, [](const Shared<TumlinsBookItem>& item) { return item->order; });
}

Shared<TumlinsBook> TumlinsBookBuilder::BuildBook(const Shared<SaveData_TumlinsBook>& saveData) {
    return MakeShared<TumlinsBook>(GameData::breeds, GetAllObjs(), saveData);
}

// Eggs come first, then creatures. AddUnique passes over an object already listed, which AddObj
// would otherwise log as a duplicate.
std::vector<Ref<DrawnObject>> TumlinsBookBuilder::GetAllObjs() {
    std::vector<Ref<DrawnObject>> objects = GetEggs();
    for (const Ref<DrawnObject> creature : Monster::Monsters)
        if (creature)
            Lists::AddUnique(objects, creature);
    return objects;
}

std::vector<Ref<DrawnObject>> TumlinsBookBuilder::GetEggs() {
    std::vector<Ref<DrawnObject>> eggs = DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::Eggs);
    std::erase_if(eggs,
                  [](Ref<DrawnObject> egg) { return !egg || TumlinsBook::GetBreedId(egg).empty() || egg->Dead(); });
    return eggs;
}

std::string TumlinsBookBuilder::GetEggPrefab(const std::string& breedId) {
    // The chains are keyed by the English text of the breed's key, so the lookup does not depend
    // on the language the player chose.
    const Shared<DiscoveryChain> chain = DiscoveryChain::DiscoveryChains[LanguageManager::GetEnglish(breedId)];
    if (!chain || chain->ChainSize == 0)
        return "";
    const auto& first = chain->Chain[0];
    const auto& second = chain->Chain[1];
    if (!first) {
        LogUtils::LogError("[GetEggPrefab]error,breedId:" + breedId);
        return "";
    }
    // Where a chain begins with fragments of an egg, the egg itself is the second link. If that
    // link is missing or is no egg, the first one is used after all.
    const bool startsWithFragments = first->HasCategory(CategoryID::EggsFragment) && second && second->IsEgg;
    return (startsWithFragments ? second : first)->PrefabName;
}

Shared<TumlinsBookTab> TumlinsBookBuilder::BuildBreed(const TumlinsBreed& breed) {
    return MakeShared<TumlinsBookTab>(TumlinsBookTab{.breed = breed, .prefab = GetEggPrefab(breed.id)});
}

Shared<TumlinsBookItem> TumlinsBookBuilder::BuildItem(Ref<DrawnObject> obj) {
    constexpr int k_stockNames = 280;
    const Ref<Monster> creature = obj->AsMonster();
    if (!creature && !obj->HasCategory(CategoryID::Eggs))
        return nullptr;
    const Shared<TumlinsBookItem> item = BuildItem_ByDefinition_WithoutGUID(
        *obj->Definition, creature ? TumlinsBookItem::Type::Dragon : TumlinsBookItem::Type::Egg);
    item->guid = obj->GUID();
    if (creature) {
        // The picked name is written back to the creature, so the next book built shows the same
        // one.
        if (creature->FirstName.empty())
            creature->FirstName =
                ScriptLocalization::Get("DragonName/Name_" + ToText(Globals::RandomInt(0, k_stockNames - 1)));
        item->name = creature->FirstName;
        item->dragonEnergy = creature->m_workCapacityLeft;
    }
    return item;
}

// Leaves guid and dragonEnergy at 0. BuildItem adds the guid, and for a creature its own name and
// energy, afterwards.
Shared<TumlinsBookItem> TumlinsBookBuilder::BuildItem_ByDefinition_WithoutGUID(const MatchObjectDefinition& def,
                                                                               TumlinsBookItem::Type type) {
    return MakeShared<TumlinsBookItem>(TumlinsBookItem{.type = type,
                                                       .breedId = def.m_locKey_Chain,
                                                       .name = def.Name(),
                                                       .prefab = def.PrefabName,
                                                       .level = def.ItemLevel,
                                                       .dragonPower = def.DragonPower,
                                                       .order = def.ChainPosition});
}
