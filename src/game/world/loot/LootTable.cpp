#include "game/world/loot/LootTable.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/debug/DebugSystem.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/random/RangeI.h"
#include "game/core/random/WeightedList.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/level/LevelData.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/Sheets.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"

namespace {

constexpr int kMaxLootEntries = 5;
constexpr int kMaxPlusEntries = 9;

} // namespace

Shared<LootTableRef> LootTableRef::FromColumn(const ConfigRow& row, const std::string& column) {
    return row.ContainsKey(column) ? MakeShared<LootTableRef>(row.GetString(column)) : nullptr;
}

Shared<LootTable> LootTableRef::Resolve(const Shared<LootTableRef>& ref) {
    return ref ? ref->LootTable() : nullptr;
}

// Only a found table is kept. While the lookup gives null, each call asks again, so a reference
// may be made before its table exists.
Shared<LootTable> LootTableRef::LootTable() {
    if (!_lootTable)
        _lootTable = Globals::TryGetLoot(_prefabName);
    return _lootTable;
}

// Decides once, at creation, whether the entry is a table or an object. A level loot name is taken
// as a reference without a lookup, because the table behind it changes with the level.
Shared<LootItemChancePair> LootItemChancePair::Create(const std::string& entry, float chance) {
    const auto pair = MakeShared<LootItemChancePair>();
    pair->m_dropChance = chance;
    // Only tables of earlier rows count, which also keeps tables from referring to each other in a circle.
    if (LootTable::LootTables.ContainsKey(entry) || entry.starts_with(LootTable::k_LEVEL_LOOT_PREFIX))
        pair->_subLootTableRef = MakeShared<LootTableRef>(entry);
    else
        pair->m_objectDefinitionID = entry;
    return pair;
}

Shared<LootTable> LootItemChancePair::m_subLootTable() const {
    return LootTableRef::Resolve(_subLootTableRef);
}

// The multiplier is applied on each call and m_dropChance keeps the configured value, so the
// scaling never compounds. With a chance of 0.2 and a multiplier of 1.5, an object in the DropTest
// category drops at 0.3.
float LootItemChancePair::DropChanceModifiedByABTest() const {
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(m_objectDefinitionID);
    if (definition && definition->HasCategory(CategoryID::DropTest))
        return m_dropChance * VorivTumlinsAppConfig::LOCKED_CHEST_FREQUENCY_MULTIPLIER();
    return m_dropChance;
}

bool LootItemChancePair::TryDrop() const {
    return Globals::Chance(DropChanceModifiedByABTest());
}

std::string LootItemChancePair::GetPrefabName() const {
    return NameOr(&LootTable::DropPrefab);
}

std::string LootItemChancePair::GetDefaultPrefab() const {
    return NameOr(&LootTable::GetDefaultLootPrefab);
}

// The member pointer picks the question passed on to a sub-table: a roll for GetPrefabName, the
// default for GetDefaultPrefab. An entry that names an object gives the same answer to both.
std::string LootItemChancePair::NameOr(std::string (LootTable::*askTable)()) const {
    if (!m_objectDefinitionID.empty())
        return m_objectDefinitionID;
    if (const Shared<LootTable> table = m_subLootTable())
        return ((*table).*askTable)();
    // Reached when the entry has no object name and its reference is unset or resolves to null.
    // The empty name returned here means no drop to the callers.
    GuiManager::ErrorMessage("LootItemChancePair had no prefab or sub loot table set. Both were null. In: " +
                             ToString());
    return {};
}

std::string LootItemChancePair::ToString() const {
    const Shared<LootTable> table = m_subLootTable();
    return Concat("(", table ? table->ToString() : m_objectDefinitionID, " @ ", DropChanceModifiedByABTest(), ")");
}

void LootTable::LoadLootTables() {
    // With those of an earlier game of the process, and the levels' tables made since.
    LootTables.Clear();
    for (const ConfigRow& row : Sheets::Join(k_DataResourceFileNames)) {
        if (row.GetString("Loot Table Name").empty())
            continue;
        const auto table = MakeShared<LootTable>();
        table->ReadRow(row);
        // The first table of a name wins. A later duplicate is reported and dropped, and the load
        // goes on.
        if (LootTables.ContainsKey(table->m_name))
            GuiManager::ErrorMessage("ERROR: Found two Loot Tables with the same Name! --> (" + table->m_name + ")");
        else
            Register(table);
    }
    // Must follow the loop above, since a plus row only extends a table that is already
    // registered.
    LoadLootTablesPLus();
}

