/*
 * Holds the live state of each level, which is its board items, bag and bubbles, together with the
 * bag's slot counts and the queue of the reward box. A level starts from its registered layout,
 * AddMap lays the saved records over it, and the result is shared through TotalMapDataDict. Most
 * changes touch memory only, and the matching save call then writes the whole list as JSON through
 * VorivKeys; the reward box writes itself after each change. The cloud methods pass the same lists
 * out and in, and adopting a part also stores it at once.
 */
#include "game/minigame/engine/VorivMapData.h"

#include "game/minigame/engine/EventManager.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivKeys.h"
#include "game/minigame/engine/VorivTwoSystem.h"

namespace MiniGame::VorivTwo {

namespace {} // namespace

// The three key builders differ only in the prefix, so one level name leads to separate keys for
// board, bag and bubbles. StorePackKey and BubbleKey are also passed as function pointers to the
// shared list code, so they must keep this signature.
std::string VorivMapData::LevelDataKey(const std::string& levelName) {
    return VorivTwoSystem::GetConfig_String(VorivTwoConsts::SaveKey_LevelData_Prefix) + levelName;
}

std::string VorivMapData::StorePackKey(const std::string& levelName) {
    return VorivTwoSystem::GetConfig_String(VorivTwoConsts::SaveKey_LevelStorePackData_Prefix) + levelName;
}

std::string VorivMapData::BubbleKey(const std::string& levelName) {
    return VorivTwoSystem::GetConfig_String(VorivTwoConsts::SaveKey_LevelBubbleData_Prefix) + levelName;
}

// Only the layout's part is filled in here. Bag and bubbles are not touched, and nothing is
// loaded, stored or registered.
Shared<VorivMapData> VorivMapData::FromLayout(const VorivMapConfig& config) {
    auto data = MakeShared<VorivMapData>();
    data->LevelName = config.levelName;
    data->LevelType = config.levelType;
    data->GridXCount = config.gridXCount;
    data->GridYCount = config.gridYCount;
    data->GridDataDic = config.gridDataDict;
    data->ItemDataDic = config.itemDataDict;
    return data;
}

// The name has to be set by FromLayout before the loads, because their keys are built from it. The
// cells always come from the layout; a save replaces only the items on them. The level is
// registered after loading, so lookups by name find it with its saved state.
Shared<VorivMapData> VorivMapData::AddMap(const Shared<VorivMapConfig>& config) {
    const Shared<VorivMapData> data = FromLayout(*config);
    data->LoadMapData();
    data->LoadLevelStorePackData();
    data->LoadBubbleData();
    TotalMapDataDict.Set(data->LevelName, data);
    data->AddToTotalLevelName();
    return data;
}

// The board is the bare layout: saved records are not read, and the level does not enter the
// stored list of level names.
Shared<VorivMapData> VorivMapData::AddMap_WithoutSaveData(const Shared<VorivMapConfig>& config) {
    const Shared<VorivMapData> data = FromLayout(*config);
    TotalMapDataDict.Set(data->LevelName, data);
    return data;
}

// Registers a finished board as it is. None or a board without a name is passed back unregistered,
// so a returned pointer does not prove that the level can be looked up.
Shared<VorivMapData> VorivMapData::AddMap(const Shared<VorivMapData>& data) {
    if (data && !data->LevelName.empty())
        TotalMapDataDict.Set(data->LevelName, data);
    return data;
}

// Without a registered layout nothing changes and none is returned. Otherwise SaveAllData
// overwrites the stored board with the layout's items and, since the new bag and bubble lists are
// empty, deletes their keys. Holders of the former data object have to fetch the new one.
Shared<VorivMapData> VorivMapData::ResetMapData(const std::string& levelName) {
    const Shared<VorivMapConfig> config = VorivMapConfig::TotalDefinitionsDict.Get(levelName);
    if (!config)
        return {};
    const Shared<VorivMapData> data = FromLayout(*config);
    data->SaveAllData();
    TotalMapDataDict.Set(levelName, data);
    RewardBoxSystem::Instance().ResetData(levelName);
    return data;
}

// Reading and writing.

std::vector<Shared<VorivItemData>> VorivMapData::ReadRecords(const std::string& text) {
    std::vector<Shared<VorivItemData>> records;
    for (const Json& object : Json::Parse(text).Items())
        if (const Shared<VorivItemData> record = VorivItemData::JsonToData(object))
            records.push_back(record);
    return records;
}

Json VorivMapData::WriteRecords(const std::vector<Shared<VorivItemData>>& records) {
    Json list = Json::Array();
    for (const Shared<VorivItemData>& record : records)
        list.Push(VorivItemData::DataToJson(record));
    return list;
}

// A missing save keeps the layout's items, but a saved "[]" is not an empty text, so a board that
// the player has cleared stays cleared after loading.
void VorivMapData::LoadMapData() {
    if (LevelName.empty())
        return;
    const std::string text = VorivKeys::GetString(LevelDataKey(LevelName), "");
    if (text.empty())
        return;
    try {
        const Json list = Json::Parse(text);
        if (list.IsNull())
            return;
        // The layout's items are dropped only after the text has been parsed, so a text that fails
        // to parse leaves them in place.
        ItemDataDic.Clear();
        for (const Json& object : list.Items())
            if (const Shared<VorivItemData> record = VorivItemData::JsonToData(object))
                ItemDataDic.Add(record->GridPos, record);
    } catch (const std::exception&) {
        // The items read before the fault stay.
    }
}

// Shared by bag and bubbles, which differ in key, list and error text. The list is cleared first
// because these have no layout to fall back on: no stored text means an empty list. After a fault
// the records read before it stay.
void VorivMapData::LoadRecordList(std::string (*keyOf)(const std::string&), std::vector<Shared<VorivItemData>>& list,
                                  const char* errorTag) const {
    list.clear();
    const std::string text = LevelName.empty() ? "" : VorivKeys::GetString(keyOf(LevelName), "");
    if (text.empty())
        return;
    try {
        for (const Json& object : Json::Parse(text).Items())
            if (const Shared<VorivItemData> record = VorivItemData::JsonToData(object))
                list.push_back(record);
    } catch (const std::exception& error) {
        Log::Error(std::string(errorTag) + error.what());
    }
}

void VorivMapData::LoadLevelStorePackData() {
    LoadRecordList(StorePackKey, StorePackList, "[LoadLevelStorePackData error]");
}

void VorivMapData::LoadBubbleData() {
    LoadRecordList(BubbleKey, BubbleDataList, "[LoadLevelBubbleData error]");
}

void VorivMapData::SaveMapData() {
    try {
        VorivKeys::SetString(LevelDataKey(LevelName), ItemDatasToList().Dump());
    } catch (const std::exception&) {
        // The board in memory stays as it is.
    }
}

// An empty list is stored by deleting its key, which LoadRecordList reads back as an empty list.
// SaveMapData must not do the same, since a missing board key would bring the layout's items back.
void VorivMapData::SaveRecordList(std::string (*keyOf)(const std::string&),
                                  const std::vector<Shared<VorivItemData>>& list, const char* errorTag) const {
    try {
        const std::string key = keyOf(LevelName);
        if (list.empty()) {
            // DeleteKey asks for a save, so it is called only for a key that exists.
            if (VorivKeys::HasKey(key))
                VorivKeys::DeleteKey(key);
            return;
        }
        VorivKeys::SetString(key, WriteRecords(list).Dump());
    } catch (const std::exception& error) {
        Log::Error(std::string(errorTag) + error.what());
    }
}

void VorivMapData::SaveLevelStorePackData() {
    SaveRecordList(StorePackKey, StorePackList, "[SaveCurrentVorivLevelStaoreData error!]");
}

void VorivMapData::SaveBubbleData() {
    SaveRecordList(BubbleKey, BubbleDataList, "[SaveCurrentVorivLevelBubbleData error!]");
}

void VorivMapData::SaveAllData() {
    AddToTotalLevelName();
    SaveMapData();
    SaveLevelStorePackData();
    SaveBubbleData();
}

// Reads the stored names on the first call and hands out the cached list from then on. wasEmpty is
// true only for the call that did the reading and found no text; later calls report false even if
// the list is still empty.
std::vector<std::string>& VorivMapData::LevelNames(bool& wasEmpty) {
    wasEmpty = false;
    if (!totalLevelNameDict) {
        // The list exists before the parsing starts, so a failed read leaves an empty list and is
        // not tried again on the next call.
        totalLevelNameDict.emplace();
        const std::string text = VorivKeys::GetString(VorivTwoConsts::SaveKey_LevelName_Total, "");
        wasEmpty = text.empty();
        try {
            for (const Json& name : Json::Parse(text).Items())
                totalLevelNameDict->push_back(name.AsString());
        } catch (const std::exception&) {
            totalLevelNameDict->clear();
        }
    }
    return *totalLevelNameDict;
}

// The cached list must exist already; both callers obtain it through LevelNames first.
void VorivMapData::WriteLevelNames() {
    Json list = Json::Array();
    for (const std::string& name : *totalLevelNameDict)
        list.Push(name);
    VorivKeys::SetString(VorivTwoConsts::SaveKey_LevelName_Total, list.Dump());
}

// Each name is kept once, so calling this on every SaveAllData neither grows the list nor writes
// it again.
void VorivMapData::AddToTotalLevelName() {
    bool wasEmpty = false;
    std::vector<std::string>& names = LevelNames(wasEmpty);
    if (Lists::Contains(names, LevelName))
        return;
    names.push_back(LevelName);
    WriteLevelNames();
}

void VorivMapData::RemoveFromTotalLevelName(const std::string& levelName) {
    bool wasEmpty = false;
    std::vector<std::string>& names = LevelNames(wasEmpty);
    if (wasEmpty || !Lists::Contains(names, levelName))
        return;
    Lists::Remove(names, levelName);
    WriteLevelNames();
}

Json VorivMapData::ItemDatasToList() const {
    return WriteRecords(ItemDataDic.Values());
}

Json VorivMapData::LevelStorePackDataToList() const {
    return WriteRecords(StorePackList);
}

// The type is checked before the clear, so a value that is no list throws and leaves the board
// untouched. If two records name the same cell, the later one wins.
void VorivMapData::ListToItemDatas(const Json& list) {
    if (!list.IsArray())
        throw Error("The board of the cloud part is no list");
    ItemDataDic.Clear();
    for (const Json& object : list.Items())
        if (const Shared<VorivItemData> record = VorivItemData::JsonToData(object))
            ItemDataDic.Set(record->GridPos, record);
    SaveMapData();
}

void VorivMapData::ListToLevelStorePackData(const Json& list) {
    if (!list.IsArray())
        throw Error("The bag of the cloud part is no list");
    StorePackList.clear();
    for (const Json& object : list.Items())
        if (const Shared<VorivItemData> record = VorivItemData::JsonToData(object))
            StorePackList.push_back(record);
    SaveLevelStorePackData();
}

// A level that is not registered gives an empty object, and so does a failure in any of the three
// parts, so the caller does not receive a half-filled one.
Json VorivMapData::GetLocalData(const std::string& levelName) {
    try {
        const Shared<VorivMapData> data = TotalMapDataDict.Get(levelName);
        if (!data)
            return Json::Object();
        Json part = Json::Object();
        part.Set("map", data->ItemDatasToList());
        part.Set("store", data->LevelStorePackDataToList());
        part.Set("rewardBox", RewardBoxSystem::Instance().GetLocalData(levelName));
        return part;
    } catch (const std::exception&) {
        return Json::Object();
    }
}

void VorivMapData::SetLocalData(const std::string& levelName, const Json& mapData) {
    const Shared<VorivMapData> data = TotalMapDataDict.Get(levelName);
    if (!data)
        return;
    // A part may arrive as a JSON value or as a string that holds JSON; both end up as the same
    // list.
    const auto listOf = [](const Json& value) { return value.IsString() ? Json::Parse(value.AsString()) : value; };
    // Parts are adopted independently: an object with only "store" replaces the bag and leaves
    // board and reward box alone.
    if (const Json& map = mapData["map"]; !map.IsNull())
        data->ListToItemDatas(listOf(map));
    if (const Json& store = mapData["store"]; !store.IsNull())
        data->ListToLevelStorePackData(listOf(store));
    if (const Json& box = mapData["rewardBox"]; !box.IsNull())
        RewardBoxSystem::Instance().SetLocalData(levelName, listOf(box));
}

// Changes.

void VorivMapData::ChangeItemData(VorivController* /*controller*/, VorivGridPos gridPos,
                                  Shared<VorivItemData> itemData) {
    // Cells come from the layout, so an item cannot be placed outside them; such a call changes
    // nothing and raises no event.
    if (!GridDataDic.ContainsKey(gridPos))
        return;
    if (itemData) {
        // The record carries its own position, and loading uses that as the dictionary key, so
        // both are set together here.
        itemData->SetData_GridPos(gridPos);
        ItemDataDic.Set(gridPos, itemData);
    } else {
        ItemDataDic.Remove(gridPos);
    }
    // The change is in memory only at this point; callers that need it stored call SaveMapData, as
    // DeleteItemInMapAndStore does.
    EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_MapDataChange);
}

