/*
 * Keeps the shared registries through which objects are found by id, definition, category or use.
 * An object gets its id first, then joins the lists that fit its definition, and leaves them under
 * the same keys, so its definition and categories must not change in between. The lookups and the
 * merge count for the book read from these lists, and a scene change empties them.
 */
#include "game/world/objects/DrawnObject.h"

#include "game/core/collections/UberDictionary.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/creatures/book/TumlinsBreed.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/merge/ChainMatchInfo.h"

namespace {

int BookMergeSize() {
    return PlayState::PreferDragonVoriv5 ? 5 : 3;
}

template <class Key>
void RemoveFromListOf(UberDictionary<Key, std::vector<Ref<DrawnObject>>>& lists, const Key& key,
                      Ref<DrawnObject> object) {
    // Find is used so that removing under an unknown key does not create an empty list.
    if (std::vector<Ref<DrawnObject>>* list = lists.Find(key))
        Lists::Remove(*list, object);
}

} // namespace

void DrawnObject::SetGuid() {
    if (!LoadedFromSave) {
        ResetToNewGuid();
    } else if (m_guid > s_highestGuidFound) {
        // Keeps new ids above loaded ones: if id 50 is loaded while the counter is at 10, the
        // counter moves to 51.
        s_highestGuidFound = m_guid;
        if (m_guid > s_guidCounter)
            s_guidCounter = m_guid + 1;
    }
}

// Each call uses up one id and, for a living object with a definition that is not a mere picture,
// raises OnMadeAnew.
void DrawnObject::ResetToNewGuid() {
    m_guid = s_guidCounter++;
    m_guidString = ToText(m_guid);
    SetGuidCallBack();
    if (_matchState == MatchStateID::Death || IsOnlyAPicture() || !Definition)
        return;
    OnMadeAnew.Raise(GetPrefabName());
}

void DrawnObject::AddToGuidMap() {
    // A missing or taken id is replaced until a free one turns up, so the id may differ
    // afterwards.
    while (m_guid == k_NO_GUID || GuidMap.ContainsKey(m_guid))
        ResetToNewGuid();
    GuidMap.Add(m_guid, this);
}

Ref<DrawnObject> DrawnObject::TryGetFromGuidMap(uint64_t guid) {
    const Ref<DrawnObject>* entry = GuidMap.Find(guid);
    // An unknown id gives an empty result quietly; a known id whose object is gone is reported as
    // an error.
    if (!entry)
        return {};
    if (!*entry)
        GuiManager::ErrorMessage(Concat("Got DrawnObject based on GUID: ", guid, " in ", GuidMap.m_nameForDebugging,
                                        ", but its gameObject is null."));
    return *entry;
}

// Needs a definition and should run once per object. A second call would list the object twice
// and, if it was not loaded from a save, find its own id taken and give it a new one.
void DrawnObject::AddToCategoryLists() {
    if (!LoadedFromSave)
        AddToGuidMap();
    const auto joinIf = [this](bool belongs, std::vector<Ref<DrawnObject>>& list) {
        if (belongs)
            list.push_back(this);
    };
    joinIf(static_cast<bool>(Definition->HarvestLoot()), Harvestables);
    joinIf(Definition->Stealable, Stealables);
    joinIf(Definition->EnemyBreakable, EnemyBreakables);
    joinIf(Definition->DragonBreakable && !Dead(), LivingDragonBreakables);
    joinIf(static_cast<bool>(Constructible), Buildables);
    joinIf(!Definition->RequiresCellPlacement, OffGridObjects);
    joinIf(IsProgressionDupe(), ProgressionDupeList);
    for (const CategoryID category : Definition->Categories)
        CategoryObjects.GetOrAdd(category).push_back(this);
    DrawnObjectLists.GetOrAdd(Definition).push_back(this);
}

void DrawnObject::RemoveFromCategoryLists() {
    if (!Definition)
        return;
    const Ref<DrawnObject> self = this;
    GuidMap.RemovePair(m_guid, self);
    // The removal has to stay ahead of the two flag tests: they only silence the message, and
    // placed first they would keep the object in Buildables.
    if (Constructible && !Lists::Remove(Buildables, self) && !m_destroyedImmediately && !IsIcon)
        GuiManager::ErrorMessage("Object wasn't found in a buildables list in RemoveFromCategoryLists().\nThis is okay "
                                 "for objects with m_destroyedImmediately set, but it wasn't set for this object: " +
                                 ToString());
    // Every list is tried without repeating the joining conditions, since an answer such as Dead()
    // may have changed since the object joined.
    for (std::vector<Ref<DrawnObject>>* list :
         {&Harvestables, &EnemyBreakables, &LivingDragonBreakables, &Stealables, &ProgressionDupeList, &OffGridObjects})
        Lists::Remove(*list, self);
    for (const CategoryID category : Definition->Categories)
        RemoveFromListOf(CategoryObjects, category, self);
    RemoveFromListOf(DrawnObjectLists, Definition, self);
}

