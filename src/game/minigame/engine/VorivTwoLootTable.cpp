/*
 * Turns table rows into weighted pools and draws rewards from them. `Init` and `Init2` hand each
 * row to `AddRow`, which files the finished pool in `LootTableDic`; the `FindItem...` functions
 * then start from a table id and follow entries that name further tables until an item comes out.
 * A pool holds its entries in a flat list and also by chain, so that a draw can leave chains out.
 * The item definitions must be loaded before the tables, because an entry is sorted by chain at
 * the moment it is added.
 */
#include "game/minigame/engine/VorivTwoLootTable.h"

#include "game/minigame/engine/CustomJSON.h"
#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/engine/VorivItemData.h"
#include "game/minigame/engine/VorivMapData.h"
#include "game/minigame/engine/VorivTwoSystem.h"

namespace MiniGame::VorivTwo {

namespace {

// The columns are "Item1" to "Item12" with "Chance1" to "Chance12"; a thirteenth pair would not be
// read.
constexpr int kLootEntries = 12;
// Bounds the draws of one request, so that tables naming each other in a circle cannot loop
// forever.
constexpr int kDrawBudget = 50;

// The empty id is no loot table by this test, which is why callers check for it separately before
// they take an id as an item name.
bool IsLootTable(const std::string& pondID) {
    return Text::StartsWith(pondID, "Loot_");
}

std::string CellText(const Json& row, const std::string& key) {
    const Json& value = row[key];
    return value.IsNull() ? std::string() : CustomJSONObject(value).ToString();
}

} // namespace

void VorivTwoLootTable::AddRow(const Json& row) {
    const std::string id = CellText(row, "LootTableName");
    if (row["LootTableName"].IsNull())
        return;
    auto table = MakeShared<VorivTwoLootTable>();
    table->id = id;
    table->pool = VorivRewardItemPool(id);
    for (int n = 1; n <= kLootEntries; ++n) {
        const std::string item = CellText(row, "Item" + ToText(n));
        const std::string chance = CellText(row, "Chance" + ToText(n));
        const std::optional<int> weight = Parse::Int(chance);
        // A gap does not end the row: with "Item3" empty, "Item4" is still read. An entry whose
        // chance is not a whole number is left out.
        if (item.empty() || !weight)
            continue;
        table->pool.TryAddVorivRewardItem(
            MakeShared<VorivRewardItemWithWidget>(VorivRewardItemWithWidget{{item, 1, ""}, *weight}));
    }
    // The first table of an id stays. The error leaves `Init` for its caller, but ends the reading
    // quietly in `Init2`.
    if (!LootTableDic.TryAdd(id, table))
        throw Error("The loot table " + id + " is there twice");
}

void VorivTwoLootTable::Init(const std::string& json) {
    LootTableDic.Clear();
    const CustomJSONObject document = json.empty() ? CustomJSONObject() : CustomJSON::Deserialize(json, true);
    if (document.isNull())
        throw Error("The loot tables are empty or unreadable");
    // The rows must sit inside a single top-level member, as in {"Sheet": {"1": {...}}}. Any other
    // shape loads no tables and raises no error. The row keys are ignored, since the id comes from
    // "LootTableName".
    if (!document.isDict() || document.count() != 1)
        return;
    for (const auto& [name, row] : document.dict()[0].second.Members())
        AddRow(row);
}

// Adds to the loaded tables without clearing them, so a row that repeats a loaded id stops the
// reading there.
void VorivTwoLootTable::Init2(const std::string& json) {
    try {
        const Json rows = Json::Parse(json);
        for (const Json& row : rows.Items())
            AddRow(row);
    } catch (const std::exception&) {
        // The tables read so far stay.
    }
}

// Nested tables are not opened: an entry that names one is returned under that table's name. An
// unknown id gives an empty list.
std::vector<VorivRewardItem> VorivTwoLootTable::GetProbableOutput(const std::string& pondID) {
    std::vector<VorivRewardItem> outputs;
    if (const Shared<VorivTwoLootTable> table = LootTableDic.Get(pondID))
        for (const Shared<VorivRewardItemWithWidget>& entry : table->pool.rewardItemsList)
            if (entry->weight >= 1)
                outputs.push_back(entry->rewardItem);
    return outputs;
}

// The pools.

std::string VorivRewardItemPool::ChainKeyOf(const std::string& name) {
    const Shared<VorivItemConfig> config = VorivItemConfig::Find(name);
    if (!config)
        return {};
    return config->ChainID().empty() ? name : config->ChainID();
}

void VorivRewardItemPool::TryAddVorivRewardItem(const Shared<VorivRewardItemWithWidget>& item) {
    if (!item)
        return;
    rewardItemsList.push_back(item);
    totalWeight += item->weight;
    // Names outside the item table, such as those of nested tables, stay in the flat list only and
    // so take no part in a draw by chain.
    if (!VorivItemConfig::Find(item->rewardItem.name))
        return;
    rewardItemsDic_SortByChain[ChainKeyOf(item->rewardItem.name)].push_back(item);
}

VorivRewardItem VorivRewardItemPool::Draw(const std::vector<Shared<VorivRewardItemWithWidget>>& entries, int total) {
    if (entries.size() == 1)
        return entries[0]->rewardItem;
    // With weights 3, 1 and 6 the total is 10, and r = 4 passes the sum 3 and stops at 4, the
    // second entry. An entry of weight 0 never raises the sum to r, so it is not picked here. A
    // single entry has already been returned above, whatever its weight and without using a random
    // number.
    const int r = Random::Range(1, total + 1);
    int sum = 0;
    for (const Shared<VorivRewardItemWithWidget>& entry : entries) {
        sum += entry->weight;
        if (sum >= r)
            return entry->rewardItem;
    }
    return {};
}

VorivRewardItem VorivRewardItemPool::GetRandomItem() const {
    if (rewardItemsList.empty()) {
        Log::Error("prefabList is empty");
        return {};
    }
    if (rewardItemsList.size() > 1 && totalWeight <= 0)
        return {};
    return Draw(rewardItemsList, totalWeight);
}

VorivRewardItem VorivRewardItemPool::GetRandomItem_WithoutChain(const std::vector<std::string>& list) const {
    // Without exclusions the flat list is used, which keeps nested tables in the draw.
    if (list.empty())
        return GetRandomItem();
    std::vector<Shared<VorivRewardItemWithWidget>> candidates;
    int sum = 0;
    for (const auto& [chain, entries] : rewardItemsDic_SortByChain) {
        if (Lists::Contains(list, chain))
            continue;
        for (const Shared<VorivRewardItemWithWidget>& entry : entries) {
            candidates.push_back(entry);
            sum += entry->weight;
        }
    }
    if (!candidates.empty() && sum > 0) {
        const VorivRewardItem drawn = Draw(candidates, sum);
        if (!drawn.name.empty())
            return drawn;
    }
    return GetRandomItem();
}

VorivRewardItem VorivRewardItemPool::Resolve(const std::string& pondID, VorivItemData* vorivData,
                                             const std::vector<std::string>& withoutChains) {
    if (!pondID.empty() && !IsLootTable(pondID))
        return {pondID, 1, ""};
    int budget = kDrawBudget;
    std::string tableId = pondID;
    // The budget runs from 50 down to 0, so up to 51 draws are made. A draw that yields nothing
    // repeats on the same table and uses up budget too.
    while (budget >= 0) {
        const Shared<VorivTwoLootTable> table = VorivTwoLootTable::LootTableDic.Get(tableId);
        if (!table)
            return {};
        --budget;
        const VorivRewardItem drawn = table->pool.GetRandomItem_WithoutChain(withoutChains);
        if (drawn.num < 1 || drawn.name.empty())
            continue;
        if (IsLootTable(drawn.name)) {
            tableId = drawn.name;
            continue;
        }
        // Reached only after a successful draw from a table; an item name given directly returns
        // earlier and leaves the count alone.
        if (vorivData)
            vorivData->ResetPoolSpawnCount();
        return drawn;
    }
    return {};
}

VorivRewardItem VorivRewardItemPool::FindItemFromPool(const std::string& pondID, VorivItemData* vorivData) {
    return Resolve(pondID, vorivData, {});
}

VorivRewardItem VorivRewardItemPool::FindItemFromPool_Without3(const std::string& pondID, VorivItemData* vorivData,
                                                               const VorivMapData* mapData) {
    if (!pondID.empty() && !IsLootTable(pondID))
        return {pondID, 1, ""};
    OrderedMap<std::string, int> finished;
    if (mapData) {
        // Records are counted without asking `IsFree`, so boxed or locked ones count too.
        for (const auto& [pos, record] : mapData->ItemDataDic) {
            if (!record || !record->ItemConfig || !record->ItemConfig->IsMaxLevel())
                continue;
            const std::string& chain = record->ItemConfig->ChainID();
            // Must build the same key as `ChainKeyOf`, or the exclusion would not match the pool's
            // groups.
            ++finished[chain.empty() ? record->PrefabName : chain];
        }
    }
    std::vector<std::string> needed;
    if (VorivTwoSystem::GetCurrentTaskChainInfo)
        needed = VorivTwoSystem::GetCurrentTaskChainInfo();
    std::vector<std::string> excluded;
    // Three finished items of a chain exclude it, two do not, and a chain in `needed` stays in the
    // draw at any count.
    for (const auto& [chain, count] : finished)
        if (count >= 3 && !Lists::Contains(needed, chain))
            excluded.push_back(chain);
    return Resolve(pondID, vorivData, excluded);
}

std::string VorivRewardItemPool::FindSwallowPrefabFromPool(const std::string& pondId, VorivItemData* data) {
    if (!pondId.empty() && !IsLootTable(pondId))
        return pondId;
    // Passes no record, so that the pool's spawn count is untouched; the swallow count is reset
    // instead.
    const VorivRewardItem drawn = Resolve(pondId, nullptr, {});
    if (!drawn.name.empty() && data)
        data->ResetSwallowCount();
    return drawn.name;
}

} // namespace MiniGame::VorivTwo