// Removes a single item, looking on the board first and in the bag only if no free one is there.
// deletePos receives where the item was, or a zero vector without a controller or a match.
bool VorivMapData::DeleteItemInMapAndStore(VorivController* controller, const std::string& prefabName,
                                           bool needUnspawnItem, Vec3& deletePos) {
    for (const auto& [pos, record] : ItemDataDic) {
        if (record->PrefabName != prefabName || !IsFree(*record))
            continue;
        // This copy keeps the record alive: ChangeItemData erases the entry that record refers to,
        // and removed is still needed for the view below. The return inside the loop matters too,
        // as iteration must not go on after the erase.
        const Shared<VorivItemData> removed = record;
        deletePos = controller ? controller->WorldPositionOf(removed) : Vec3{};
        ChangeItemData(controller, removed->GridPos, nullptr);
        EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
        SaveMapData();
        if (needUnspawnItem && controller)
            controller->ForgetItemView(removed);
        return true;
    }
    for (const Shared<VorivItemData>& record : StorePackList) {
        if (record->PrefabName != prefabName)
            continue;
        // record refers into the list that is being shortened, so it must not be read after this
        // call.
        RemoveStorePackList(record);
        SaveLevelStorePackData();
        deletePos = controller ? controller->StorePosition() : Vec3{};
        return true;
    }
    deletePos = {};
    return false;
}

