/*
 * Keeps loot in two queues, one of prefab names and one of whole saved objects, and fills,
 * inspects, saves and drops them. Both act as one list with the names first: an index runs through
 * PrefabLoot and then InstanceLoot, and TryDrop_CheckFreeCells() empties them in that order. The
 * sums and searches go through Definitions(), so an item without a definition does not count in
 * them.
 */
#include "game/world/loot/LootBundle.h"

#include "game/core/data/DataExtensions.h"
#include "game/core/play/PlayState.h"
#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/loot/LootListDefinition.h"
#include "game/world/loot/LootTable.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr int kTier2NestItemLevel = 6;

// An object that should go into a loot orb gets no room here, however empty the board is.
bool HasRoomOnBoardFor(const std::string& name) {
    return !DrawnObject::ShouldSpawnIntoLootOrb(name) && !Board::Instance()->BoardTooFullFor(name);
}

} // namespace

LootBundle::LootBundle(const Shared<SaveData_LootBundle>& data) {
    InitFromSaveData(data);
}

void LootBundle::InitFromSaveData(const Shared<SaveData_LootBundle>& data) {
    if (!data)
        return;
    // Names pass through AddLoot() again, so a saved name whose definition disallows prefab loot
    // becomes a record in InstanceLoot. A save without names counts as an empty list.
    for (const std::string& name : data->m_lootPrefabNames.value_or(std::vector<std::string>()))
        AddLoot(name);
    AddLoot(data->m_instanceLoot);
}

Shared<SaveData_LootBundle> LootBundle::GetSaveDataObject() const {
    const auto data = MakeShared<SaveData_LootBundle>();
    data->m_lootPrefabNames = PrefabLoot;
    // Copies, so that the record shares nothing with the bundle and its text can be written behind play.
    data->m_instanceLoot = Lists::Select(InstanceLoot, [](const Shared<SaveData_DrawnObject>& object) {
        return ImportRecord<SaveData_DrawnObject>(object->Export());
    });
    return data;
}

// A count of zero or less adds nothing. The save data is created inside the loop, so three
// disallowed items get three calls and not one record entered three times.
void LootBundle::AddLoot(const std::string& name, int count) {
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(name);
    for (int i = 0; i < count; ++i) {
        if (definition && definition->DisallowAsPrefabLoot)
            AddLoot(DrawnObject::Create_SaveData(definition));
        else
            PrefabLoot.push_back(name);
    }
}

void LootBundle::AddLoot(const Shared<SaveData_DrawnObject>& record) {
    // A null record is reported and left out, because GetPrefabAtIndex() and GetSaveDataObject()
    // dereference the entries of InstanceLoot.
    if (record)
        InstanceLoot.push_back(record);
    else
        GuiManager::ErrorMessage("LootBundle::AddLoot() got passed a solo SaveData_DrawnObject that is null.");
}

void LootBundle::AddLoot(const std::vector<Shared<SaveData_DrawnObject>>& records) {
    for (const Shared<SaveData_DrawnObject>& record : records)
        AddLoot(record);
}

// The source bundle keeps its items, and the records are shared pointers, so both bundles refer to
// the same saved objects until one lets go of them. LootOrb::Create() clears the source for this
// reason.
void LootBundle::AddLoot(const Shared<LootBundle>& bundle) {
    for (const std::string& name : bundle->PrefabLoot)
        AddLoot(name);
    AddLoot(bundle->InstanceLoot);
}

void LootBundle::AddLoot(const Shared<LootListDefinition>& lootList) {
    for (const ItemAmountPair& item : lootList->Items) {
        if (item.ItemID.empty())
            GuiManager::ErrorMessage("Error trying to add loot from LootListDefinition into a LootBundle.");
        else
            AddLoot(item.ItemID, item.Count);
    }
}

// The number counts rolls, not items: five rolls of which one fails add four names.
void LootBundle::AddLoot(const Shared<LootTable>& lootTable, int numDropsToAdd) {
    for (int i = 0; i < numDropsToAdd; ++i) {
        // A failed roll has been reported; kept, it would block every item behind it.
        if (const std::string name = lootTable->DropPrefab(); !name.empty())
            PrefabLoot.push_back(DrawnObject::ResolveName(name));
    }
}

