#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/minigame/engine/VorivMapConfig.h"

namespace MiniGame::VorivTwo {

class VorivController;

// One level's live and saved board: its cells, the items on them, the bag and the bubbles. Kept under keys built
// from the level name, and carried in the event's cloud document as "mapData".
class VorivMapData {
public:
    std::string LevelName;
    VorivLevelType LevelType = VorivLevelType::none;
    int GridXCount = 0;
    int GridYCount = 0;
    OrderedMap<VorivGridPos, Shared<VorivGridData>> GridDataDic;
    OrderedMap<VorivGridPos, Shared<VorivItemData>> ItemDataDic;
    std::vector<Shared<VorivItemData>> BubbleDataList;
    std::vector<Shared<VorivItemData>> StorePackList;

    static Shared<VorivMapData> AddMap(const Shared<VorivMapConfig>& config);
    static Shared<VorivMapData> AddMap_WithoutSaveData(const Shared<VorivMapConfig>& config);
    static Shared<VorivMapData> AddMap(const Shared<VorivMapData>& data);
    static Shared<VorivMapData> ResetMapData(const std::string& levelName);
    static void RemoveFromTotalLevelName(const std::string& levelName);
    static Json GetLocalData(const std::string& levelName);
    // Throws for a "map" or "store" that is no array; what was restored before stays.
    static void SetLocalData(const std::string& levelName, const Json& mapData);

    void SaveAllData();
    // An emptied board is written too, so that its old items do not come back.
    void SaveMapData();
    void SaveLevelStorePackData();
    void SaveBubbleData();
    void LoadMapData();
    void LoadLevelStorePackData();
    void LoadBubbleData();
    void AddToTotalLevelName();

    void ChangeItemData(VorivController* controller, VorivGridPos gridPos, Shared<VorivItemData> itemData);
    bool DeleteItemInMapAndStore(VorivController* controller, const std::string& prefabName, bool needUnspawnItem,
                                 Vec3& deletePos);
    std::optional<std::vector<std::pair<std::string, Vec3>>>
    RemoveDateFromMap(VorivController* controller, const std::vector<VorivRewardItem>* removeDataList,
                      bool needUnspawnItem);
    // Free items on the board and every bag entry.
    int GetPrefabCount(const std::string& prefabName) const;
    static void ClearMapItemCD(VorivMapData* mapData, double seconds);
    void AddDataToBubbleList(const Shared<VorivItemData>& data) { BubbleDataList.push_back(data); }
    void RemoveDataFromBubbleList(const Shared<VorivItemData>& data);
    int ReturnCurrentChargeOverTime() const;
    int ReturnCurrentBoxOpenTime() const;
    Json ItemDatasToList() const;
    Json LevelStorePackDataToList() const;
    void ListToItemDatas(const Json& list);
    void ListToLevelStorePackData(const Json& list);

    // The bag, in slot order; none of these saves.
    void AddToStorePackList(const Shared<VorivItemData>& vorivItemData, int index);
    void RemoveStorePackList(const Shared<VorivItemData>& vorivItemData);
    int RemoveStorePackListWithCount(const Shared<VorivItemData>& vorivItemData);

    static bool IsFree(const VorivItemData& record) { return !record.InBox && !record.InBubble && !record.Locked; }
    static std::string LevelDataKey(const std::string& levelName);
    static std::string StorePackKey(const std::string& levelName);
    static std::string BubbleKey(const std::string& levelName);

    static inline OrderedMap<std::string, Shared<VorivMapData>> TotalMapDataDict;
    static inline std::optional<std::vector<std::string>> totalLevelNameDict;

private:
    static Shared<VorivMapData> FromLayout(const VorivMapConfig& config);
    static std::vector<Shared<VorivItemData>> ReadRecords(const std::string& text);
    // Fills `list` from the level's key that `keyOf` names, in order; a fault is logged after `errorTag` and keeps
    // the records read before it.
    void LoadRecordList(std::string (*keyOf)(const std::string&), std::vector<Shared<VorivItemData>>& list,
                        const char* errorTag) const;
    // Writes `list` under the level's key that `keyOf` names, or takes the key away when the list is empty.
    void SaveRecordList(std::string (*keyOf)(const std::string&), const std::vector<Shared<VorivItemData>>& list,
                        const char* errorTag) const;
    static Json WriteRecords(const std::vector<Shared<VorivItemData>>& records);
    static void WriteLevelNames();
    static std::vector<std::string>& LevelNames(bool& wasEmpty);
};

// How many bag slots there are: five, more for each unlock.
class StoreManager {
public:
    static StoreManager& Instance() { return WorldInstance<StoreManager>(); }

    int MaxFreeStoreGridCount = 5;
    int BuyGridByGemIndex = 0;
    const int addGridNumByGemOnce = 5;

    int curMaxStoreGridCount() const { return MaxFreeStoreGridCount + BuyGridByGemIndex * addGridNumByGemOnce; }
    int CurGridNumWithoutBP() const { return curMaxStoreGridCount(); }
    void UnlockStoreGridByCoin();
    void UnlockStoreGridByGem();
    void SaveData();
    void LoadData();
    Json GetSaveDataToFirestore() const;
    void SetSaveDataFromFirestore(const Json& map);
};

// Each level's queue of items waiting for a place on the board, oldest first, one entry per unit.
class RewardBoxSystem {
public:
    static RewardBoxSystem& Instance() { return WorldInstance<RewardBoxSystem>(); }

    void AddItem(const std::string& levelName, const VorivRewardItem& rewardItem, bool refreshUI,
                 VorivController* vorivController);
    void AddFixedItem(const std::string& levelName, std::deque<std::string>& itemName);
    bool TryGetFirstItem(const std::string& levelName, std::string& prefabName);
    void RemoveItem(const std::string& levelName, const std::string& itemName);
    void ResetData(const std::string& levelName);
    void SaveData(const std::string& levelName);
    void LoadData(const std::string& levelName);
    void TryLoadData(const std::string& levelName);
    Json GetLocalData(const std::string& levelName) const;
    // Writes the stored form, and replaces a queue that this run has read already.
    void SetLocalData(const std::string& levelName, const Json& array);

    static std::string Key(const std::string& levelName);

    static inline OrderedMap<std::string, bool> loadedDic;
    static inline OrderedMap<std::string, std::vector<std::string>> rewardItemDic;
};

} // namespace MiniGame::VorivTwo