// A null list gives no value, while an empty one gives an empty result. Each unit is searched for
// separately and reported with its position: an entry with num 3 yields two results if only two
// such items exist, so callers can compare the counts.
std::optional<std::vector<std::pair<std::string, Vec3>>>
VorivMapData::RemoveDateFromMap(VorivController* controller, const std::vector<VorivRewardItem>* removeDataList,
                                bool needUnspawnItem) {
    if (!removeDataList)
        return std::nullopt;
    std::vector<std::pair<std::string, Vec3>> removed;
    for (const VorivRewardItem& entry : *removeDataList) {
        for (int i = 0; i < entry.num; ++i) {
            Vec3 position;
            if (DeleteItemInMapAndStore(controller, entry.name, needUnspawnItem, position))
                removed.emplace_back(entry.name, position);
        }
    }
    return removed;
}

// Uses the same tests as DeleteItemInMapAndStore, free items on the board and every match in the
// bag, so the two have to be changed together.
int VorivMapData::GetPrefabCount(const std::string& prefabName) const {
    int count = 0;
    for (const auto& [pos, record] : ItemDataDic)
        if (record->PrefabName == prefabName && IsFree(*record))
            ++count;
    for (const Shared<VorivItemData>& record : StorePackList)
        if (record->PrefabName == prefabName)
            ++count;
    return count;
}