void LootBundle::Clear() {
    PrefabLoot.clear();
    InstanceLoot.clear();
}

std::string LootBundle::GetPrefabAtIndex(int index) const {
    if (index < 0 || index >= Count()) {
        GuiManager::ErrorMessage(
            Format("Index out of range in LootBundle.GetPrefabAtIndex() with index: {0} when max index allowed is {1}",
                   index, Count() - 1));
        // Falls back on the first item, or on an empty string if the bundle is empty. Index 0 is
        // valid whenever there is loot, so the recursion goes one call deep.
        return HasLoot() ? GetPrefabAtIndex(0) : "";
    }
    const int names = Lists::Count(PrefabLoot);
    // With two names and three records, index 1 is the second name, and index 3 is the second
    // record, since 3 - 2 = 1.
    return index < names ? PrefabLoot[index] : InstanceLoot[index - names]->m_prefabName;
}

// Unknown names are skipped, so a position in the result can differ from the item's index in the
// bundle.
std::vector<Shared<MatchObjectDefinition>> LootBundle::Definitions() const {
    std::vector<Shared<MatchObjectDefinition>> definitions;
    for (int i = 0; i < Count(); ++i) {
        if (const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(GetPrefabAtIndex(i)))
            definitions.push_back(definition);
    }
    return definitions;
}

int LootBundle::GetItemLevelSumOfLoot() const {
    return Lists::Sum(Definitions(), [](const auto& item) { return item->ItemLevel; });
}

int LootBundle::GetSellValueOfLoot() const {
    // A coin counts with its strength as a whole number. Other items are asked for their sell
    // value, and whether play is in an event area is passed along.
    return Lists::Sum(Definitions(), [](const auto& item) {
        return item->HasCategory(CategoryID::Coins) ? Math::ToInt(item->Strength)
                                                    : item->GetSellValue(PlayState::InAnEventArea());
    });
}

Shared<MatchObjectDefinition> LootBundle::CheckContentsFor_Tier2Nest_AndGetDef() const {
    return Lists::Find(Definitions(), [](const auto& item) {
        return item->HasCategory(CategoryID::Nests) && item->ItemLevel == kTier2NestItemLevel;
    });
}

bool LootBundle::CheckContentsFor_Tier2Nest() const {
    return static_cast<bool>(CheckContentsFor_Tier2Nest_AndGetDef());
}

Shared<MatchObjectDefinition> LootBundle::CheckContentsFor_Category_AndGetDef(CategoryID category) const {
    return Lists::Find(Definitions(), [&](const auto& item) { return item->HasCategory(category); });
}

bool LootBundle::CheckContentsFor_Category(CategoryID category) const {
    return static_cast<bool>(CheckContentsFor_Category_AndGetDef(category));
}

// The room check looks at index 0, which is the very item the drop takes out, because names come
// first in both. Without room the bundle stays unchanged and the call can be repeated later. An
// empty result can mean no loot as well as no room.
Ref<DrawnObject> LootBundle::TryDrop_CheckFreeCells() {
    if (!HasLoot() || !HasRoomOnBoardFor(GetPrefabAtIndex(0)))
        return {};
    return HasPrefabLoot() ? DropPrefabLoot() : DropInstanceLoot();
}

// An empty name at the front is not taken out and so holds up the queue, which is why the loot
// table rolls are filtered before they are stored.
Ref<DrawnObject> LootBundle::DropPrefabLoot() {
    if (!HasPrefabLoot() || PrefabLoot.front().empty())
        return {};
    return DrawnObject::Create(DataExtensions::Dequeue(PrefabLoot));
}

Ref<DrawnObject> LootBundle::DropInstanceLoot() {
    if (!HasInstanceLoot())
        return {};
    return DrawnObject::LoadFromSave_Entity(DataExtensions::Dequeue(InstanceLoot), true);
}