void LootTable::ReadRow(const ConfigRow& row) {
    m_name = row.GetString("Loot Table Name");
    const std::optional<LootTableTagID> tag = EnumParse<LootTableTagID>(row.GetString("tag", "noraml"));
    // Nothing in LoadLootTables catches this, so one unknown tag ends the whole load.
    if (!tag)
        throw Error("The loot table " + m_name + " has an unknown tag: " + row.GetString("tag"));
    m_tagID = *tag;
    m_defaultDrop = LootItemChancePair::CreateGuaranteedDrop(row.GetString("Default Item"));
    // Records that the column exists, not that an entry was kept. A row whose only item has a
    // chance of 0 still counts as having a list, so IsSingetonLoot is false for it.
    m_hasEntryList = row.ContainsKey("Item 1");
    // Stops at the first missing Item column, so items after a gap in the numbering are not read.
    for (int number = 1; number <= kMaxLootEntries && row.ContainsKey(Concat("Item ", number)); ++number) {
        const float chance = row.GetFloat(Concat("Chance ", number));
        // An item with a chance of 0 or less is left out altogether, so it does not show up in the
        // listings either.
        if (chance > 0)
            m_lootTable.push_back(LootItemChancePair::Create(row.GetString(Concat("Item ", number)), chance));
    }
}

// An exception ends the reading of plus rows but not the load: the ordinary tables and the plus
// rows read before it stay in place. A name without a table is only logged, and the loop goes on.
void LootTable::LoadLootTablesPLus() {
    try {
        for (const ConfigRow& row : ConfigService::GetTable(k_LootEventPlus)) {
            const std::string name = row.GetString("Loot Table Name");
            if (const Shared<LootTable> table = LootTables.Get(name))
                table->ReadPlusRow(row);
            else if (!name.empty())
                Log::Error("[LoadLootTablesPLus] error ,text not LootTables!text:" + name);
        }
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("[LoadLootTablesPLus] Exception message", e);
    }
}

void LootTable::ReadPlusRow(const ConfigRow& row) {
    m_plusCreationCount = RangeI(row.At("Creation Count"));
    // The plus methods check this flag and then use m_lootPLusTable without a null check, so the
    // two must be set together.
    m_lootPLus = true;
    m_lootPLusTable = MakeShared<WeightedList<std::string>>();
    // Unlike in ReadRow, a missing number is skipped and does not end the loop. These column names
    // have no space: "Item3", not "Item 3".
    for (int number = 1; number <= kMaxPlusEntries; ++number) {
        if (const std::string* item = row.Find(Concat("Item", number)))
            m_lootPLusTable->Add(*item, row.GetFloat(Concat("Chance", number)));
    }
}

void LootTable::Register(const Shared<LootTable>& table) {
    LootTables.Add(table->m_name, table);
    if (DebugSystem::PrintLootTables)
        Globals::LogVantelMessage("Created Loot: " + table->ToString());
}

// The new table is registered, so later calls with the same name share it. A plain object name
// gets a table with no entries, and every roll falls through to its default.
Shared<LootTable> LootTable::GetLoot_CreateIfNecessary(const std::string& name) {
    if (const Shared<LootTable> known = LootTables.Get(name))
        return known;
    const auto table = MakeShared<LootTable>();
    table->m_name = name;
    table->m_isLevelLoot = name.starts_with(k_LEVEL_LOOT_PREFIX);
    // The part after the prefix is kept for the lookup: "#LevelLoot_Chest" leaves "Chest".
    if (table->m_isLevelLoot)
        table->m_levelLootSuffix = name.substr(std::strlen(k_LEVEL_LOOT_PREFIX));
    else
        table->m_defaultDrop = LootItemChancePair::CreateGuaranteedDrop(name);
    Register(table);
    return table;
}

// Does nothing for ordinary tables, without level data, or when the copy already belongs to the
// current level.
void LootTable::TryCacheLevelLoot() {
    if (!m_isLevelLoot || !PlayState::CurrentLevelDataExists() ||
        m_valuesCachedForLevelID == PlayState::CurrentLevelID())
        return;
    // Set before the lookup, so a level without the table reports the error once and not on every
    // roll.
    m_valuesCachedForLevelID = PlayState::CurrentLevelID();
    // A level without the table drops nothing, rather than what the level before it dropped.
    m_lootTable.clear();
    m_defaultDrop = {};
    if (const Shared<LootTable> source = LookUpCurrentLevelLootTable()) {
        m_lootTable = source->m_lootTable;
        m_hasEntryList = source->m_hasEntryList;
        m_defaultDrop = source->m_defaultDrop;
        // Name() now gives the name of the level's own table, while the dictionary key stays the
        // prefixed name.
        m_name = source->m_name;
    }
}

// With a level prefix of "Forest_" and a suffix of "Chest" the table looked up is "Forest_Chest".
Shared<LootTable> LootTable::LookUpCurrentLevelLootTable() const {
    const std::string name = DrawnObject::CurrentLevelData()->LevelLootPrefix + m_levelLootSuffix;
    const Shared<LootTable> table = LootTables.Get(name);
    if (!table)
        GuiManager::ErrorMessage("Could not find level loot table with ID: " + name);
    return table;
}

// Gives the first entry whose trial succeeds, or null, so the order of entries shapes the odds.
// Two entries at 0.5 drop in 50% and 25% of rolls, and the remaining 25% go to the default.
Shared<LootItemChancePair> LootTable::RollEntries() const {
    return Lists::Find(m_lootTable, [](const auto& entry) { return entry->TryDrop(); });
}

