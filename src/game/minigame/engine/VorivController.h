#pragma once

#include "game/minigame/engine/VorivMapData.h"
#include "game/minigame/engine/VorivTwoSystem.h"

namespace MiniGame::VorivTwo {

// The layers of the board panel that the controller draws into.
struct VorivUIField {
    int gridWidth = 150;
    Ref<SceneObject> dragRoot;
    Ref<SceneObject> gridRoot;
    Ref<SceneObject> itemRoot;
    Ref<SceneObject> selectBox;
    Ref<SceneObject> bubbleRoot;
    Ref<SceneObject> storeTrans;
    Ref<SceneObject> rewardBoxTrans;
    Ref<SceneObject> vorivEffectTran;
};

// Where the pointer stands in the world that the object's camera shows, at the object's own depth: where a dragged
// item, bubble or bag slot follows the hand. The object's own place where no camera shows it.
Vec3 PointerWorldAt(const Ref<SceneObject>& object);

// The board controller: owns the board that the panel shows, finds free cells, keeps the selection and applies the
// drop and tap rules to the board's tables. It saves only when the map is left.
class BubbleItem;
class VorivGrid;
class VorivItem;

class VorivController : public Component {
public:
    VorivUIField UIField;
    IVorivPanel* VorivPanel = nullptr;
    Shared<VorivMapData> MapData;
    Shared<VorivItemData> SelectItemData;
    bool hasItemDragging = false;
    bool isRevoking = false;
    std::vector<Ref<VorivGrid>> saveGridList;
    // The merge hint.
    float countDownTime = 0;
    std::vector<Shared<VorivItemData>> itemList;
    Shared<VorivItemData> hintTweenItemData;
    bool hasFound = false;
    TweenHandle selectBoxSeq;
    Ref<SceneObject> vorivEffect;
    Ref<SceneObject> effect_VorivAbove;
    bool isShowAboveEffect = false;

    void EnterMap(Shared<VorivMapData> currentMapData, VorivUIField uiField, IVorivPanel* ui);
    void ExitMap();

    // The cell under a point of the item layer's frame; a point on the board's top or left edge is off it.
    bool ConvertLocalPositionToGrid(Vec3 localPos, VorivGridPos& gridPos) const;
    // The nearest free cell, searched in rings that lean up and left; tells the board panel when there is none.
    bool TryGetNearEmptyGrid(VorivGridPos startSearchGrid, VorivGridPos& emptyGrid, bool showTips);
    bool TryGetNearEmptyGrid(VorivGridPos startSearchGrid, VorivGridPos& emptyGrid, Vec3 showTextPos);
    // The start or a neighbour; `bySide` only in the start's row and column, in the order left, above, below, right.
    bool TryGetEmptyGridAround(VorivGridPos startSearchGrid, VorivGridPos& emptyGrid, bool bySide) const;
    void SetCurrentSelectData(Shared<VorivItemData> itemData);
    void ShowBoxSelected_WithTween(Vec3 worldPos, Action<> completeCallBack, bool needFirstShrink, float delay);
    void HideBoxSelected_WithTween();
    void StopTween_BoxSelected();

    // The merge hint every 3 s that nothing is dragged.
    void Update() override;
    void ResetTipCountDown() { countDownTime = 0; }
    void EvaluateHint();
    void TryKillVorivTween(const Shared<VorivItemData>& data);
    void RefreshDoubleEnergyIcon();
    void RefreshVorivItemByCompleteTask();

    // The hover effect over an item that the dragged one would merge with.
    void MoveAboveVorivItem(Ref<VorivItem> draggingItem);
    void MoveAboveVorivItem(const Shared<VorivItemData>& storeItemData, VorivGridPos endGridPos);
    void RefreshVorivAboveEffect(bool showEffect, Vec3 endPos);
    void RefreshVorivAboveEffectClear() { RefreshVorivAboveEffect(false, {}); }
    void PlayVorivEffect(Ref<SceneObject> parentTF);
    void ShowTimeBoosterEffect(VorivGridPos pos);
    // The view of a record that the board holds; none when it cannot be made.
    Ref<VorivItem> CreateItem_WithData(Shared<VorivItemData> vorivItemData);
    // The drop of a dragged view: the rules, then the views fly, merge or leave by what they did.
    void TryVorivItem(Ref<VorivItem> draggingItem, VorivGridPos endGridPos);