// Passes the given seconds to each free record on the board and stores the board once after the
// loop. Bag and bubbles are left alone.
void VorivMapData::ClearMapItemCD(VorivMapData* mapData, double seconds) {
    if (!mapData)
        return;
    for (const auto& [pos, record] : mapData->ItemDataDic)
        if (IsFree(*record))
            record->ClearCD(mapData, seconds, false, true);
    mapData->SaveMapData();
}

// Looks for this very record, not for one with the same prefab name, and does nothing if it is
// absent. Storing is left to SaveBubbleData.
void VorivMapData::RemoveDataFromBubbleList(const Shared<VorivItemData>& data) {
    const auto found = std::find(BubbleDataList.begin(), BubbleDataList.end(), data);
    if (found != BubbleDataList.end())
        BubbleDataList.erase(found);
}

// Gives the seconds until the last cooling container is charged: finishes in 30 and 90 seconds
// give 90. The fraction is cut off, and 0 means that none is waiting.
int VorivMapData::ReturnCurrentChargeOverTime() const {
    std::optional<DateTime> last;
    for (const auto& [pos, record] : ItemDataDic) {
        // LatestTime marks a record without a usable finish; if it were let through, it would win
        // every comparison for the latest date.
        if (record->Category() != VorivItemCategoryType::container || !record->IsInCD() ||
            record->ChargeFinishDate == LatestTime())
            continue;
        if (!last || record->ChargeFinishDate > *last)
            last = record->ChargeFinishDate;
    }
    return last ? static_cast<int>((*last - ItemNow()).TotalSeconds()) : 0;
}

