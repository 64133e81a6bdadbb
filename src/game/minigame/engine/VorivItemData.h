#pragma once

#include "game/minigame/engine/VorivItemConfig.h"

namespace MiniGame::VorivTwo {

class BubbleItem;
class VorivItem;
class VorivController;
class VorivMapData;

// A cell of a board: (x, y) from (1, 1) at the top left.
struct VorivGridPos {
    int x = 0;
    int y = 0;
    bool operator==(const VorivGridPos&) const = default;
};

} // namespace MiniGame::VorivTwo

template <>
struct std::hash<MiniGame::VorivTwo::VorivGridPos> {
    size_t operator()(const MiniGame::VorivTwo::VorivGridPos& pos) const {
        return std::hash<int64_t>()((static_cast<int64_t>(pos.x) << 32) ^ static_cast<uint32_t>(pos.y));
    }
};

namespace MiniGame::VorivTwo {

// The earliest and the latest date-time stand for "no time"; each field says which one it uses.
inline DateTime EarliestTime() {
    return DateTime::MinValue();
}
inline DateTime LatestTime() {
    return DateTime::MaxValue();
}
// Item times are the device clock in UTC.
DateTime ItemNow();
// "3/7/2025 4:05:09 PM +00:00", as saves hold item times.
std::string ItemDateText(DateTime time);
std::optional<DateTime> ParseItemDate(const std::string& text);

// The state of an item that a new item starts from, given whole to the item's constructor.
struct VorivItemFields {
    std::string PrefabName;
    VorivGridPos GridPos;
    bool Locked = false;
    bool InBox = false;
    int OpenBoxLimit = 0;
    bool InBubble = false;
    DateTime bubbleDieTime = LatestTime();
    int chargeRemainUseTimes = 0;
    int totalChargedCount = 0;
    DateTime ChargeFinishDate = LatestTime();
    int chargeRemainUseTimes_Auto = 0;
    int totalChargedCount_Auto = 0;
    DateTime ChargeFinishDate_Auto = LatestTime();
    bool boxOpenDelayStart = false;
    DateTime boxOpenDelayEndTime = EarliestTime();
    int spawnCount = 0;
    int autoSpawnCount = 0;
    int poolSpawnCount = 0;
    bool canSwallow = false;
    int swallowCount = 0;
    DateTime modelSwitchStartTime = EarliestTime();
    bool modelSwitchChanged = false;
    DateTime boosterDieTime = LatestTime();
    DateTime boosterAffectEndTime = EarliestTime();
    DateTime boosterAffectLastCheckTime = EarliestTime();
    std::string firstOpenTaskBoxPond;
    bool ISReduceCD = false;
};

// The live state of one item: on a cell, in the bag or in a bubble. Its owner (a board's map, the bag or the bubble
// list) keeps it; a view links to it while one shows it.
class VorivItemData : public VorivItemFields {
public:
    using Fields = VorivItemFields;

    // Draws the swallow tables of a new record.
    VorivItemData(Shared<VorivItemConfig> config, const Fields& fields);

    // The starting state of a new item in play (one manual charge), of a layout item (full) and of a bubble.
    static Shared<VorivItemData> CreateInPlay(const std::string& prefabName, VorivGridPos pos, bool locked,
                                              int bubbleSeconds, int leftCount);
    static Shared<VorivItemData> CreateFromLayout(const Shared<VorivItemConfig>& config, VorivGridPos pos, bool locked,
                                                  bool inBox, int openBoxLimit);
    static Shared<VorivItemData> CreateBubble(const std::string& prefabName, int bubbleSeconds);

    Ref<VorivItem> ItemGO;
    Ref<BubbleItem> BubbleGO;
    Shared<VorivItemConfig> ItemConfig;
    Shared<OrderedMap<std::string, int>> curSwallowItemDic;
    Shared<OrderedMap<std::string, int>> swallowedItemDic;
    double tempCdSpeedUp = 0;