    bool IsFreeCell(VorivGridPos pos) const;
    // Where a cell's centre lies in the item layer's frame.
    Vec3 GridToLocalPosition(VorivGridPos pos) const;
    Vec3 WorldPositionOfCell(VorivGridPos pos) const;
    Vec3 WorldPositionOf(const Shared<VorivItemData>& record) const;
    Vec3 StorePosition() const;
    // An item taken off the board: no longer selected, and its view back in its pool.
    void ForgetItemView(const Shared<VorivItemData>& record);
    void RefreshRewardBox() const;
    void RefreshDoubleEnergyState() { RefreshDoubleEnergyIcon(); }
    void UnspawnView(const Shared<VorivItemData>& record);

    // Placing items. A loot name is drawn through first; what cannot be made changes nothing.
    std::string FindItemFromPool(const std::string& pondID) const;
    bool CreateItem_InGridDirectly(const std::string& prefabName, VorivGridPos targetGridPos, bool showEffect,
                                   int leftCount);
    void CreateItem_FlyToGrid(const std::string& prefabName, Vec3 fromWorldPos, VorivGridPos toGrid, int inbubbleSecond,
                              bool isLocked, bool selected, bool deafaultJump);
    void CreateItem_ByClickStoreItem(const Shared<VorivItemData>& vorivItemData, Vec3 endWorldPos,
                                     VorivGridPos targetGridPos, bool showFlyTween);
    void StorePackUIReturnMap(VorivGridPos grid, Shared<VorivItemData> itemData);
    void CreateBubbleItem(const std::string& prefabName, int inbubbleSecond, Vec3 fromWorldPos);
    // True when the bubble burst while the board was away and must leave the bubble list.
    bool CreateBubbleItemByLocalData(const Shared<VorivItemData>& bubble);
    void OpenNearBox(VorivGridPos targetPos);
    bool RefreshOpenBoxLimitGrid();

    // Dropping a dragged board item on a cell, by the first rule that applies.
    enum class DropResult { Ignored, FlyBack, Moved, Merged, Swallowed, Cleaned, Upgraded, Split, Swapped };
    DropResult TryVorivItem(Shared<VorivItemData> dragItemData, VorivGridPos endGridPos);
    // Makes the merge result and its by-products; false, with nothing changed, when the result cannot be made.
    bool VorivTwoItem(Shared<VorivItemData> dragItemData, VorivGridPos endGridPos, Vec3 endGridWorldPos);
    // False when the bag item goes back to its slot.
    bool TryVorivItemFromStore(Shared<VorivItemData> storeItemData, VorivGridPos endGridPos);
    void RemoveItemFromStore(Shared<VorivItemData> itemData);

    // Taps on the selected item, production and energy.
    void OnClickSelectItem(Shared<VorivItemData> selectItemData);
    bool SpawnRandomItem_ByContainer(const Shared<VorivItemData>& clickItem,
                                     const std::function<void(VorivMapData*)>& cb, bool isLocked);
    bool CanAffordEnergy(bool showUI, int count) const;
    void SpendEnergy(int count) const;
    void SellSelectedItem();
    void UseTimeBooster();

private:
    bool RaiseGridFull(Vec3 position);
    Ref<VorivItem> SpawnView(const Shared<VorivItemData>& record, Vec3 worldPos);
    void FitToCell(const Ref<VorivItem>& view) const;
    void ShowBubble(const Shared<VorivItemData>& bubble, Vec3 worldPos);
    void Unlocked(const std::string& prefabName);
    // Opens the box around an item; the first box opened in one go plays the sound of breaking.
    void OpenBox(VorivItemData& record, bool& anyOpened);
    void RemoveFromBoard(Shared<VorivItemData> record, bool raise);
    void Finish(Shared<VorivItemData> record);
    bool MergeResultFits(const Shared<VorivItemData>& dragItemData) const;
};

} // namespace MiniGame::VorivTwo