// Here the nearest end counts: boxes that open in 30 and 90 seconds give 30, and 0 is returned
// when there is no box with a time set.
int VorivMapData::ReturnCurrentBoxOpenTime() const {
    std::optional<DateTime> first;
    for (const auto& [pos, record] : ItemDataDic) {
        const VorivItemCategoryType category = record->Category();
        // EarliestTime stands for no opening time; it has to be skipped because it would otherwise
        // always be the minimum.
        if ((category != VorivItemCategoryType::finiteContainer && category != VorivItemCategoryType::taskBox) ||
            record->boxOpenDelayEndTime == EarliestTime())
            continue;
        if (!first || record->boxOpenDelayEndTime < *first)
            first = record->boxOpenDelayEndTime;
    }
    return first ? static_cast<int>((*first - ItemNow()).TotalSeconds()) : 0;
}

// The bag.

void VorivMapData::AddToStorePackList(const Shared<VorivItemData>& vorivItemData, int index) {
    // A full bag drops the record without telling the caller, so room has to be checked beforehand
    // if the item must not be lost.
    if (Lists::Count(StorePackList) >= StoreManager::Instance().curMaxStoreGridCount())
        return;
    // With three records, index 1 inserts before the second, while -1 or 3 appends at the end.
    if (index < 0 || index >= Lists::Count(StorePackList))
        StorePackList.push_back(vorivItemData);
    else
        StorePackList.insert(StorePackList.begin() + index, vorivItemData);
}

void VorivMapData::RemoveStorePackList(const Shared<VorivItemData>& vorivItemData) {
    const auto found = std::find(StorePackList.begin(), StorePackList.end(), vorivItemData);
    if (found != StorePackList.end())
        StorePackList.erase(found);
}

// Returns an index that AddToStorePackList can take to put a record back in the same place. Of
// three records, removing the second returns 1; removing the third leaves two, index 2 equals that
// count, and -1 is returned, which appends. A record that was not found also gives -1.
int VorivMapData::RemoveStorePackListWithCount(const Shared<VorivItemData>& vorivItemData) {
    const auto found = std::find(StorePackList.begin(), StorePackList.end(), vorivItemData);
    if (found == StorePackList.end())
        return -1;
    const int index = static_cast<int>(found - StorePackList.begin());
    StorePackList.erase(found);
    return index == Lists::Count(StorePackList) ? -1 : index;
}

// The bag's slots.

void StoreManager::UnlockStoreGridByCoin() {
    ++MaxFreeStoreGridCount;
    SaveData();
}

void StoreManager::UnlockStoreGridByGem() {
    ++BuyGridByGemIndex;
    SaveData();
}