    VorivItemCategoryType Category() const {
        return ItemConfig ? ItemConfig->CategoryType : VorivItemCategoryType::simple;
    }
    bool IsInOpenDelay() const { return boxOpenDelayStart && boxOpenDelayEndTime > EarliestTime(); }
    bool CanVoriv() const { return ItemConfig && ItemConfig->CanVoriv && !IsInOpenDelay() && !InBubble && !InBox; }

    void SetData_GridPos(VorivGridPos gridPos) { GridPos = gridPos; }
    void SetData_ItemGO(Ref<VorivItem> view) { ItemGO = view; }
    void SetData_BubbleGO(Ref<BubbleItem> view) { BubbleGO = view; }
    void SetData_OpenBubble();
    void SetData_OpenPack(VorivController* controller);
    void SetData_OpenBox(VorivController* controller);
    void AddPoolSpawnCount() { ++poolSpawnCount; }
    void ResetPoolSpawnCount() { poolSpawnCount = 0; }
    void ResetSwallowCount() { swallowCount = 0; }
    void SetSwallowDic(Shared<OrderedMap<std::string, int>> swallowDic,
                       Shared<OrderedMap<std::string, int>> swallowedDic);
    Shared<VorivItemData> Clone() const { return MakeShared<VorivItemData>(*this); }

    // Production and timers.
    bool CanSpawnItem_ByContainer() const;
    bool IsInCD() const;
    void SpawnOneItem_ByInfiniteContainer(VorivMapData* mapData);
    void TryRefreshChargeDate_ByInfiniteContainer(VorivMapData* mapData);
    void SpawnOneItem_ByFiniteContainer(VorivMapData* mapData);
    bool IsSpawnFinish_ByFiniteContainer() const { return chargeRemainUseTimes < 1 && totalChargedCount < 1; }
    void SpawnOneItem_ByBoxed(VorivMapData* mapData);
    bool IsSpawnFinish_ByBoxed() const;
    void SpawnOneItem_ByAutoContainer(VorivMapData* mapData);
    void TryRefreshChargeDate_ByAutoContainer(VorivMapData* mapData);
    void ClearCD(VorivMapData* mapData);
    void ClearCD(VorivMapData* mapData, double seconds, bool save, bool refresh);
    int GetClearCDCost();
    void StartOpenDelay(VorivMapData* mapData);
    void CheckFirstOpenTaskBoxPond();
    void CheckModelSwitch();
    void SpawnOneItem_ByModelSwitch(VorivMapData* mapData);
    bool IsSpawnFinish_ByModelSwitch() const;

    // Swallowing and boosters.
    void ResetSwallowItem();
    bool SwallowVorivItem(const std::string& name);
    bool IsFullSwallow() const;
    void SpawnOneItem_BySwallowC(VorivMapData* mapData);
    void SpawnOneItem_BySwallowF(VorivMapData* mapData);
    bool IsSpawnFinish_BySwallowF() const { return chargeRemainUseTimes < 1 && totalChargedCount < 1; }
    bool IsSpawnFinish_BySwallowZ() const;
    void StartUpBooster();
    bool IsBoosterStart() const { return boosterDieTime != LatestTime(); }
    bool CheckBoosterDie() const;
    bool CheckAffectByBooster(VorivMapData* mapData);
    void ReduceCDTime();
    void ResetCDTime();
    void CalculateAroundAllGrid(const VorivMapData* mapData, std::vector<VorivGridPos>& cells) const;
    void CalculateAroundGridItem(const VorivMapData* mapData, std::vector<Shared<VorivItemData>>& records) const;
    std::optional<std::vector<VorivGridPos>> CalculateEmptyGrid(const VorivMapData* mapData) const;
    bool TryGetEmptyGridPosition(const VorivMapData* mapData, std::vector<VorivGridPos>& cells) const;

    // The saved form leaves out every member whose condition fails; reading never throws and logs what is wrong.
    static Json DataToJson(const Shared<VorivItemData>& record);
    static Shared<VorivItemData> JsonToData(const Json& object);

private:
    // The wanted list of a swallowB is built afresh from its definition at every use.
    Shared<OrderedMap<std::string, int>> WantedList() const;
    DateTime* CooldownTimer();
    static void Save(VorivMapData* mapData);
    void RefreshView();
};

} // namespace MiniGame::VorivTwo