std::string LootTable::DropPrefab() {
    TryCacheLevelLoot();
    // A vault table does not roll its entries here and yields only its default; the entries are
    // left to DropVaultPrefab.
    if (const auto entry = IsVaultTag() ? nullptr : RollEntries())
        return entry->GetPrefabName();
    return m_defaultDrop ? m_defaultDrop->GetPrefabName() : "";
}

// A miss gives the empty name and not the default. Tables without the vault tag always give the
// empty name.
std::string LootTable::DropVaultPrefab() {
    const auto entry = IsVaultTag() ? RollEntries() : nullptr;
    return entry ? entry->GetPrefabName() : "";
}

std::string LootTable::DropEventPlusPrefab() {
    return m_lootPLus ? m_lootPLusTable->GetRandomElementWeighted() : "";
}

int LootTable::GetEventPlusCreationRandomCount() const {
    return m_lootPLus ? m_plusCreationCount.Random() : 0;
}

Ref<DrawnObject> LootTable::Drop() {
    const std::string name = DropPrefab();
    return name.empty() ? nullptr : DrawnObject::Create(name);
}

// The object is rolled before the room is checked, because the check depends on which object it
// is. If it does not fit, the roll is lost and nothing else is tried.
Ref<DrawnObject> LootTable::TryDrop_CheckFreeCells(Ref<DrawnObject> /*droppedFrom*/) {
    const std::string name = DropPrefab();
    return name.empty() || Board::Instance()->BoardTooFullFor(name) ? nullptr : DrawnObject::Create(name);
}

// Unlike Drop, this also places the object. It gives null when the roll names no known definition
// or when no place is found.
Ref<DrawnObject> LootTable::TryDropWithinRadius(Ref<DrawnObject> originator, int cellRadius, bool useSwoop) {
    const Shared<MatchObjectDefinition> definition =
        MatchObjectDefinition::GetDefinition(DrawnObject::ResolveName(DropPrefab()));
    if (!definition)
        return {};
    const Ref<Board> board = Board::Instance();
    const Vec2 origin = originator->Position2D();

    // An object that needs no cell skips the checks for room. With a swoop it starts at the
    // originator and is then sent to a free cell; otherwise it is set down at an empty point
    // nearby.
    if (!definition->RequiresCellPlacement) {
        const Ref<DrawnObject> object = definition->CreateInstance();
        if (!object)
            return {};
        object->SetRootPosition(useSwoop ? origin : board->GetEmptyWorldPointNear(origin));
        if (useSwoop)
            Globals::SwoopDropToFreeMetaCell(object);
        return object;
    }

    if (board->BoardTooFullFor(definition))
        return {};
    // The search takes the sizes of both objects: the originator's footprint around the origin and
    // the tiles the drop will cover.
    const Shared<MetaCell> place = board->GetEmptyMetaCellNear(
        originator->Definition->WidthInTiles, originator->Definition->HeightInTiles, cellRadius < 1, cellRadius,
        definition->WidthInTiles, definition->HeightInTiles, CellProximitySearchTypeID::PreferCloser, origin);
    if (!place)
        return {};
    return useSwoop ? definition->CreateInMetaCell_SwoopFrom(place, origin) : definition->CreateInMetaCell(place);
}

// The vector is a copy, but its entries are the table's own, so changing an entry changes later
// rolls.
std::vector<Shared<LootItemChancePair>> LootTable::GetAllLootPairs() {
    TryCacheLevelLoot();
    std::vector<Shared<LootItemChancePair>> pairs = m_lootTable;
    if (m_defaultDrop)
        pairs.push_back(m_defaultDrop);
    return pairs;
}

std::vector<std::string> LootTable::GetAllLoots() {
    std::vector<std::string> names;
    // Asking for the default first also refreshes a level loot table, which the loop below relies
    // on because it reads m_lootTable directly.
    if (const std::string defaultName = GetDefaultLootPrefab(); !defaultName.empty())
        names.push_back(defaultName);
    for (const auto& entry : m_lootTable)
        names.push_back(entry->GetPrefabName());
    return names;
}

std::vector<std::string> LootTable::GetPotentialPlusLoots() const {
    return m_lootPLus ? m_lootPLusTable->GetTotalItem() : std::vector<std::string>();
}

// Makes no roll: if the default is itself a table, that table's default is asked for, and so on
// down to an object name.
std::string LootTable::GetDefaultLootPrefab() {
    TryCacheLevelLoot();
    return m_defaultDrop ? m_defaultDrop->GetDefaultPrefab() : "";
}

std::string LootTable::ToString() {
    TryCacheLevelLoot();
    std::string text = Concat(m_isLevelLoot ? "[LEVEL Loot: " : "[Loot: ", m_name, "] Default: ", m_defaultDrop);
    for (const auto& entry : m_lootTable)
        text += " " + entry->ToString();
    return text;
}