void StoreManager::SaveData() {
    // Below five slots nothing is written, and that includes the gem counter.
    if (MaxFreeStoreGridCount < 5)
        return;
    try {
        VorivKeys::SetString(VorivTwoSystem::GetConfig_String(VorivTwoConsts::SaveKey_StoreUnlock),
                             Json(MaxFreeStoreGridCount).Dump());
        if (BuyGridByGemIndex > 0)
            VorivKeys::SetInt(VorivTwoSystem::GetConfig_String(VorivTwoConsts::SaveKey_StoreUnlockByGem),
                              BuyGridByGemIndex);
    } catch (const std::exception& error) {
        Log::Error(std::string("[Save Storage Data error!]") + error.what());
    }
}

// The slot count decides whether there is a save at all: without its text the gem counter is not
// read either. A count of 0 or a gem counter below 1 leaves the present value.
void StoreManager::LoadData() {
    const std::string text =
        VorivKeys::GetString(VorivTwoSystem::GetConfig_String(VorivTwoConsts::SaveKey_StoreUnlock), "");
    if (text.empty())
        return;
    try {
        // The text is plain digits, whether SaveData dumped the number as JSON or
        // SetSaveDataFromFirestore wrote it as text. If it is no number, the throw also skips the
        // gem counter.
        if (const int count = Parse::IntOrThrow(text); count != 0)
            MaxFreeStoreGridCount = count;
        const int bought =
            VorivKeys::GetInt(VorivTwoSystem::GetConfig_String(VorivTwoConsts::SaveKey_StoreUnlockByGem), 0);
        if (bought >= 1)
            BuyGridByGemIndex = bought;
    } catch (const std::exception& error) {
        Log::Error(std::string("[LoadSaveData error]") + error.what());
    }
}

Json StoreManager::GetSaveDataToFirestore() const {
    return Json::Object({{"count", MaxFreeStoreGridCount}, {"index", BuyGridByGemIndex}});
}

// Each number is adopted and stored on its own: a count of 8 with an index of 0 sets the slots to
// 8 and keeps the gem counter.
void StoreManager::SetSaveDataFromFirestore(const Json& map) {
    if (!map.IsObject() || map.Size() == 0)
        return;
    try {
        if (const std::optional<int> count = Parse::Int(CustomJSONObject(map["count"]).ToString())) {
            MaxFreeStoreGridCount = *count;
            VorivKeys::SetString(VorivTwoSystem::GetConfig_String(VorivTwoConsts::SaveKey_StoreUnlock), ToText(*count));
        }
        if (const std::optional<int> index = Parse::Int(CustomJSONObject(map["index"]).ToString());
            index && *index >= 1) {
            BuyGridByGemIndex = *index;
            VorivKeys::SetInt(VorivTwoSystem::GetConfig_String(VorivTwoConsts::SaveKey_StoreUnlockByGem), *index);
        }
    } catch (const std::exception&) {
        // What was adopted stays.
    }
}

// The reward box.

std::string RewardBoxSystem::Key(const std::string& levelName) {
    return VorivTwoSystem::GetConfig_String(VorivTwoConsts::SaveKey_RewardBox_Reward_Prefix) + levelName;
}

// Reads a level's queue once. Reading again would replace the queue in memory, so every method
// that uses the queue goes through here instead of calling LoadData.
void RewardBoxSystem::TryLoadData(const std::string& levelName) {
    if (loadedDic.Get(levelName, false))
        return;
    loadedDic.Set(levelName, true);
    LoadData(levelName);
}

void RewardBoxSystem::LoadData(const std::string& levelName) {
    std::vector<std::string> queue;
    try {
        const std::string text = VorivKeys::HasKey(Key(levelName)) ? VorivKeys::GetString(Key(levelName), "") : "";
        if (!text.empty())
            for (const Json& name : Json::Parse(text).Items())
                queue.push_back(name.AsString());
    } catch (const std::exception&) {
        // A fault discards the names read so far, so the queue is either complete or empty, unlike
        // the record lists above.
        queue.clear();
    }
    // An entry is set even for an empty queue, so the lookups that follow TryLoadData find one for
    // the level.
    rewardItemDic.Set(levelName, queue);
}