// The id counters are not reset here, so numbering goes on across scenes.
void DrawnObject::SceneChangeCleanup() {
    for (std::vector<Ref<DrawnObject>>* list :
         {&Harvestables, &OffGridObjects, &Buildables, &EnemyBreakables, &LivingDragonBreakables, &Stealables,
          &ProgressionDupeList, &s_awaitingFirstFrame})
        list->clear();
    CategoryObjects.Clear();
    DrawnObjectLists.Clear();
    GuidMap.Clear();
    ChainMatchInfo::ChainMatchInfos.Clear();
    s_dropTargetHighlight = {};
    s_dropTargetMostRecentTarget = {};
}

int DrawnObject::GetObjectCountOfType(const Shared<MatchObjectDefinition>& definition) {
    const std::vector<Ref<DrawnObject>>* list = DrawnObjectLists.Find(definition);
    return list ? Lists::Count(*list) : 0;
}

// Returns a copy, so callers can walk it while objects join or leave the registries. Entries may
// be empty and need a test before use.
std::vector<Ref<DrawnObject>> DrawnObject::GetAllDrawnObjects() {
    std::vector<Ref<DrawnObject>> all;
    for (const auto& [definition, objects] : DrawnObjectLists)
        Lists::AddRange(all, objects);
    return all;
}

std::vector<Ref<DrawnObject>> DrawnObject::GetDefObject(const std::string& prefabName) {
    return DrawnObjectLists.Get(MatchObjectDefinition::GetDefinition(prefabName));
}

std::vector<Ref<DrawnObject>> DrawnObject::GetDrawnObjectsByCategoryID(CategoryID categoryId) {
    std::vector<Ref<DrawnObject>> found;
    for (const auto& [definition, objects] : DrawnObjectLists) {
        if (definition->HasCategory(categoryId))
            Lists::AddRange(found, objects);
    }
    return found;
}

std::vector<Ref<DrawnObject>> DrawnObject::GetCanBringHomeList() {
    std::vector<Ref<DrawnObject>> objects =
        Lists::Where(GetAllDrawnObjects(), [](Ref<DrawnObject> object) { return object && object->CanBringHome(); });
    // Monsters come first whatever their score, then higher scores before lower ones. Reading
    // Definition is possible because CanBringHome has already required it.
    Lists::SortByDescending(objects, [](Ref<DrawnObject> object) {
        return std::pair(object->IsAMonster(), object->Definition->CreationScore);
    });
    return objects;
}

std::vector<int> DrawnObject::GetLootTreasuresList(CategoryID cateId) {
    std::vector<int> itemLevels;
    for (const Ref<DrawnObject> orb : CategoryObjects.Get(CategoryID::LootOrbs)) {
        if (!orb || !orb->HasCustomLoot())
            continue;
        // An item's level is added once for each time the category occurs in its list: level 4
        // with the category listed twice adds 4, 4, and an item without it adds nothing.
        for (const Shared<MatchObjectDefinition>& item : orb->m_customLootBundle->Definitions())
            itemLevels.insert(itemLevels.end(), std::ranges::count(item->Categories, cateId), item->ItemLevel);
    }
    return itemLevels;
}

bool DrawnObject::IsMergeableFromDragonBookUI() {
    return Verify() && IsInASelectableState(true);
}

bool DrawnObject::IsTypeMergeableFromDragonBook(const Shared<MatchObjectDefinition>& definition) {
    if (definition->IsAMonsterDef())
        return true;
    // An egg counts only if its chain key matches the id of a known breed; monsters need no such
    // match.
    return definition->IsEgg &&
           Lists::Any(GameData::breeds, [&](const auto& breed) { return breed.id == definition->m_locKey_Chain; });
}

int DrawnObject::CountMergesForDragonBookPIP() {
    int merges = 0;
    for (const auto& [definition, objects] : DrawnObjectLists) {
        // The cheap count comes first and spares small groups the test of each object. Each
        // definition is divided on its own and the rest dropped: with a merge size of 5, 11
        // mergeable objects give 2 merges, while 3 of one type and 2 of another give none.
        if (Lists::Count(objects) >= BookMergeSize() && IsTypeMergeableFromDragonBook(definition))
            merges +=
                Lists::CountIf(
                    objects, [](Ref<DrawnObject> object) { return object && object->IsMergeableFromDragonBookUI(); }) /
                BookMergeSize();
    }
    return merges;
}