void RewardBoxSystem::SaveData(const std::string& levelName) {
    if (levelName.empty())
        return;
    // Without this, saving a level that has not been read yet would see an empty queue and delete
    // its stored rewards.
    TryLoadData(levelName);
    try {
        const std::vector<std::string>& queue = rewardItemDic[levelName];
        if (queue.empty()) {
            if (VorivKeys::HasKey(Key(levelName)))
                VorivKeys::DeleteKey(Key(levelName));
            return;
        }
        Json list = Json::Array();
        for (const std::string& name : queue)
            list.Push(name);
        VorivKeys::SetString(Key(levelName), list.Dump());
    } catch (const std::exception&) {
        // The queue in memory stays.
    }
}

void RewardBoxSystem::AddItem(const std::string& levelName, const VorivRewardItem& rewardItem, bool refreshUI,
                              VorivController* vorivController) {
    if (levelName.empty() || rewardItem.name.empty() || rewardItem.num < 1)
        return;
    TryLoadData(levelName);
    std::vector<std::string>& queue = rewardItemDic[levelName];
    // The queue holds one name per unit, so a reward with num 3 is appended as three equal entries
    // that are taken out singly.
    for (int i = 0; i < rewardItem.num; ++i)
        queue.push_back(rewardItem.name);
    SaveData(levelName);
    if (refreshUI && vorivController)
        vorivController->RefreshRewardBox();
}

// Moves the names over in their order and leaves the caller's deque empty. No view is refreshed
// here, unlike AddItem.
void RewardBoxSystem::AddFixedItem(const std::string& levelName, std::deque<std::string>& itemName) {
    if (levelName.empty())
        return;
    TryLoadData(levelName);
    std::vector<std::string>& queue = rewardItemDic[levelName];
    while (!itemName.empty()) {
        queue.push_back(itemName.front());
        itemName.pop_front();
    }
    SaveData(levelName);
}

// Only looks at the front; the item stays queued until RemoveItem is called with its name. On
// false, prefabName is empty.
bool RewardBoxSystem::TryGetFirstItem(const std::string& levelName, std::string& prefabName) {
    prefabName.clear();
    if (levelName.empty())
        return false;
    TryLoadData(levelName);
    const std::vector<std::string>& queue = rewardItemDic[levelName];
    if (queue.empty())
        return false;
    prefabName = queue.front();
    return true;
}

void RewardBoxSystem::RemoveItem(const std::string& levelName, const std::string& itemName) {
    if (levelName.empty())
        return;
    TryLoadData(levelName);
    std::vector<std::string>& queue = rewardItemDic[levelName];
    // Only the first match goes, so of three equal entries two remain.
    const auto found = std::find(queue.begin(), queue.end(), itemName);
    if (found != queue.end())
        queue.erase(found);
    SaveData(levelName);
}

void RewardBoxSystem::ResetData(const std::string& levelName) {
    if (levelName.empty())
        return;
    rewardItemDic.Set(levelName, {});
    // Marking the level as loaded makes the empty queue final, so TryLoadData does not read for it
    // again.
    loadedDic.Set(levelName, true);
    if (VorivKeys::HasKey(Key(levelName)))
        VorivKeys::DeleteKey(Key(levelName));
}

// Reads the stored text rather than the queue, so it also works for a level that has not been
// loaded. An exception from parsing passes to VorivMapData::GetLocalData, which then returns an
// empty object.
Json RewardBoxSystem::GetLocalData(const std::string& levelName) const {
    const std::string text = VorivKeys::GetString(Key(levelName), "");
    return text.empty() ? Json::Array() : Json::Parse(text);
}

void RewardBoxSystem::SetLocalData(const std::string& levelName, const Json& array) {
    VorivKeys::SetString(Key(levelName), array.Dump());
    // A loaded queue has to be replaced here because TryLoadData will not read it again; for a
    // level not yet loaded, the key written above is enough.
    if (loadedDic.Get(levelName, false)) {
        std::vector<std::string> queue;
        for (const Json& name : array.Items())
            queue.push_back(name.AsString());
        rewardItemDic.Set(levelName, queue);
    }
}

} // namespace MiniGame::VorivTwo
